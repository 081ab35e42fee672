#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace com {

// Why a library file must not be handed to the dynamic loader, or nothing
// when it may be. The loader maps a library's parts as its headers describe
// them and trusts the file to hold them: a file cut short is mapped all the
// same, and the first touch of a page past its end kills the program with a
// bus error before the loader can say a word. So the headers are read here
// first: a shared library for this machine whose header tables and loaded
// parts all lie inside the file. The libraries it needs that lie beside it
// (found there through its run path) are checked the same way, since the
// loader maps them with it.
//
// Whole headers over a damaged inside (its dynamic section, relocations or
// symbols) still kill the process that loads it, so each file whose headers
// pass is then loaded once in a process of its own (tryLoading), the
// libraries beside it first. The answer is kept for as long as the file
// stays as it was (its size, times and inode).
std::optional<QString> damagedLibrary(const QString& path);

// The header reader alone, over one file: why its headers keep it from the
// loader, or nothing; the names of the libraries it needs go to `needed`.
// Opens `file` for reading when it is not open.
std::optional<QString> damagedHeaders(QIODevice& file, QStringList* needed = nullptr);

} // namespace com
