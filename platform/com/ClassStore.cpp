/*
 * Keeps class registrations in one INI file through QSettings. Each class sits under the group
 * CLSID/<guid> with its library and details, and a ProgID group's keys name classes by their guid
 * text. Each call opens the file afresh with its own QSettings, so writes by another process are
 * seen on the next call. Only find caches: parsed records and misses live in found_ until
 * stampOfFile reports another modification time, size or inode. add writes nothing for a record
 * already held, and whyNotWritable gives the reason when writes fail.
 */
#include "platform/com/ClassStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace com {

namespace {

QString classGroup(const Guid& clsid)
{
    return QStringLiteral("CLSID/") + clsid.toString();
}

constexpr auto kProgIds = "ProgID";

} // namespace

QString ClassStore::defaultPath()
{
    // A set variable wins exactly as given; only an empty or unset one falls back to the
    // configuration folder.
    const QString redirected = qEnvironmentVariable(pathVariable);
    if (!redirected.isEmpty())
        return redirected;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/drillbook/classes.ini");
}

ClassStore::ClassStore(QString path) : path_(std::move(path)) {}

Result ClassStore::add(const ClassRecord& record)
{
    // A record without a library could never be found again, since find treats a group lacking
    // Library as absent.
    if (record.clsid.isNull() || record.library.isEmpty())
        return kInvalidArgument;
    // Nothing is written when the stored record equals this one field by field and, where there is
    // a ProgID, that name already leads to this class.
    if (find(record.clsid) == record && (record.progId.isEmpty() || classOfProgId(record.progId) == record.clsid))
        return kOk;
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return kRegistrationFailed;
    QSettings store(path_, QSettings::IniFormat);
    // A class that changes its ProgID leaves no stale name behind.
    const QString oldProgId = store.value(classGroup(record.clsid) + QStringLiteral("/ProgID")).toString();
    // Clears the class's old ProgID and any key equal to the new one ignoring case, whatever class
    // that key pointed at. Example: old "Drill.Old", new "Drill.Chart", and a stored "DRILL.CHART"
    // key. Both keys go and "Drill.Chart" is written, so one spelling of the name remains.
    store.beginGroup(kProgIds);
    for (const QString& key : store.childKeys())
        if (key.compare(oldProgId, Qt::CaseInsensitive) == 0 || key.compare(record.progId, Qt::CaseInsensitive) == 0)
            store.remove(key);
    if (!record.progId.isEmpty())
        store.setValue(record.progId, record.clsid.toString());
    store.endGroup();
    store.beginGroup(classGroup(record.clsid));
    store.setValue(QStringLiteral("ProgID"), record.progId);
    store.setValue(QStringLiteral("TypeName"), record.typeName);
    store.setValue(QStringLiteral("Library"), record.library);
    store.setValue(QStringLiteral("MiscStatus"), record.miscStatus);
    store.setValue(QStringLiteral("Control"), record.control);
    store.setValue(QStringLiteral("TypeLib"), record.typeLibrary);
    store.setValue(QStringLiteral("Version"), record.typeLibraryVersion);
    store.endGroup();
    // sync flushes now, so status reports a failed write here rather than later.
    store.sync();
    return store.status() == QSettings::NoError ? kOk : kRegistrationFailed;
}

Result ClassStore::remove(const Guid& clsid)
{
    if (!QFileInfo::exists(path_))
        return kFalse;
    QSettings store(path_, QSettings::IniFormat);
    const QString group = classGroup(clsid);
    // Read before the removal: the answer of kOk or kFalse rests on whether the class had a
    // Library value. The ProgID keys naming it are cleared either way.
    const bool known = store.contains(group + QStringLiteral("/Library"));
    store.remove(group);
    store.beginGroup(kProgIds);
    for (const QString& key : store.childKeys())
        if (store.value(key).toString() == clsid.toString())
            store.remove(key);
    store.endGroup();
    store.sync();
    if (store.status() != QSettings::NoError)
        return kRegistrationFailed;
    return known ? kOk : kFalse;
}

ClassStore::FileStamp ClassStore::stampOfFile() const
{
    struct stat info {};
    // A missing or unreadable file yields the default stamp, whose seconds of -1 find reads as no
    // store.
    if (::stat(QFile::encodeName(path_).constData(), &info) != 0)
        return {};
    return {std::int64_t(info.st_mtim.tv_sec), std::int64_t(info.st_mtim.tv_nsec), std::int64_t(info.st_size),
            std::int64_t(info.st_ino)};
}

