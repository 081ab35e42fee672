#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace platform {

// A new file in the folder of a chosen one, which takes that one's place in
// a single rename only once it is whole: until then an earlier file of that
// name stays as it was, and a new file that never gets there is removed.
//
// The new file's name is the target's (cut where the two would pass the
// folder's longest name) followed by a mark of ours, and the writer holds a
// lock on it while it lives. A writer that was killed leaves its file
// behind unlocked; the next writer of the same target removes such files
// first. A file is removed only when its name is exactly one of ours for
// this target and no running writer holds it.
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

    // Whether a file stood at the target when the writer began: a write that
    // fails leaves that file as it was.
    bool replacesFile() const { return replaces_; }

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
    bool replaces_ = false;
    bool inPlace_ = false;
};

} // namespace platform
