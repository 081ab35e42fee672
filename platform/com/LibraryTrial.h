#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <atomic>

namespace com {

// What one trial found.
struct TrialVerdict {
    enum class Kind {
        fit,         // the library loaded and unloaded cleanly in the trial
        unfit,       // the library must not be loaded: why says why
        trialBroken, // the trial program could not try it: why says why, and no library is to blame
    };
    Kind kind = Kind::fit;
    QString why;
};

// Loads `library` once in a process of its own, the trial program, and says
// whether the program may load it. A library whose headers are whole but
// whose inside is damaged kills the process that loads it, with a fault or
// an assertion of the loader, before anyone can say a word; the trial dies
// in its place. The trial holds what the program holds already (this
// component layer), so a library finds it there as it would in the program.
//
// The trial is given a fresh random token and answers with it (see
// LibraryTrialProgram.cpp); an end without that answer, before the trial
// said it was ready to load the library, is the trial program's own fault:
// it is missing, damaged, or some other program stands in its place. A
// trial still running at the deadline, or when `stop` is set, is stopped.
TrialVerdict tryLoading(const QString& library, const QDeadlineTimer& deadline,
                        const std::atomic<bool>* stop = nullptr);

// Where the trial program lies: DRILLBOOK_TRYLOAD when that is set (tests
// put a damaged one there), else beside this component layer.
QString trialProgramPath();
inline constexpr const char* trialProgramVariable = "DRILLBOOK_TRYLOAD";

// The file of this component layer: the program holds it already, so the
// trial program is tried on it to show that it works.
QString componentLayerPath();

} // namespace com
