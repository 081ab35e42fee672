// The question window's toolbar: a key runs the menu step it stands for.

#include "questionwindow/frmMain.h"

#include "helpmenu/HelpBinding.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/FailureRegimes.h"
#include "printing/PreviewDocument.h"
#include "printing/QuestionSetPrint.h"
#include "settings/Markers.h"

#include <QApplication>
#include <QTextEdit>

namespace questionwindow {

namespace {

// The rich-text box that has the focus in the active window, if any: the
// formatting keys act on nothing else.
QTextEdit* focusedRichText()
{
    // The focus is checked against the active window, so a box in a window behind a dialog or
    // another form is never styled.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != QApplication::activeWindow())
        return nullptr;
    // qobject_cast gives null for any widget that is not a QTextEdit, and a box that takes only
    // plain text is passed over too, so the formatting keys then do nothing.
    auto* box = qobject_cast<QTextEdit*>(focused);
    return box && box->acceptRichText() ? box : nullptr;
}

// Turns one character style of the selection over, and says whether the
// selection now carries it.
bool toggleStyle(QTextEdit& box, const QString& key)
{
    // The format at the cursor decides which way the style turns: any weight above Normal,
    // DemiBold included, counts as bold and turns to Normal, and any lighter weight turns to Bold.
    const QTextCharFormat now = box.textCursor().charFormat();
    QTextCharFormat change;
    if (key == QLatin1String("Bold"))
        change.setFontWeight(now.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
    else if (key == QLatin1String("Italic"))
        change.setFontItalic(!now.fontItalic());
    else
        change.setFontUnderline(!now.fontUnderline());
    // The cursor's merge restyles the selected text; the box's merge also sets the style for the
    // text typed next, so the key still works when nothing is selected.
    box.textCursor().mergeCharFormat(change);
    box.mergeCurrentCharFormat(change);
    // The result is read back from the text after the change, so the toolbar button shows what the
    // text now carries.
    const QTextCharFormat after = box.textCursor().charFormat();
    if (key == QLatin1String("Bold"))
        return after.fontWeight() > QFont::Normal;
    if (key == QLatin1String("Italic"))
        return after.fontItalic();
    return after.fontUnderline();
}

} // namespace

// A command the user gave either runs or is refused in a box that says why;
// the toolbar itself goes on.
void frmMain::tbToolBar_ButtonClick(const QString& key)
{
    using forms::bestEffort;
    // The board is zeroed before the move to the first question, so that move starts from an empty
    // score.
    if (key == QLatin1String("New")) {
        // A new start of the score board; the wrong-answer list and the
        // counted-once flag stay as they are.
        const QString zero = QStringLiteral("0");
        bestEffort({
            [&] { txtIncorrect->setText(zero); },
            [&] { txtCorrect->setText(zero); },
            [&] { txtCount->setText(zero); },
            [&] { txtScore->setText(zero); },
            [&] { txtTotal->setText(zero); },
            [&] { cmdFirst_Click(); },
        });
    } else if (key == QLatin1String("Help")) {
        forms::runOrTell(QStringLiteral("The help could not be shown."), [] { helpmenu::ShowHelpContents(); });
    } else if (key == QLatin1String("Notes")) {
        forms::runOrTell(QStringLiteral("The notes could not be shown."), [&] { mnuAddNotes_Click(); });
    } else if (key == QLatin1String("Bold") || key == QLatin1String("Italic") || key == QLatin1String("Underline")) {
        // With no rich-text box in focus the key changes nothing, and its button keeps the state
        // it had.
        if (QTextEdit* box = focusedRichText()) {
            const bool styled = toggleStyle(*box, key);
            // A button value of 1 shows the style as on and 0 as off.
            bestEffort({[&] { tbToolBar->button(key)->setValue(styled ? 1 : 0); }});
        }
    } else if (key == QLatin1String("Align Left") || key == QLatin1String("Center")
               || key == QLatin1String("Align Right")) {
        if (QTextEdit* box = focusedRichText()) {
            // Any key here other than Align Left or Center aligns right; the alignment goes to the
            // paragraph at the cursor or to every paragraph the selection touches.
            box->setAlignment(key == QLatin1String("Align Left") ? Qt::AlignLeft
                              : key == QLatin1String("Center")   ? Qt::AlignHCenter
                                                                 : Qt::AlignRight);
        }
        // The lock keys run crosswise: "Lock" shows while locked and unlocks.
    } else if (key == QLatin1String("Unlock")) {
        bestEffort({
            [&] { tbToolBar->button(QStringLiteral("Lock"))->setVisible(true); },
            [&] { tbToolBar->button(QStringLiteral("Unlock"))->setVisible(false); },
            [&] { mnuLock_Click(); },
        });
    } else if (key == QLatin1String("Lock")) {
        // While the whole bank is the set, the return comes before any key is swapped, so Lock and
        // Unlock stay as they were.
        if (txtQ->text() == markers::wholeBank) {
            forms::msgBox(QStringLiteral("Sorry, you can not unlock questions whicle taking the entire test.  Go to "
                                         "the Table Of Contents Window and select a specific chapter in order to "
                                         "unlock the questions."),
                          forms::vbOKOnly | forms::vbCritical, QStringLiteral("Brisolt Speaks"));
            return;
        }
        bestEffort({
            [&] { tbToolBar->button(QStringLiteral("Lock"))->setVisible(false); },
            [&] { tbToolBar->button(QStringLiteral("Unlock"))->setVisible(true); },
            [&] { mnuUnlock_Click(); },
        });
    } else if (key == QLatin1String("Open")) {
        forms::runOrTell(QStringLiteral("The saved test could not be opened."), [&] { printing::openSavedTest(); });
    } else if (key == QLatin1String("Save")) {
        // The Save key builds a test through the package window's settings; it does not store the
        // question shown.
        forms::runOrTell(QStringLiteral("The test could not be built."), [&] { mnuBuild_Click(); });
    } else if (key == QLatin1String("Print")) {
        forms::runOrTell(QStringLiteral("The test could not be printed."), [&] { printing::printQuestionSetTest(); });
    } else if (key == QLatin1String("Cut")) {
        forms::runOrTell(QStringLiteral("The text could not be cut."), [&] { mnuCut_Click(); });
    } else if (key == QLatin1String("Copy")) {
        forms::runOrTell(QStringLiteral("The text could not be copied."), [&] { mnuCopy_Click(); });
    } else if (key == QLatin1String("Paste")) {
        forms::runOrTell(QStringLiteral("The text could not be pasted."), [&] { mnuPaste_Click(); });
    } else if (key == QLatin1String("Find")) {
        // Find runs the keyword-search menu step itself, so a search the user gives up after a
        // miss closes the window here as well.
        forms::runOrTell(QStringLiteral("The search could not be made."), [&] { mnuKwed_Click(); });
    } else if (key == QLatin1String("Camera")) {
        forms::runOrTell(QStringLiteral("The pictures could not be shown."), [&] { mnuAddPic_Click(); });
    } else if (key == QLatin1String("Fonts")) {
        // The Fonts key opens the thesaurus, not a font choice.
        forms::runOrTell(QStringLiteral("The thesaurus could not be shown."), [&] { showThesaurus(); });
    } else if (key == QLatin1String("Spell Check")) {
        spellCheckSet();
    } else if (key == QLatin1String("Terms")) {
        forms::runOrTell(QStringLiteral("The term could not be looked up."), [&] { lookUpSelectedTerm(); });
    }
}

} // namespace questionwindow
