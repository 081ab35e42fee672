#pragma once

#include <QString>

#include <functional>

namespace forms {

class Form;

// Shows a window whose boxes show rows of the question database once `read`
// has read them; a window loaded while the file refused is read again here.
// A refused read is told ("<notDone>: <why>") and the window is unloaded
// unseen, so no empty box of it is ever stored over a row, and the next
// opening reads afresh. True when the window was shown.
bool showOnceRead(Form& window, const QString& notDone, const std::function<void()>& read);

} // namespace forms
