// Moving through the users, picking a last name from the list, Reset, which
// shows every user again, and OK, which makes the shown user the current one.
// Each step that may show another user tells a screen reader whom it shows.

#include "printing/frmID.h"

#include "platform/data/Quoting.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/FailureRegimes.h"
#include "printing/QuestionWindowCalls.h"

namespace printing {

using forms::leaveOnError;

// A window without users stays as it is.
void frmID::cmdFirst_Click()
{
    tellUserShown();
    leaveOnError([&] { Data1->recordset().moveFirst(); });
}

void frmID::cmdLast_Click()
{
    tellUserShown();
    leaveOnError([&] { Data1->recordset().moveLast(); });
}

// At the first user Back stays there without a word.
void frmID::cmdBack_Click()
{
    tellUserShown();
    leaveOnError([&] {
        data::Recordset& users = Data1->recordset();
        if (users.bof())
            return;
        users.movePrevious();
        if (users.bof())
            users.moveNext();
    });
}

// At the last user Next stays there and says so.
void frmID::cmdNext_Click()
{
    tellUserShown();
    leaveOnError([&] {
        data::Recordset& users = Data1->recordset();
        if (users.eof())
            return;
        users.moveNext();
        if (users.eof()) {
            users.movePrevious();
            forms::msgBox(QStringLiteral("Last User In Database."), forms::vbOKOnly | forms::vbExclamation,
                          QStringLiteral("Ember Scout - Brisolt Software"));
        }
    });
}

// The window shows the users of the picked name, the first of them, and
// moves among them only, until Reset. The name goes into the query as a
// quoted value, so a name with an apostrophe finds its users too.
void frmID::List1_Click()
{
    const QString name = List1->text();
    tellUserShown();
    leaveOnError([&] { requery(QStringLiteral("SELECT * FROM table5 where last=") + data::sqlText(name), 0); });
}

void frmID::cmdReset_Click()
{
    tellUserShown();
    leaveOnError([&] { requery(QStringLiteral("Table5"), 0); });
}

// The window stays loaded, with the picked name and the edit state, for the
// next time it is shown.
void frmID::cmdOK_Click()
{
    Hide();
    showQuestionWindowUser(txtLast->text());
}

namespace {

constexpr qint64 noUserShown = -1; // as the record set gives it
constexpr qint64 addingUser = -2;

} // namespace

qint64 frmID::shownUserKey() const
{
    if (!Data1->hasRecordset())
        return noUserShown;
    const data::Recordset& users = Data1->recordset();
    return users.editMode() == data::Recordset::EditAdd ? addingUser : users.currentKey();
}

// Words worked out when the step is over, as the boxes then stand: a step
// may still move on after this is asked (Delete reads the users again).
void frmID::tellUserShown()
{
    const qint64 from = shownUserKey();
    announcer->sayWhenDone(QStringLiteral("user"), [this, from] {
        const qint64 now = shownUserKey();
        if (now == from)
            return QString();
        if (now == addingUser)
            return QStringLiteral("New user. %1, blank.").arg(txtName->accessibleName());
        if (now == noUserShown)
            return QStringLiteral("No user shown.");
        const QString name = (txtName->text() + QLatin1Char(' ') + txtLast->text()).trimmed();
        return name.isEmpty() ? QStringLiteral("A user without a name.") : name + QLatin1Char('.');
    });
}

} // namespace printing
