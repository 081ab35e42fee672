#pragma once

#include <QKeySequence>
#include <QList>

#include <functional>

class QShortcut;
class QWidget;

namespace forms {

// A key of the whole window that runs `step` while `owner` is shown and
// enabled, wherever the focus is in the window: a default button's Enter, a
// cancel button's Escape, the Escape of a window with no button for it. The
// key belongs to `owner` and goes with it.
QShortcut* windowKey(QWidget& owner, const QList<QKeySequence>& keys, std::function<void()> step);

} // namespace forms
