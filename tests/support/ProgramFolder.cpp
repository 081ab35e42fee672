/*
 * Lays out a throwaway program folder in a temporary directory: the sample tree copied in when
 * asked, then, on request, a replacement database, the control libraries or the program itself.
 * Each step keeps going after a failed copy and only reports false at the end, so one bad file
 * doesn't hide the state of the rest. programEnvironment points the program's class store and
 * profile at files inside the folder.
 */
#include "ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

namespace {
// False when anything could not be copied.
bool copyTree(const QString& from, const QString& to)
{
    bool copied = QDir().mkpath(to);
    // Walks every file and folder beneath `from`; each target keeps its path relative to `from`,
    // so from/a/b.txt becomes to/a/b.txt.
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        // The call sits left of && so every entry is still tried after an earlier failure.
        if (it.fileInfo().isDir())
            copied = QDir().mkpath(target) && copied;
        else
            copied = QFile::copy(source, target) && copied;
    }
    return copied;
}
} // namespace

ProgramFolder::ProgramFolder(bool withSample)
{
    valid_ = dir_.isValid();
    if (withSample) {
        const QString sample = QStringLiteral(DRILLBOOK_SAMPLE_DIR);
        // The folder counts as valid only if the sample holds the database file, but the tree is
        // copied even when it doesn't.
        valid_ = valid_ && QFileInfo::exists(sample + QStringLiteral("/qbk54.mdb"));
        valid_ = copyTree(sample, dir_.path()) && valid_;
    }
}

bool ProgramFolder::replaceDatabase(const QString& database)
{
    // QFile::copy won't overwrite an existing file, so the old database goes first; a failed
    // remove then shows up as a failed copy.
    QFile::remove(databasePath());
    return QFile::copy(database, databasePath());
}

bool ProgramFolder::addControlLibraries()
{
    bool copied = true;
    // Each library is tried even after one fails; the result is false if any copy failed.
    for (const char* name : {"QVINDAT.so", "QV3DOPT.so", "QVRUN32.so", "QVLOCALE.so"})
        copied = QFile::copy(QStringLiteral(DRILLBOOK_PROGRAM_DIR "/") + QLatin1String(name),
                             filePath(QLatin1String(name)))
                 && copied;
    return copied;
}

bool ProgramFolder::addProgram()
{
    const QDir program(QStringLiteral(DRILLBOOK_PROGRAM_DIR));
    bool laid = QFile::copy(program.filePath(QStringLiteral("drillbook")), filePath(QStringLiteral("drillbook")));
    // Every other entry beside the executable is linked rather than copied; names already in the
    // folder, such as the executable just copied, are left alone.
    for (const QFileInfo& entry : program.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!QFileInfo::exists(filePath(entry.fileName())))
            laid = QFile::link(entry.absoluteFilePath(), filePath(entry.fileName())) && laid;
    }
    return laid;
}

QProcessEnvironment ProgramFolder::programEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DRILLBOOK_CLASS_STORE"), filePath(QStringLiteral("classes.ini")));
    environment.insert(QStringLiteral("DRILLBOOK_PROFILE"), filePath(QStringLiteral("profile.ini")));
    return environment;
}

} // namespace testsupport
