#include "contents/StartUp.h"

#include "contents/frmSplash.h"
#include "platform/forms/Timer.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"
#include "platform/hosting/ControlLibraries.h"
#include "questiondb/QuestionDatabase.h"

namespace contents {

namespace {

// Tells the user, once, what the windows go without and why.
void tellPassedOver(forms::App& program, const QList<hosting::PassedOver>& passedOver)
{
    if (passedOver.isEmpty() || program.ended())
        return;
    QString text = QStringLiteral("Some parts of the program could not be loaded, and it starts without them:\n");
    for (const hosting::PassedOver& library : passedOver)
        text += QStringLiteral("\n- %1: %2.").arg(library.loss, library.reason);
    text += QStringLiteral("\n\nThe files lie in the program folder %1.").arg(program.path());
    // The splash waits for the answer: it must not hand over and go while
    // its box is open.
    auto* splash = program.isLoaded<frmSplash>() ? &program.form<frmSplash>() : nullptr;
    const bool handingOver = splash && splash->Timer1->enabled();
    if (handingOver)
        splash->Timer1->setEnabled(false);
    forms::msgBox(text, forms::vbOKOnly | forms::vbExclamation, QStringLiteral("Brisolt Software"));
    if (handingOver && !program.ended() && program.isLoaded<frmSplash>())
        program.form<frmSplash>().Timer1->setEnabled(true);
}

} // namespace

bool startUp(forms::App& program)
{
    // Another program holding the file may let go of it a moment later, so
    // the start waits for the user rather than giving up.
    for (;;) {
        const auto problem = questiondb::checkDatabase(program.path());
        if (!problem)
            break;
        if (problem->inUseElsewhere) {
            const int answer = forms::msgBox(
                QStringLiteral("The question database '%1' is in use by another program, so the program cannot "
                               "start yet.\n\nRetry once the other program has let go of it, or Cancel to end.")
                    .arg(questiondb::databasePath(program.path())),
                forms::vbRetryCancel | forms::vbExclamation, QStringLiteral("Brisolt Software"));
            if (answer == forms::vbRetry && !program.ended())
                continue;
            return false;
        }
        forms::msgBox(QStringLiteral("The question database cannot be opened, so the program cannot start.\n\n%1\n\n"
                                     "The file has not been changed.")
                          .arg(problem->text),
                      forms::vbOKOnly | forms::vbCritical, QStringLiteral("Brisolt Software"));
        return false;
    }
    // A candidate can still study from a bank that cannot be written, but
    // must know before the evening's answers are lost.
    if (const auto reason = questiondb::checkWritable(program.path())) {
        forms::msgBox(QStringLiteral("The question database '%1' cannot be written: %2.\n\n"
                                     "The program starts so that you can study, but your answers, marks and "
                                     "settings are not kept while the database stays read-only.")
                          .arg(questiondb::databasePath(program.path()), *reason),
                      forms::vbOKOnly | forms::vbExclamation, QStringLiteral("Brisolt Software"));
        // A logout while the box was open ended the program: no window opens.
        if (program.ended())
            return true;
    }
    // The splash is the first window; its timer hands over to the table of contents.
    frmSplash& splash = program.form<frmSplash>();
    // The windows make their library controls by class id, so the libraries
    // in the folder are registered before any window but the splash opens;
    // the splash is on screen first, so the start is seen at once, and it
    // keeps answering while the libraries are tried beside it. One that is
    // missing or broken leaves its place empty, and the user is told once,
    // before the splash hands over.
    splash.onScreen = [&program, &splash] {
        splash.holdHandOver();
        hosting::registerControlLibrariesBeside(&splash, program.path(),
                                                [&program, &splash](const QList<hosting::PassedOver>& passedOver) {
                                                    tellPassedOver(program, passedOver);
                                                    if (!program.ended())
                                                        splash.releaseHandOver();
                                                });
    };
    splash.Show();
    return true;
}

} // namespace contents
