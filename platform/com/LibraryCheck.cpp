/*
 * Vets a shared library before dlopen, in two stages. First, LibraryFile reads the ELF header, the
 * program and section header tables and the dynamic section, checks that every range it relies on
 * lies inside the file, and lists the DT_NEEDED names. checkWithNeighbours runs this over the
 * library and over the needed libraries found in its own folder. Each file whose headers pass is
 * then tried in a child process, one at a time through triedOnce or all at once through
 * tryLibraries. Verdicts sit in one process-wide table under a mutex, keyed by path and valid
 * while stampOf gives the same stamp.
 */
#include "platform/com/LibraryCheck.h"

#include "platform/com/LibraryTrial.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>

#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include <elf.h>
#include <link.h>
#include <sys/stat.h>

namespace com {

namespace {

using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);
using SectionHeader = ElfW(Shdr);
using DynamicEntry = ElfW(Dyn);

constexpr unsigned char nativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char nativeByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char nativeByteOrder = ELFDATA2MSB;
#endif
#if defined(__x86_64__)
constexpr int nativeMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int nativeMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr int nativeMachine = EM_386;
#elif defined(__arm__)
constexpr int nativeMachine = EM_ARM;
#elif defined(__riscv)
constexpr int nativeMachine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr int nativeMachine = EM_PPC64;
#else
constexpr int nativeMachine = -1; // not checked where the machine is not known here
#endif

// Whether [offset, offset + length) lies inside a file of `size` bytes,
// without the sum overflowing.
bool inside(quint64 offset, quint64 length, quint64 size)
{
    // Compares the length with the room left after `offset` instead of adding the two, so no sum
    // can wrap. Example: offset 100, length 50 and size 120 give 50 <= 20, which is false. An
    // offset of 130 fails the first test before the subtraction could wrap.
    return offset <= size && length <= size - offset;
}

class LibraryFile {
public:
    explicit LibraryFile(QIODevice& file) : file_(file) {}