std::optional<ClassRecord> ClassStore::find(const Guid& clsid) const
{
    const FileStamp stamp = stampOfFile();
    if (stamp.seconds < 0)
        return std::nullopt;
    // Any change of modification time, size or inode drops every cached answer, misses included,
    // so a class registered since by another process is read in. The file is still stat'd on every
    // call.
    if (stamp != foundStamp_) {
        found_.clear();
        foundStamp_ = stamp;
    }
    if (auto cached = found_.find(clsid); cached != found_.end())
        return cached->second;
    QSettings store(path_, QSettings::IniFormat);
    store.beginGroup(classGroup(clsid));
    if (!store.contains(QStringLiteral("Library"))) {
        // A miss is cached too, so repeated asks for an unknown class do not parse the file again
        // until it changes.
        found_[clsid] = std::nullopt;
        return std::nullopt;
    }
    ClassRecord record;
    record.clsid = clsid;
    record.progId = store.value(QStringLiteral("ProgID")).toString();
    record.typeName = store.value(QStringLiteral("TypeName")).toString();
    record.library = store.value(QStringLiteral("Library")).toString();
    record.miscStatus = store.value(QStringLiteral("MiscStatus")).toUInt();
    record.control = store.value(QStringLiteral("Control")).toBool();
    record.typeLibrary = store.value(QStringLiteral("TypeLib")).toString();
    record.typeLibraryVersion = store.value(QStringLiteral("Version")).toString();
    found_[clsid] = record;
    return record;
}

std::optional<Guid> ClassStore::classOfProgId(const QString& progId) const
{
    if (!QFileInfo::exists(path_))
        return std::nullopt;
    QSettings store(path_, QSettings::IniFormat);
    store.beginGroup(kProgIds);
    // Each key is compared ignoring case, so the scan is linear in the number of ProgIDs; the
    // first match wins.
    for (const QString& key : store.childKeys())
        if (key.compare(progId, Qt::CaseInsensitive) == 0)
            return Guid::parse(store.value(key).toString());
    return std::nullopt;
}

std::vector<Guid> ClassStore::classesServedBy(const QString& library) const
{
    std::vector<Guid> served;
    if (!QFileInfo::exists(path_))
        return served;
    QSettings store(path_, QSettings::IniFormat);
    store.beginGroup(QStringLiteral("CLSID"));
    for (const QString& group : store.childGroups()) {
        const auto clsid = Guid::parse(group);
        // Library paths compare as exact text, not as files, so the caller must give the same
        // spelling add stored. Group names that are not guids are skipped.
        if (clsid && store.value(group + QStringLiteral("/Library")).toString() == library)
            served.push_back(*clsid);
    }
    return served;
}

// Checks in the order add meets them: first a folder in the file's place, then a folder that
// cannot be made, then an existing file that cannot be opened for writing, and last a real write
// beside it.
std::optional<QString> ClassStore::whyNotWritable() const
{
    const QFileInfo file(path_);
    if (file.isDir())
        return QStringLiteral("it is a folder");
    if (!QDir().mkpath(file.absolutePath()))
        return QStringLiteral("its folder %1 cannot be made").arg(file.absolutePath());
    if (file.exists()) {
        QFile existing(path_);
        if (!existing.open(QIODevice::ReadWrite))
            return existing.errorString();
    }
    // A store's worth of bytes, written and synced beside it, as the store
    // is written.
    QTemporaryFile trial(path_ + QStringLiteral(".XXXXXX"));
    if (!trial.open())
        return trial.errorString();
    // Written straight to the file: a write cut short by a size limit says
    // why only when it is asked to go on.
    const QByteArray block(4096, '\n');
    // The loop continues after a short write and retries an interrupted one. It ends only when all
    // 4096 bytes are written or write reports why it could not go on.
    for (qsizetype done = 0; done < block.size();) {
        const ssize_t written = ::write(trial.handle(), block.constData() + done, size_t(block.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return QString::fromLocal8Bit(std::strerror(errno));
        done += written;
    }
    // fsync makes the file system commit the bytes, so a full disk that only shows on flush is
    // reported here. The trial file is removed when `trial` leaves scope.
    if (::fsync(trial.handle()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return std::nullopt;
}

} // namespace com
