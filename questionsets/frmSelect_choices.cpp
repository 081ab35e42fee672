// Choosing the test's chapters and title: titles are dragged between the two
// lists (at most 24 chosen), or moved by Space or Enter, "Clear Box" starts the
// choice again, the check box opens and closes the title box, and Cancel
// leaves the window.

#include "questionsets/frmSelect.h"

#include "platform/core/RuntimeError.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/FailureRegimes.h"
#include "platform/forms/StoreFailureReport.h"
#include "questionsets/MultiChapterTest.h"

namespace questionsets {

using forms::leaveOnError;

namespace {

// The keys that move the chapter they stand on: Enter and Space.
bool movesEntry(int keyAscii)
{
    return keyAscii == 13 || keyAscii == ' ';
}

} // namespace

// A press anywhere on a list drags it, whichever button; an empty list has
// nothing to drag.
void frmSelect::List1_MouseDown(int, int, int, int)
{
    List1->drag();
}

void frmSelect::List2_MouseDown(int, int, int, int)
{
    List2->drag();
}

void frmSelect::List2_DragDrop(const QString& source)
{
    leaveOnError([&] {
        if (List2->listCount() >= maxTestChapters) {
            forms::msgBox(QStringLiteral("24 Chapters is the Maximum Number Of Chapters You Can Generate A Multiple "
                                         "Chapter Random Test From."),
                          forms::vbOKOnly + forms::vbExclamation, QStringLiteral("Brisolt Speaks"));
            return;
        }
        moveCurrentEntry(*List1, *List2, source);
    });
}

void frmSelect::List1_DragDrop(const QString& source)
{
    leaveOnError([&] { moveCurrentEntry(*List2, *List1, source); });
}

void frmSelect::List1_KeyPress(int& keyAscii)
{
    dragByKey(keyAscii, *List1, &frmSelect::List2_DragDrop);
}

void frmSelect::List2_KeyPress(int& keyAscii)
{
    dragByKey(keyAscii, *List2, &frmSelect::List1_DragDrop);
}

// Space or Enter on a chapter moves it to the other list as dragging it there
// does, by the same rules: the entry the keys stand on is dragged. An empty
// list has nothing to drag.
void frmSelect::dragByKey(int& keyAscii, forms::ListBox& from, void (frmSelect::*drop)(const QString&))
{
    if (!movesEntry(keyAscii))
        return;
    keyAscii = 0;
    if (from.selectKeyEntry() >= 0)
        (this->*drop)(from.text());
}

// A drop moves the other list's current entry, known only by its text: a drop
// of a list on itself moves nothing unless the other list's current entry
// reads the same. Where the chapter went and the count are told, as the
// screen shows them away from the focus.
void frmSelect::moveCurrentEntry(forms::ListBox& from, forms::ListBox& to, const QString& source)
{
    const QString entry = from.text();
    if (entry.isEmpty() || entry != source)
        return;
    to.addItem(entry);
    from.removeItem(from.listIndex());
    txtCount->setText(QString::number(List2->listCount()));
    announcer->say(
        QStringLiteral("%1 moved to %2. %3 %4.").arg(entry, to.accessibleName(), Label3->text(), txtCount->text()));
}

// The chapter list is read again: titles the chapter palette added or
// removed since the window was loaded show now. A list the file refuses
// leaves the choice as it stands.
void frmSelect::cmdClear_Click()
{
    QStringList titles;
    try {
        titles = chapterTitles();
    } catch (const platform::RuntimeError& error) {
        forms::tellRefused(QStringLiteral("The chapter lists were not cleared"), error,
                           QStringLiteral("The chapters chosen stay as they were."));
        return;
    }
    List2->clear();
    txtCount->setText(QStringLiteral("0"));
    showAvailable(titles);
    chaptersRead_ = true;
}

// Ticking discards an earlier title and opens the box; clearing the tick
// closes it on the placeholder.
void frmSelect::chkTitle_Click()
{
    txtTitle->setText(QString());
    txtTitle->setEnabled(true);
    txtTitle->setFocus();
    if (chkTitle->value() == forms::CheckBox::Unchecked) {
        txtTitle->setText(titlePlaceholder);
        txtTitle->setEnabled(false);
    }
}

void frmSelect::cmdExit_Click()
{
    Unload();
}

} // namespace questionsets