    // Each check runs only once the ones before it passed, so every later read can rely on the
    // fields it uses. `needed` may be null, and it is appended to, not cleared.
    std::optional<QString> check(QStringList* needed)
    {
        if (!file_.isOpen() && !file_.open(QIODevice::ReadOnly))
            return QStringLiteral("it cannot be read: %1").arg(file_.errorString());
        size_ = quint64(file_.size());
        Header header{};
        // A file shorter than an ELF header fails the read and is reported the same way as one
        // with the wrong magic.
        if (!read(0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
            return QStringLiteral("it is not a shared library");
        if (header.e_ident[EI_CLASS] != nativeClass || header.e_ident[EI_DATA] != nativeByteOrder
            || (nativeMachine >= 0 && header.e_machine != nativeMachine))
            return QStringLiteral("it is made for another kind of computer");
        if (header.e_type != ET_DYN)
            return QStringLiteral("it is not a shared library");

        // The entry size must be the native one, because the table is read straight into
        // ProgramHeader structs.
        if (header.e_phentsize != sizeof(ProgramHeader) || header.e_phnum == 0)
            return QStringLiteral("its program headers are damaged");
        // e_phnum is 16 bits wide, so this product cannot overflow 64 bits.
        const quint64 programTable = quint64(header.e_phnum) * sizeof(ProgramHeader);
        if (!inside(header.e_phoff, programTable, size_))
            return cutShort(QStringLiteral("its program headers end"), header.e_phoff + programTable);
        if (header.e_shoff != 0) {
            if (header.e_shentsize != sizeof(SectionHeader))
                return QStringLiteral("its section headers are damaged");
            // A count too large for the header is kept in the first entry.
            quint64 sections = header.e_shnum;
            if (sections == 0) {
                SectionHeader first{};
                // This read is bounded like every other, so an offset past the end is reported as
                // cut short.
                if (!read(header.e_shoff, &first, sizeof first))
                    return cutShort(QStringLiteral("its section headers end"), header.e_shoff + sizeof first);
                sections = first.sh_size;
            }
            const quint64 sectionTable = sections * sizeof(SectionHeader);
            // A count above the file size is refused first, since a 64-bit sh_size can make the
            // product wrap to a small number that inside() would pass. No real table holds more
            // entries than the file has bytes.
            if (sections > size_ || !inside(header.e_shoff, sectionTable, size_))
                return cutShort(QStringLiteral("its section headers end"), header.e_shoff + sectionTable);
        }

        programHeaders_.resize(header.e_phnum);
        if (!read(header.e_phoff, programHeaders_.data(), programTable))
            return QStringLiteral("its program headers cannot be read");
        const ProgramHeader* dynamic = nullptr;
        // Only PT_LOAD parts, which the loader maps, and PT_DYNAMIC, which it reads, are held to
        // the file. p_filesz is what must be present, because memory past it up to p_memsz is
        // zero-filled rather than read.
        for (const ProgramHeader& part : programHeaders_) {
            if (part.p_type != PT_LOAD && part.p_type != PT_DYNAMIC)
                continue;
            if (!inside(part.p_offset, part.p_filesz, size_))
                return cutShort(part.p_type == PT_LOAD ? QStringLiteral("a part the loader maps ends")
                                                       : QStringLiteral("its dynamic section ends"),
                                part.p_offset + part.p_filesz);
            // If several PT_DYNAMIC entries appear, the last one is used.
            if (part.p_type == PT_DYNAMIC)
                dynamic = &part;
        }
        if (dynamic)
            return neededLibraries(*dynamic, needed);
        return std::nullopt;
    }

private:
    bool read(quint64 offset, void* into, quint64 length)
    {
        if (!inside(offset, length, size_) || !file_.seek(qint64(offset)))
            return false;
        return file_.read(static_cast<char*>(into), qint64(length)) == qint64(length);
    }

    QString cutShort(const QString& what, quint64 end) const
    {
        return QStringLiteral("it is cut short: %1 at byte %2, but the file has only %3 bytes")
            .arg(what)
            .arg(end)
            .arg(size_);
    }

    // Where the loaded part holding `address` lies in the file.
    std::optional<quint64> fileOffset(quint64 address) const
    {
        // Maps an address through the PT_LOAD part that covers it within that part's file bytes.
        // Example: a part at address 4096 and offset 2048 holds 1024 file bytes. Address 4352 lies
        // 256 bytes in, so it sits at file offset 2304. Address 5120 is past the part's file bytes
        // and gives nothing.
        for (const ProgramHeader& part : programHeaders_) {
            if (part.p_type == PT_LOAD && address >= part.p_vaddr && address - part.p_vaddr < part.p_filesz)
                return part.p_offset + (address - part.p_vaddr);
        }
        return std::nullopt;
    }

    // The names of the libraries this one needs, from its dynamic section.
    std::optional<QString> neededLibraries(const ProgramHeader& dynamic, QStringList* needed)
    {
        // Trailing bytes short of a whole entry are left out. The read stays inside the file
        // because check already bounded p_filesz.
        std::vector<DynamicEntry> entries(dynamic.p_filesz / sizeof(DynamicEntry));
        if (!read(dynamic.p_offset, entries.data(), entries.size() * sizeof(DynamicEntry)))
            return QStringLiteral("its dynamic section cannot be read");
        quint64 strings = 0;
        quint64 stringsSize = 0;
        std::vector<quint64> names;
        for (const DynamicEntry& entry : entries) {
            if (entry.d_tag == DT_NULL)
                break;
            // DT_STRTAB holds an address, not a file offset, so it is translated through the
            // loaded parts below.
            if (entry.d_tag == DT_STRTAB)
                strings = entry.d_un.d_ptr;
            else if (entry.d_tag == DT_STRSZ)
                stringsSize = entry.d_un.d_val;
            else if (entry.d_tag == DT_NEEDED)
                names.push_back(entry.d_un.d_val);
        }
        // With no needed names the string table is never looked at, so a library without
        // dependencies passes even without DT_STRTAB.
        if (names.empty())
            return std::nullopt;
        const std::optional<quint64> at = fileOffset(strings);
        if (!at || !inside(*at, stringsSize, size_))
            return QStringLiteral("its table of names is damaged");
        QByteArray table(qsizetype(stringsSize), '\0');
        if (!read(*at, table.data(), stringsSize))
            return QStringLiteral("its table of names cannot be read");
        for (const quint64 name : names) {
            // Each name is an offset into the table and must end with a NUL inside it. Example: a
            // 20-byte table with a name at 15 and its NUL at 18 gives the 3 bytes 15 to 17. A name
            // at 20, or one with no NUL after 15, counts as damage.
            const qsizetype end = name < stringsSize ? table.indexOf('\0', qsizetype(name)) : -1;
            if (end < 0)
                return QStringLiteral("its table of names is damaged");
            if (needed)
                needed->push_back(QFile::decodeName(table.mid(qsizetype(name), end - qsizetype(name))));
        }
        return std::nullopt;
    }

    QIODevice& file_;
    quint64 size_ = 0;
    std::vector<ProgramHeader> programHeaders_;
};

// What a file was found to be while it stays as it was: a trial costs a
// process start, and the program, each loader and each control ask of the
// same few files again and again. The trial program's own verdict is kept
// the same way, under its path.
struct Verdict {
    QByteArray stamp;
    std::optional<QString> damage;
};

QByteArray stampOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    // The stamp holds device, inode, size, modification time and change time. Replacing the file,
    // rewriting it in place, or changing its metadata such as permissions all give a new stamp. A
    // file stat cannot reach gives an empty stamp.
    return QByteArray::number(qint64(info.st_dev)) + ':' + QByteArray::number(qint64(info.st_ino)) + ':'
           + QByteArray::number(qint64(info.st_size)) + ':' + QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.'
           + QByteArray::number(qint64(info.st_mtim.tv_nsec)) + ':' + QByteArray::number(qint64(info.st_ctim.tv_sec))
           + '.' + QByteArray::number(qint64(info.st_ctim.tv_nsec));
}

// Every read and write of the table below takes this lock.
QMutex verdictsLock;
QHash<QString, Verdict>& verdicts()
{
    static QHash<QString, Verdict> known;
    return known;
}

// The verdict kept for `path`, while the file is as it was when it was found.
std::optional<std::optional<QString>> knownVerdict(const QString& path, const QByteArray& stamp)
{
    const QMutexLocker locked(&verdictsLock);
    const auto known = verdicts().constFind(path);
    if (known != verdicts().constEnd() && known->stamp == stamp)
        return known->damage;
    return std::nullopt;
}

void keepVerdict(const QString& path, const QByteArray& stamp, const std::optional<QString>& damage)
{
    const QMutexLocker locked(&verdictsLock);
    verdicts().insert(path, {stamp, damage});
}

// A trial that found the trial program at fault: it is kept as the trial
// program's verdict, and the library stays untried.
void keepTrialProgramFault(const QString& why)
{
    // Kept under the program's current stamp, so trialProgramProblem returns this reason until the
    // trial program file itself changes.
    const QString program = trialProgramPath();
    keepVerdict(program, stampOf(program), why);
}

std::optional<QString> asDamage(const TrialVerdict& verdict)
{
    if (verdict.kind == TrialVerdict::Kind::unfit)
        return verdict.why;
    return std::nullopt;
}

std::optional<QString> triedOnce(const QString& path)
{
    const QByteArray stamp = stampOf(path);
    // A cached answer is used only for a file that could be stat'd, so a file stat cannot reach is
    // tried each time.
    if (const auto known = knownVerdict(path, stamp); known && !stamp.isEmpty())
        return *known;
    // Without a working trial the library is not tried, and nothing is
    // kept of it: the header checks are all it had.
    if (trialProgramProblem())
        return std::nullopt;
    // This single trial gets the whole trialBound, whereas in tryLibraries all trials share one
    // bound.
    const TrialVerdict verdict = tryLoading(path, QDeadlineTimer(trialBound));
    // A fault of the trial program leaves the library without a kept verdict, so it is tried once
    // the trial program has changed and passes again.
    if (verdict.kind == TrialVerdict::Kind::trialBroken) {
        keepTrialProgramFault(verdict.why);
        return std::nullopt;
    }
    keepVerdict(path, stamp, asDamage(verdict));
    return asDamage(verdict);
}

// The headers of the library and of the libraries beside it that it needs,
// each one's trial (`tried`) before the library's own: so a fault is laid
// at the file that holds it.
std::optional<QString> checkWithNeighbours(const QString& path, QSet<QString>& checked,
                                           const std::function<std::optional<QString>(const QString&)>& tried)
{
    // The path goes into `checked` before its neighbours are looked at, so two libraries that need
    // each other stop after one pass instead of recursing forever.
    checked.insert(QFileInfo(path).absoluteFilePath());
    QStringList needed;
    QFile file(path);
    if (auto why = damagedHeaders(file, &needed))
        return why;
    const QDir folder = QFileInfo(path).absoluteDir();
    for (const QString& name : std::as_const(needed)) {
        const QString neighbour = folder.absoluteFilePath(name);
        // Only bare names that exist as files in this library's folder are followed. Names with a
        // slash, files already checked and libraries elsewhere are not checked here.
        if (name.contains(QLatin1Char('/')) || checked.contains(neighbour) || !QFileInfo(neighbour).isFile())
            continue;
        // The first damaged neighbour ends the check before the library itself is tried. Example:
        // a.so needs b.so beside it, and b.so is cut short, so a.so gets "b.so beside it is
        // damaged: it is cut short: ...".
        if (auto why = checkWithNeighbours(neighbour, checked, tried))
            return QStringLiteral("%1 beside it is damaged: %2").arg(name, *why);
    }
    return tried(QFileInfo(path).absoluteFilePath());
}

} // namespace

std::optional<QString> damagedHeaders(QIODevice& file, QStringList* needed)
{
    return LibraryFile(file).check(needed);
}

std::optional<QString> damagedLibrary(const QString& path)
{
    QSet<QString> checked;
    // A fresh `checked` set per call, so nothing is skipped because an earlier call saw it.
    return checkWithNeighbours(path, checked, triedOnce);
}

std::optional<QString> trialProgramProblem()
{
    const QString program = trialProgramPath();
    const QByteArray stamp = stampOf(program);
    if (stamp.isEmpty())
        return QStringLiteral("it is not there");
    if (const auto known = knownVerdict(program, stamp))
        return *known;
    // This component layer is whole (the program runs on it): a trial
    // program that cannot try it cannot try anything.
    const TrialVerdict verdict = tryLoading(componentLayerPath(), QDeadlineTimer(trialBound));
    // Anything but fit, an unfit answer included, is kept as the program's problem.
    const std::optional<QString> problem =
        verdict.kind == TrialVerdict::Kind::fit ? std::nullopt : std::optional<QString>(verdict.why);
    keepVerdict(program, stamp, problem);
    return problem;
}

void tryLibraries(const QStringList& paths, std::chrono::milliseconds bound, const std::atomic<bool>* stop)
{
    if (trialProgramProblem())
        return;
    // Every file the checks would try, with its stamp before the trial.
    QStringList untried;
    QSet<QString> checked;
    for (const QString& path : paths) {
        if (checked.contains(QFileInfo(path).absoluteFilePath()))
            continue;
        // This trial only collects. It returns nothing, so every neighbour is visited. A file
        // whose headers fail, or whose neighbour's headers fail, is never collected, because
        // checkWithNeighbours returns before reaching it.
        checkWithNeighbours(path, checked, [&](const QString& file) -> std::optional<QString> {
            if (!knownVerdict(file, stampOf(file)) && !untried.contains(file))
                untried.append(file);
            return std::nullopt;
        });
    }
    // One deadline serves every thread, so the whole batch ends by `bound` rather than each trial
    // getting its own.
    const QDeadlineTimer deadline(bound);
    std::vector<QByteArray> stamps;
    // Sized up front so each thread writes only its own slot. The threads capture `untried`,
    // `found` and `deadline` by reference, and all of these outlive the joins below.
    std::vector<TrialVerdict> found(std::size_t(untried.size()));
    std::vector<std::thread> trials;
    for (qsizetype i = 0; i < untried.size(); ++i) {
        // The stamp is taken before the trial. A file that changes during the trial keeps its
        // verdict under the old stamp, which will not match again.
        stamps.push_back(stampOf(untried[i]));
        trials.emplace_back([&, i] { found[std::size_t(i)] = tryLoading(untried[i], deadline, stop); });
    }
    for (std::thread& trial : trials)
        trial.join();
    // A stop keeps nothing, not even the verdicts of trials that finished.
    if (stop && stop->load())
        return;
    for (qsizetype i = 0; i < untried.size(); ++i) {
        const TrialVerdict& verdict = found[std::size_t(i)];
        if (verdict.kind == TrialVerdict::Kind::trialBroken)
            keepTrialProgramFault(verdict.why);
        else if (!stamps[std::size_t(i)].isEmpty())
            keepVerdict(untried[i], stamps[std::size_t(i)], asDamage(verdict));
    }
}

} // namespace com
