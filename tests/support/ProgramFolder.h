#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A fresh program folder for one test or one benchmark run: a copy of the
// generated sample database and assets in a temporary directory, removed
// afterwards. Nothing ever touches the candidate's own folder.
class ProgramFolder {
public:
    // withSample=false gives an empty folder (no database).
    explicit ProgramFolder(bool withSample = true);

    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    QString databasePath() const { return filePath(QStringLiteral("qbk54.mdb")); }
    // The folder exists and holds everything it was to be given.
    bool isValid() const { return valid_; }

    // Puts a copy of `database` in as the folder's question database, such
    // as a large synthetic bank; false when it could not.
    bool replaceDatabase(const QString& database);

    // Puts copies of the control libraries the build laid out in (the two
    // control libraries, the runtime and the locale library), for a test of
    // the start, which registers them; false when it could not.
    bool addControlLibraries();

    // Puts the program itself in, for a test that starts it: the executable
    // copied (it takes the folder it lives in for its program folder), all
    // else the build laid out beside it linked; false when it could not.
    bool addProgram();
    // The environment to start that program in: the libraries it registers
    // and its settings stay in the folder.
    QProcessEnvironment programEnvironment() const;

private:
    QTemporaryDir dir_;
    bool valid_ = false;
};

} // namespace testsupport
