#pragma once

class QWidget;

namespace forms {

// Whether an open modal box keeps the user from the widget's window, as it
// keeps the mouse and the keyboard from it: every window but the box and the
// windows opened from it (a box over a window of its own only that window).
bool blockedByBox(const QWidget& widget);

} // namespace forms
