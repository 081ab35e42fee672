#pragma once

// Damage inside a shared library whose length and headers stay whole: random
// bytes over one of its sections, found through its section headers as
// readelf shows them (".dynamic", ".rela.dyn", ".dynsym").

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cstring>

#include <elf.h>
#include <link.h>

namespace testsupport {

// Where the named section lies in the file's bytes: its offset and size, or
// a size of 0 when there is no such section.
inline std::pair<quint64, quint64> sectionOf(const QByteArray& bytes, const char* name)
{
    using Header = ElfW(Ehdr);
    using Section = ElfW(Shdr);
    Header header{};
    if (bytes.size() < qsizetype(sizeof header))
        return {0, 0};
    std::memcpy(&header, bytes.constData(), sizeof header);
    const auto section = [&](int index) {
        Section s{};
        const quint64 at = header.e_shoff + quint64(index) * sizeof(Section);
        if (at + sizeof s <= quint64(bytes.size()))
            std::memcpy(&s, bytes.constData() + at, sizeof s);
        return s;
    };
    const Section names = section(header.e_shstrndx);
    for (int i = 0; i < header.e_shnum; ++i) {
        const Section s = section(i);
        const quint64 at = names.sh_offset + s.sh_name;
        if (at < quint64(bytes.size()) && std::strcmp(bytes.constData() + at, name) == 0)
            return {s.sh_offset, s.sh_size};
    }
    return {0, 0};
}

// Where the parts the loader maps end in the file's bytes: a file cut
// before it is cut inside what a process runs.
inline quint64 loadedEnd(const QByteArray& bytes)
{
    using Header = ElfW(Ehdr);
    using ProgramHeader = ElfW(Phdr);
    Header header{};
    if (bytes.size() < qsizetype(sizeof header))
        return 0;
    std::memcpy(&header, bytes.constData(), sizeof header);
    quint64 end = 0;
    for (int i = 0; i < header.e_phnum; ++i) {
        ProgramHeader part{};
        const quint64 at = header.e_phoff + quint64(i) * sizeof part;
        if (at + sizeof part > quint64(bytes.size()))
            break;
        std::memcpy(&part, bytes.constData() + at, sizeof part);
        if (part.p_type == PT_LOAD)
            end = std::max<quint64>(end, part.p_offset + part.p_filesz);
    }
    return end;
}

// Writes random bytes (from `seed`) over the named section of the library
// at `path`; false when the file or the section is not there.
inline bool overwriteSection(const QString& path, const char* name, quint32 seed)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const auto [offset, size] = sectionOf(bytes, name);
    if (size == 0 || offset + size > quint64(bytes.size()))
        return false;
    QRandomGenerator random(seed);
    for (quint64 i = 0; i < size; ++i)
        bytes[qsizetype(offset + i)] = char(random.bounded(256));
    return file.seek(0) && file.write(bytes) == bytes.size();
}

} // namespace testsupport
