/*
 * Turns store failures and file refusals into message boxes. reportStoreFailure chooses one of
 * four boxes in a fixed order: given up, locked, kept for later, or a plain failure. Only the
 * locked box takes an answer, which it writes back into failure.retry for the caller. Both reports
 * stay silent without a current Dialogs. tellRefused joins the step not done with refusalReason's
 * sentence, and the given-up box goes through it like any other refused step.
 */
#include "platform/forms/StoreFailureReport.h"

#include "platform/core/Errors.h"
#include "platform/core/RuntimeError.h"
#include "platform/data/StoreFailure.h"
#include "platform/forms/Dialogs.h"

namespace forms {

void reportStoreFailure(data::StoreFailure& failure)
{
    // Only the first failure of a run gets a box. A later one, or any failure while no dialog host
    // exists, returns with failure.retry left as it was.
    if (!failure.firstInARow || !Dialogs::current())
        return;
    const QString title = QStringLiteral("Brisolt Software");
    if (failure.givenUp) {
        // Only a row changed elsewhere adds the note that the record keeps the other program's
        // values. Any other given-up error passes an empty stays, so tellRefused appends nothing.
        const bool changed = failure.number == platform::errors::rowChangedElsewhere.number;
        tellRefused(QStringLiteral("The changes on this window were not stored and are given up"),
                    platform::RuntimeError(failure.number, failure.description),
                    changed ? QStringLiteral("The record keeps what the other program stored there.") : QString(),
                    title);
        return;
    }
    // For example, number 5 with the text "busy" gives "Error 5: busy", which goes into whichever
    // box follows.
    const QString error = QStringLiteral("Error %1: %2").arg(failure.number).arg(failure.description);
    if (failure.number == platform::errors::locked.number) {
        const QString cancelDoes = failure.keptForLater
                                       ? QStringLiteral("Cancel to go on: the changes are kept and stored with a later "
                                                        "move once the database is free.")
                                       : QStringLiteral("Cancel to stay where you are.");
        const int answer = msgBox(QStringLiteral("The question database is in use by another program, so the changes "
                                                 "on this window could not be stored yet.\n\n%1\n\nRetry to try "
                                                 "again now, or %2")
                                      .arg(error, cancelDoes),
                                  vbRetryCancel | vbExclamation, title);
        // Any answer but Retry leaves retry false.
        failure.retry = answer == vbRetry;
        return;
    }
    if (failure.keptForLater) {
        msgBox(QStringLiteral("The changes on this window could not be stored.\n\n%1\n\nThe program goes on and keeps "
                              "them: they are stored with a later move once the database can be written again. If it "
                              "cannot, you are told when the window closes.")
                   .arg(error),
               vbOKOnly | vbExclamation, title);
        return;
    }
    msgBox(QStringLiteral("The changes on this window could not be stored, so it stays where it is.\n\n%1").arg(error),
           vbOKOnly | vbExclamation, title);
}

void reportReadRefusal(int number, const QString& description)
{
    if (!Dialogs::current())
        return;
    msgBox(QStringLiteral("The question database is in use by another program, so the record this window came to "
                          "cannot be shown yet: its boxes stay empty.\n\nError %1: %2\n\nIt is read when you come "
                          "back to it, or save it, once the database is free.")
               .arg(number)
               .arg(description),
           vbOKOnly | vbExclamation, QStringLiteral("Brisolt Software"));
}

QString refusalReason(const platform::RuntimeError& error)
{
    // A refused read says so already; a refused store names only the lock.
    if (error.number() == platform::errors::locked.number && error.description() == platform::errors::locked.text)
        return QStringLiteral("The database is in use by another program and cannot be changed now.");
    // This check uses the number alone, so every deleted-record error gets the same sentence. The
    // lock check above also needs the standard text, so a locked error carrying its own
    // description falls through to that description.
    if (error.number() == platform::errors::recordDeleted.number)
        return QStringLiteral("The record was removed from the database after it was read.");
    return error.description();
}

void tellRefused(const QString& notDone, const platform::RuntimeError& error, const QString& stays,
                 const QString& title)
{
    // For example, notDone "Save" with a deleted record and stays "Try later." gives "Save: The
    // record was removed from the database after it was read. Try later."
    QString text = QStringLiteral("%1: %2").arg(notDone, refusalReason(error));
    if (!stays.isEmpty())
        text += QLatin1Char(' ') + stays;
    msgBox(text, vbOKOnly | vbExclamation, title);
}

} // namespace forms
