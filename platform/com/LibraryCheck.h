#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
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
// stays as it was (its size, times and inode). While the trial program
// cannot try anything (trialProgramProblem), no library is blamed for it:
// the headers are all that is checked, and nothing is kept.
std::optional<QString> damagedLibrary(const QString& path);

// How long the trials of libraries may take, together: loading the four
// control libraries with their own needs takes well under a second, and a
// loader that runs in circles over a damaged table is stopped.
inline constexpr std::chrono::milliseconds trialBound{20000};

// Tries, side by side and within one bound for them all, each library of
// `paths` and each library beside one that it needs, whose answer is not
// known yet; damagedLibrary then answers from what they found. A library
// still loading at the bound is found unfit. When `stop` is set the trials
// are stopped and nothing of them is kept.
void tryLibraries(const QStringList& paths, std::chrono::milliseconds bound = trialBound,
                  const std::atomic<bool>* stop = nullptr);

// Why the trial program cannot try libraries, or nothing when it can: it is
// missing, does not start, or does not give the answer of a trial when it
// tries this component layer (which is whole, as the program runs on it),
// or a trial of a library found it at fault. Kept while the trial program
// stays as it was.
std::optional<QString> trialProgramProblem();

// The header reader alone, over one file: why its headers keep it from the
// loader, or nothing; the names of the libraries it needs go to `needed`.
// Opens `file` for reading when it is not open.
std::optional<QString> damagedHeaders(QIODevice& file, QStringList* needed = nullptr);

} // namespace com
