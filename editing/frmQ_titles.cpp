// Choosing, adding and opening titles: a click takes a title into the title
// box, a press drags it onto a chapter button, "&Add New" and "&Save" add a
// title to the chapter list, a double click opens the chapter, and
// "&Cancel" puts the palette away.

#include "editing/frmQ.h"

#include "editing/ContentsCalls.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/StoreFailureReport.h"
#include "platform/gdi/Color.h"
#include "settings/Markers.h"

#include <QApplication>
#include <QPalette>

namespace editing {

namespace {

constexpr int white = int(gdi::rgb(255, 255, 255));
constexpr int blue = int(gdi::rgb(0, 0, 255));
constexpr int black = int(gdi::rgb(0, 0, 0));

} // namespace

void frmQ::showTyping(bool typing)
{
    txtChapter->setForeColor(typing ? white : black);
    txtChapter->setBackColor(typing ? blue : forms::valueFromColor(QApplication::palette().color(QPalette::Base)));
}

// ---- Choosing and dragging ---------------------------------------------------------

void frmQ::lstA_Click()
{
    txtChapter->setText(lstA->text());
    cmdDelete->setEnabled(true);
}

// Any button drags; an empty list has nothing to drag. The drop is the
// target's: a chapter button, the waste basket or the crossed-out book.
void frmQ::lstA_MouseDown(int, int, int, int)
{
    lstA->drag();
}

// Opens the chapter as a chapter button does: the set, its count, its last
// question and the set marker all name this chapter, whichever table of
// contents was in front last. The hand-over closes the palette.
void frmQ::lstA_DblClick()
{
    const QString title = txtChapter->text();
    openChapterFromPalette(title);
}

// ---- The title box -------------------------------------------------------------------

// Enter moves on as Tab does, to "&Save" after a typed title; only a key
// typed into the open box offers "&Save".
void frmQ::txtChapter_KeyPress(int& keyAscii)
{
    if (!txtChapter->locked())
        cmdSave->setEnabled(true);
    if (keyAscii == 13)
        focusNextChild();
}

// A title given without keys (through assistive technology or the box's
// own menu) is typed all the same; the open box alone takes one.
void frmQ::txtChapter_Edited()
{
    cmdSave->setEnabled(true);
}

// ---- Adding a title ----------------------------------------------------------------------

void frmQ::cmdNew_Click()
{
    txtChapter->setText(QString());
    txtChapter->setLocked(false);
    txtChapter->setFocus();
    showTyping(true);
    cmdNew->setEnabled(false);
    try {
        data::Recordset& rows = Data1->recordset();
        if (rows.editMode() != data::Recordset::EditAdd) {
            // An empty list has no last row to stand on.
            if (rows.recordCount() > 0)
                rows.moveLast();
            rows.addNew();
        }
    } catch (const platform::RuntimeError&) {
        // "&Save" says why a title cannot be stored.
    }
    txtLook->setText(markers::paletteTitleNew);
    txtChapter->setFocus();
}

// A title is stored exactly as typed, also one that is listed already, but
// a box with nothing but blanks names no chapter: it is refused and the
// user goes on typing. A title the file refuses is not listed, so the list
// never shows a chapter the bank does not have; it stays typed, with Save,
// so the user can store it once the file takes it, or leave it.
void frmQ::cmdSave_Click()
{
    const QString title = txtChapter->text();
    if (title.trimmed().isEmpty()) {
        forms::msgBox(QStringLiteral("Please type the chapter title first."), forms::vbOKOnly | forms::vbExclamation,
                      QStringLiteral("Brisolt Speaks"));
        txtChapter->setFocus();
        return;
    }
    try {
        txtKo2->setText(title);
        data::Recordset& rows = Data1->recordset();
        if (rows.editMode() != data::Recordset::EditAdd)
            rows.addNew(); // "&Add New" found no chapter list to start the row in
        rows.update();
    } catch (const platform::RuntimeError& error) {
        txtKo2->setText(QString());
        txtKo2->setDataChanged(false);
        forms::tellRefused(QStringLiteral("The chapter title was not stored"), error,
                           QStringLiteral("It stays typed: press Save again to store it."),
                           QStringLiteral("Brisolt Software"));
        txtChapter->setFocus();
        return;
    }
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
    txtChapter->setLocked(true);
    showTyping(false);
    txtLook->setText(markers::paletteTitleStored);
    lstA->addItem(title);
}

// Gives up a title "&Add New" started; with none started the palette is
// left as it is.
void frmQ::dropUnsavedTitle()
{
    const bool adding = Data1->hasRecordset() && Data1->recordset().editMode() == data::Recordset::EditAdd;
    if (adding)
        Data1->recordset().cancelUpdate();
    txtKo2->setDataChanged(false);
    if (adding || txtLook->text() == markers::paletteTitleNew)
        txtLook->setText(markers::paletteTitleStored);
}

// ---- Cancel ----------------------------------------------------------------------------------

// The palette stays loaded as it is, a title being added included: shown
// again, the box is still open for it.
void frmQ::cmdExit_Click()
{
    txtChapter->setText(QString());
    Hide();
}

} // namespace editing
