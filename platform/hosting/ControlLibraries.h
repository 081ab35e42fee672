#pragma once

#include "platform/com/Guid.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace hosting {

// The date-input control's class, as its library registers it.
inline constexpr com::Guid dateInputClass{0x4C2B7A10, 0x1D3E, 0x4F60, {0xA0, 0x51, 0x19, 0x99, 0x04, 0x17, 0x20, 0x01}};

// The control libraries the program ships in its folder, by file name.
QStringList shippedControlLibraries();

// A library of the program folder that the start passed over: what the
// windows go without and why.
struct PassedOver {
    QString library; // its file name
    QString loss;    // what the user goes without, "the date-input control"
    QString reason;  // why: "QVINDAT.so could not be registered (...)"
};

// Registers each named library of the folder into the registration store
// (each library's own DllRegisterServer), so that windows find their
// controls by class id. The libraries are tried first, side by side
// (com::tryLibraries). A library that is missing or cannot be registered
// is passed over: its controls stay away from the windows, also where the
// store still names a library of that name in another folder, and the
// program starts all the same. The locale library beside them, when it
// cannot be loaded, is passed over as well; the controls then work without
// it. A trial program that cannot try them is passed over itself, first,
// and blames no library: the libraries are then used with their headers
// checked only. Returns what was passed over; the log has a line for each,
// and one for a registration the store did not keep, saying whether the
// controls show.
QList<PassedOver> registerControlLibraries(const QString& folder, const QStringList& names = shippedControlLibraries());

// The same for the shipped libraries, with their trials on a thread of their
// own, so that the window on screen keeps answering while they run (up to
// com::trialBound); `done` then runs on `context`'s thread, in an event of
// its own, with what was passed over. When `context` goes first the trials
// are stopped and `done` never runs.
void registerControlLibrariesBeside(QObject* context, const QString& folder,
                                    std::function<void(const QList<PassedOver>&)> done);

} // namespace hosting
