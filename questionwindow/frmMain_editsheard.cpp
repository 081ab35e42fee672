// What a screen reader hears of editing the bank in the question window:
// the lock going either way, a record being changed holding the window, the
// blank question New opens, and the question a delete leaves on screen. The
// focus shows none of it: the lock changes the status bar alone, and the
// buttons the edit holds leave the Tab order without a word.

#include "questionwindow/frmMain.h"

#include "settings/Markers.h"

namespace questionwindow {

// The status bar says which way the lock went.
void frmMain::tellEditLock()
{
    announcer->say(Status->panel(markers::chapterPanel)->text());
}

// The edit holds the window whatever the next keys do: its words outlast a
// later step's, as a word typed fast opens the spelling menu before they
// were told.
void frmMain::tellEditBegins()
{
    announcer->sayLasting(QStringLiteral("Editing. First, Back, Next, Last, Exit, New and Delete are off until Save."));
}

// Told once the step is over, from what it left on screen: a step that
// failed before the blank question opened tells its box alone.
void frmMain::tellNewQuestion(forms::TextBox& field)
{
    announcer->sayWhenDone(QStringLiteral("question"), [this, &field] {
        if (shownQuestionKey() != addingQuestion)
            return QString();
        const QString text = field.text();
        return QStringLiteral("New question %1 in %2, database number %3. %4, %5.")
            .arg(txtNum->text(), txtChapter->text(), txtCall->text(), field.accessibleName(),
                 text.isEmpty() ? QStringLiteral("blank") : text);
    });
}

// As a move tells the question it brings: nothing when the step left the
// same question shown (a delete refused, or not confirmed).
void frmMain::tellQuestionShownAfterStep()
{
    const qint64 from = shownQuestionKey();
    announcer->sayWhenDone(QStringLiteral("question"),
                           [this, from] { return shownQuestionKey() == from ? QString() : txtQuestion->text(); });
}

qint64 frmMain::shownQuestionKey() const
{
    if (!Data1->hasRecordset())
        return noQuestionShown;
    const data::Recordset& records = Data1->recordset();
    return records.editMode() == data::Recordset::EditAdd ? addingQuestion : records.currentKey();
}

} // namespace questionwindow
