#pragma once

#include <QString>

#include <optional>

namespace com {

// Loads `library` once in a process of its own, the trial program beside
// this component layer, and says why the program must not load it, or
// nothing when it loaded and unloaded cleanly there and its entry points lie
// inside it. A library whose headers are whole but whose inside is damaged
// kills the process that loads it, with a fault or an assertion of the
// loader, before anyone can say a word; the trial dies in its place. The
// trial holds what the program holds already (this component layer), so a
// library finds it there as it would in the program.
std::optional<QString> tryLoading(const QString& library);

// Where the trial program lies: beside this component layer.
QString trialProgramPath();

} // namespace com
