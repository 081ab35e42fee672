#include "platform/core/FileBeside.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Bytes are held back up to this much and written in one call, as a
// buffered file would.
constexpr qsizetype heldBytes = 64 * 1024;

// The mark after the target's name: ".~dbk" and six letters or digits, a
// name no one gives a file by chance, so a writer can tell what a killed one
// left from the user's own files.
constexpr char markOpening[] = ".~dbk";
constexpr qsizetype openingBytes = sizeof markOpening - 1;
constexpr qsizetype randomBytes = 6;
constexpr qsizetype markBytes = openingBytes + randomBytes;
constexpr char markLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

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
    QByteArray mark(markOpening);
    for (qsizetype at = 0; at < randomBytes; ++at)
        mark += markLetters[QRandomGenerator::global()->bounded(int(sizeof markLetters - 1))];
    return mark;
}

bool isMarkedName(const QByteArray& entry, const QByteArray& stem)
{
    if (entry.size() != stem.size() + markBytes || !entry.startsWith(stem)
        || entry.mid(stem.size(), openingBytes) != markOpening)
        return false;
    for (qsizetype at = stem.size() + openingBytes; at < entry.size(); ++at) {
        if (!std::strchr(markLetters, entry.at(at)))
            return false;
    }
    return true;
}

// The file at `path` is the one open as `fd`: no other file took the name
// meanwhile.
bool sameFile(int fd, const QByteArray& path)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev
           && open.st_ino == named.st_ino;
}

// Removes the new files that writers of a target with this stem left when
// they were killed: plain files named with our mark that no running writer
// holds locked. Anything else is left alone, whatever it is called.
void clearLeftovers(const QByteArray& folder, const QByteArray& stem)
{
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!isMarkedName(name, stem))
            continue;
        const QByteArray path = folder + '/' + name;
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && sameFile(fd, path))
            ::unlink(path.constData());
        ::close(fd);
    }
    ::closedir(dir);
}

// A target that is a symbolic link is written where the link leads, so the
// link stays a link.
QString followLinks(const QString& target)
{
    QString path = QFileInfo(target).absoluteFilePath();
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            break;
        path = info.symLinkTarget();
    }
    return path;
}

} // namespace

FileBeside::FileBeside(const QString& target) : target_(followLinks(target))
{
    create();
}

FileBeside::~FileBeside()
{
    QIODevice::close();
    // Removed while still locked, so no other writer clears it meanwhile.
    if (!inPlace_ && !path_.isEmpty())
        ::unlink(path_.constData());
    if (fd_ >= 0)
        ::close(fd_);
}

void FileBeside::create()
{
    const QByteArray whole = QFile::encodeName(target_);
    const qsizetype slash = whole.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? whole.left(slash) : QByteArray("/");
    const QByteArray name = whole.mid(slash + 1);
    const qsizetype limit = longestName(folder);
    // The rename at the end would refuse such a name; say so before any
    // byte is written.
    if (name.size() > limit)
        return fail(ENAMETOOLONG);

    // A file written over keeps its own permissions; a new one is made with
    // those the system gives any new file here (the user's umask, a default
    // access list of the folder), which the system applies by itself.
    struct stat old {};
    replaces_ = ::stat(whole.constData(), &old) == 0 && S_ISREG(old.st_mode);
    const QByteArray stem = stemWithin(name, limit);
    clearLeftovers(folder, stem);
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        const QByteArray path = folder + '/' + stem + randomMark();
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno != EEXIST)
                return fail(errno);
            continue;
        }
        // Held until the file has the target's name, so no other writer
        // takes it for a leftover. Between the open and the lock another
        // writer may have cleared it as one: then a new name is tried. A file
        // system without locks leaves the file unlocked, and no writer
        // clears it then.
        ::flock(fd, LOCK_EX | LOCK_NB);
        if (!sameFile(fd, path)) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        path_ = path;
    }
    if (fd_ < 0)
        return fail(EEXIST);
    if (replaces_ && ::fchmod(fd_, old.st_mode & 0777) != 0)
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
    // The rename replaces the old file in one step, so a reader sees either
    // the old file or the new one, never a part. The file is closed after
    // it, so the lock lasts until the name is the target's; every byte is on
    // the disk already, so the close can lose nothing.
    if (std::rename(path_.constData(), QFile::encodeName(target_).constData()) != 0) {
        fail(errno);
        return false;
    }
    ::close(fd_);
    fd_ = -1;
    inPlace_ = true;
    return true;
}

} // namespace platform
