#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace print {

// A new file in the folder of a chosen one, which takes that one's place in
// a single rename only once it is whole: until then an earlier file of that
// name stays as it was, and a new file that never gets there is removed.
//
// The writer's bytes reach the disk through our own write calls, so the
// first refusal (a full disk, a size limit) is known with the system's own
// reason; every write after it is refused too.
class FileBeside : public QIODevice {
public:
    explicit FileBeside(const QString& target);
    ~FileBeside() override;
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    // Why the file could not be made or written, in the system's words;
    // empty while every step went through.
    const QString& failure() const { return failure_; }

    // Writes what is still held, brings it to the disk and puts the file in
    // place of the target; false, with failure() saying why, when it cannot.
    bool putInPlace();

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void create();
    bool push();
    void fail(int error);

    QString target_;
    QByteArray path_; // the new file's name, as the system spells it
    int fd_ = -1;
    QByteArray held_;
    QString failure_;
    bool inPlace_ = false;
};

} // namespace print
