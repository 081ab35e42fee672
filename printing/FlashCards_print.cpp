// The cards printed from the set handed to them, and the results of the
// question window's set with what they read of the question window and the
// users window; the preview both are shown in.

#include "printing/FlashCards.h"
#include "printing/TestResults.h"

#include "platform/forms/App.h"
#include "platform/forms/Hourglass.h"
#include "platform/print/PrintControl.h"
#include "printing/PreviewDocument.h"
#include "printing/QuestionSetPrint.h"
#include "printing/QuestionWindowCalls.h"
#include "printing/QuickReport.h"
#include "printing/frmID.h"

namespace printing {

namespace {

// The user is the one the users window shows, read from the file when its
// load could not read him; throws when he still cannot be.
ResultsRun resultsRun()
{
    const ScoreSummary score = questionWindowScore();
    auto& users = forms::form<frmID>();
    users.readUsers();
    ResultsRun run;
    run.startTime = score.startTime;
    run.finishTime = score.finishTime;
    run.user = {users.txtName->text(),  users.txtCompany->text(), users.txtAddress->text(), users.txtCity->text(),
                users.txtState->text(), users.txtZip->text(),     users.txtPhone->text(),   users.txtFax->text(),
                users.txtEmail->text(), users.txtComments->text()};
    run.correct = score.correct;
    run.incorrect = score.incorrect;
    run.total = score.total;
    run.score = score.score;
    return run;
}

} // namespace

void printFlashCards(questionsets::QuestionSet& set, CardSide side)
{
    PackageResult result;
    {
        forms::Hourglass busy;
        result = composeFlashCards(printDocument(), setToPrint(set).questions, side);
    }
    if (!result.composed()) {
        tellRefusal(result.refusal);
        return;
    }
    printDocument().setScreenPreview(true);
    showDocument(constructedTestPackage, Return::toCaller);
}

QStringList printTestResults(const PrintSettings& settings)
{
    // The picks are read from the bank: the one on screen goes there first.
    if (!storeQuestionWindowMarks(QStringLiteral("The test results were not made")))
        return {};
    QStringList replaced;
    // A bank another program holds is told as such, and nothing is printed:
    // results for no one, or without the picks, are no results. The user is
    // read before the walk, which leaves the set on its first record.
    if (!composedUnlessHeld(QStringLiteral("The test results were not made"), [&] {
            forms::Hourglass busy;
            const ResultsRun run = resultsRun();
            // The title names the chapter of the record current before the walk.
            const SetToPrint set = questionWindowSet();
            replaced = composeTestResults(printDocument(), set.questions, settings, set.title, run);
        }))
        return {};
    showDocument(constructedTestPackage, Return::toCaller);
    return replaced;
}

} // namespace printing
