#include "platform/forms/Form.h"

#include "platform/core/Errors.h"
#include "platform/core/RuntimeError.h"
#include "platform/data/DataControl.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Log.h"
#include "platform/forms/StoreFailureReport.h"

#include <QCloseEvent>
#include <QEvent>

namespace forms {

Form::Form(QWidget* parent) : QMainWindow(parent) {}

Form::~Form() = default;

void Form::runLoad()
{
    loaded_ = true;
    // The design placed the window's data controls; the user hears of their
    // failed stores from here on.
    for (data::DataControl* control : findChildren<data::DataControl*>()) {
        connect(control, &data::DataControl::storeFailed, this, &reportStoreFailure);
        connect(control, &data::DataControl::readRefused, this, &reportReadRefusal);
    }
    Form_Load();
}

void Form::Show()
{
    App::current().showForm(*this);
}

void Form::Hide()
{
    App::current().hideForm(*this);
}

bool Form::Unload()
{
    return App::current().unloadForm(*this);
}

bool Form::runUnloadStep()
{
    int cancel = 0;
    Form_Unload(cancel);
    return cancel == 0;
}

void Form::storePendingEdits(PendingRows rows, StoreFailures failures)
{
    // A window that goes away takes what its bound boxes still hold into the
    // database first, as leaving the row would.
    for (data::DataControl* control : findChildren<data::DataControl*>()) {
        // A question still being entered is only kept by its Save; what a
        // refused store left to be stored later is kept still.
        const bool adding = rows == PendingRows::ExistingOnly && control->hasRecordset()
                            && control->recordset().editMode() == data::Recordset::EditAdd;
        for (;;) {
            try {
                if (adding)
                    control->storeKept();
                else
                    control->close();
            } catch (const platform::RuntimeError& error) {
                if (tellUnstored(error, failures))
                    continue;
            }
            break;
        }
    }
}

// The window goes anyway; the candidate must not believe the changes were
// kept when they were not. Where nobody may be waited on, the log keeps what
// was lost and why. True when the user asked to try again.
bool Form::tellUnstored(const platform::RuntimeError& error, StoreFailures failures) const
{
    const bool told = failures != StoreFailures::Logged && Dialogs::current();
    if (told && failures == StoreFailures::RetryOffered && error.number() == platform::errors::locked.number) {
        // Another program's store ends in a moment: the end waits for the
        // user's word rather than giving up what the window promised to keep.
        const int answer = msgBox(QStringLiteral("The question database is in use by another program, so the changes "
                                                 "on this window could not be stored yet.\n\nError %1: %2\n\nRetry "
                                                 "to try again now, or Cancel to end without them: they are not "
                                                 "stored.")
                                      .arg(error.number())
                                      .arg(error.description()),
                                  vbRetryCancel | vbExclamation, QStringLiteral("Brisolt Software"));
        if (answer == vbRetry)
            return true;
    } else if (told) {
        msgBox(QStringLiteral("The changes on this window could not be saved.\n\n%1").arg(error.description()),
               vbOKOnly | vbExclamation, QStringLiteral("Brisolt Software"));
        return false;
    }
    qCWarning(formsLog).noquote() << "The changes on" << objectName() << "could not be saved:" << error.description();
    return false;
}

void Form::dropEditsAwaitingSave(StoreFailures failures)
{
    QStringList dropped;
    for (data::BoundControl* box : editsAwaitingSave()) {
        if (!box->dataChanged())
            continue;
        box->setDataChanged(false);
        if (auto* widget = dynamic_cast<QObject*>(box))
            dropped.append(widget->objectName());
    }
    if (!dropped.isEmpty() && failures == StoreFailures::Logged)
        qCWarning(formsLog).noquote() << "The edit on" << objectName()
                                      << "waiting for Save was not stored:" << dropped.join(QStringLiteral(", "));
}

void Form::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && App::exists())
        App::current().userActivated(*this);
}

void Form::closeEvent(QCloseEvent* event)
{
    if (unloading_ || !App::exists() || App::current().ended()) {
        event->accept();
        return;
    }
    int cancel = 0;
    Form_QueryUnload(cancel);
    if (cancel == 0 && Unload())
        event->accept();
    else
        event->ignore();
}

} // namespace forms
