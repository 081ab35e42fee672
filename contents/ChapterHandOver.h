#pragma once

#include <QString>

#include <functional>

namespace forms {
class TextBox;
}

// How a table of contents hands a question set to the question window.
namespace contents {

// Shows the question window on every question of one chapter: the set, its
// count, the set marker and the status panel "Chapter" all describe `title`.
// The set is in place before the window is shown, so its activation marks
// the set's last question and offers to add a question to an empty chapter;
// marker and panel are written after the activation, so they always name
// this chapter, whichever contents window was activated last. The chapter
// palette closes. Returns whether the question window took the set; refused
// or unreadable, it keeps the set it had, and the caller puts back what it
// handed over for the open.
bool openChapter(const QString& title);

// Shows the question window on the whole question table in stored order,
// marked "Snore", with its count; database numbers may then be renumbered,
// chapter numbers not. The chapter palette closes when `closePalette` says so.
// Returns whether the question window took the set, as `openChapter` does.
bool openWholeBank(bool closePalette);

// Records `title` as the pressed title in `pressed` (a contents window's
// txtK) and runs `open`, one of the two above. The question window names its
// set after the pressed title at its next activation, so a set it did not
// take puts the title pressed before back. Returns what `open` returned.
bool openPressed(forms::TextBox& pressed, const QString& title, const std::function<bool()>& open);

} // namespace contents
