/*
 * Sets up the program's QApplication. Exceptions that escape event delivery are caught in notify
 * and shown in message boxes. Termination signals end the running App, and a session commit
 * request stores pending edits while the program goes on.
 */
#include "platform/forms/Application.h"

#include "platform/core/IgnoredSignals.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"

#include <QSessionManager>

namespace forms {

namespace {
void showFault(const QString& where, const QString& what)
{
    // Before the dialogs exist, or once they are gone, a fault is not shown at all.
    if (Dialogs::current())
        msgBox(QStringLiteral("Internal error in %1:\n\n%2").arg(where, what), vbOKOnly | vbCritical);
}
} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv), faults_(showFault)
{
    platform::ignoreFileSizeSignal();
    platform::ignorePipeSignal();
    installEventFilter(&menuKeys_);
    connect(&termination_, &TerminationSignal::received, this, [] {
        // A signal that comes before any App exists has nothing to store, so the loop is just
        // asked to quit.
        if (App::exists())
            App::current().end(App::Ending::BySignal);
        else
            QCoreApplication::quit();
    });
#ifndef QT_NO_SESSIONMANAGER
    connect(this, &QGuiApplication::commitDataRequest, this, [](QSessionManager&) {
        if (App::exists())
            App::current().storePendingEdits();
    });
#endif
}

int Application::exec()
{
    // An end that came first has already queued its quit, so the loop is not entered and 0 is
    // returned.
    if (App::exists() && App::current().ended())
        return 0;
    return QApplication::exec();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Taken before the event: the handler may delete the receiver.
    const char* receiverClass = receiver ? receiver->metaObject()->className() : "no receiver";
    const int eventType = event ? int(event->type()) : 0;
    try {
        return QApplication::notify(receiver, event);
    } catch (const platform::RuntimeError& error) {
        if (Dialogs::current())
            msgBox(QStringLiteral("Run-time error '%1':\n\n%2").arg(error.number()).arg(error.description()),
                   vbOKOnly | vbCritical);
    } catch (...) {
        platform::reportCurrentException(
            QStringLiteral("event %1 for %2").arg(eventType).arg(QLatin1String(receiverClass)));
    }
    // After a caught failure the event is reported as handled, and the program goes on.
    return true;
}

} // namespace forms
