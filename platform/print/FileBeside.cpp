#include "platform/print/FileBeside.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace print {

namespace {

// Bytes are held back up to this much and written in one call, as a
// buffered file would.
constexpr qsizetype heldBytes = 64 * 1024;

// ".XXXXXX": the new file is named after the target with this much added.
constexpr qsizetype markBytes = 7;

// The longest name the folder's file system takes.
qsizetype longestName(const QByteArray& folder)
{
    const long limit = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return limit > 0 ? qsizetype(limit) : qsizetype(NAME_MAX);
}

// The target's name cut so that the mark still fits in the name's limit,
// never inside a character of several bytes.
QByteArray stemWithin(const QByteArray& name, qsizetype limit)
{
    qsizetype cut = qMin(name.size(), limit - markBytes);
    while (cut > 0 && cut < name.size() && (uchar(name.at(cut)) & 0xC0) == 0x80)
        --cut;
    return name.left(cut);
}

QByteArray randomMark()
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray mark(markBytes, '.');
    for (qsizetype at = 1; at < markBytes; ++at)
        mark[at] = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return mark;
}

} // namespace

FileBeside::FileBeside(const QString& target) : target_(target)
{
    create();
}

FileBeside::~FileBeside()
{
    QIODevice::close();
    if (fd_ >= 0)
        ::close(fd_);
    if (!inPlace_ && !path_.isEmpty())
        ::unlink(path_.constData());
}

void FileBeside::create()
{
    const QByteArray whole = QFile::encodeName(QFileInfo(target_).absoluteFilePath());
    const qsizetype slash = whole.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? whole.left(slash) : QByteArray("/");
    const QByteArray name = whole.mid(slash + 1);
    const qsizetype limit = longestName(folder);
    // The rename at the end would refuse such a name; say so before any
    // page is printed.
    if (name.size() > limit)
        return fail(ENAMETOOLONG);

    // A file written over keeps its own permissions; a new one is made with
    // those the system gives any new file here (the user's umask, a default
    // access list of the folder), which the system applies by itself.
    struct stat old {};
    const bool over = ::stat(whole.constData(), &old) == 0 && S_ISREG(old.st_mode);
    const QByteArray stem = folder + '/' + stemWithin(name, limit);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray path = stem + randomMark();
        fd_ = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            path_ = path;
            break;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    if (fd_ < 0)
        return fail(EEXIST);
    if (over && ::fchmod(fd_, old.st_mode & 0777) != 0)
        return fail(errno);
    QIODevice::open(QIODevice::WriteOnly);
}

qint64 FileBeside::readData(char*, qint64)
{
    return -1;
}

qint64 FileBeside::writeData(const char* data, qint64 size)
{
    if (fd_ < 0 || !failure_.isEmpty())
        return -1;
    held_.append(data, qsizetype(size));
    if (held_.size() >= heldBytes && !push())
        return -1;
    return size;
}

// A short write is tried again for the rest: the retry either goes through
// or fails with the reason the short one does not give.
bool FileBeside::push()
{
    for (qsizetype done = 0; done < held_.size();) {
        const ssize_t written = ::write(fd_, held_.constData() + done, std::size_t(held_.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            fail(errno);
            return false;
        }
        done += qsizetype(written);
    }
    held_.clear();
    return true;
}

void FileBeside::fail(int error)
{
    if (failure_.isEmpty())
        failure_ = QString::fromLocal8Bit(std::strerror(error));
}

bool FileBeside::putInPlace()
{
    if (fd_ < 0 || !failure_.isEmpty() || !push())
        return false;
    QIODevice::close();
    // Every byte is on the disk before the new file takes the old one's
    // place, so nothing can still fail after the rename.
    if (::fsync(fd_) != 0) {
        fail(errno);
        return false;
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) {
        fail(errno);
        return false;
    }
    // The rename replaces the old file in one step, so a reader sees either
    // the old file or the new one, never a part.
    if (std::rename(path_.constData(), QFile::encodeName(target_).constData()) != 0) {
        fail(errno);
        return false;
    }
    inPlace_ = true;
    return true;
}

} // namespace print
