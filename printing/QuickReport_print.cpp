// The quick report of a set printed: the set's records and the score board
// composed into the print document, shown in the preview.

#include "printing/QuickReport.h"

#include "platform/forms/Hourglass.h"
#include "platform/print/PrintControl.h"
#include "printing/PreviewDocument.h"
#include "printing/PrintSettings.h"
#include "printing/PrintedRows.h"
#include "printing/QuestionSetPrint.h"
#include "printing/QuestionWindowCalls.h"
#include "questionsets/QuestionSet.h"

namespace printing {

void printQuickReport(questionsets::QuestionSet& set, const ScoreSummary& score, PageReferences references)
{
    // The picks are read from the bank: the one on screen goes there first.
    if (!storeQuestionWindowMarks(QStringLiteral("The quick report was not made")))
        return;
    PackageResult result;
    // A bank another program holds is told as such: the print settings
    // and the records are read from it.
    if (!composedUnlessHeld(QStringLiteral("The quick report was not made"), [&] {
            const forms::Hourglass busy;
            const SetTitle title = setTitleParts(set, set.chapter());
            std::vector<AnsweredQuestion> rows;
            for (PrintedRecord& record : readSetRecords(set)) {
                QString picked = record.question.picked;
                rows.push_back({std::move(record.question), std::move(picked)});
            }
            result = composeQuickReport(printDocument(), rows, storedPrintSettings(), score, title, references);
        }))
        return;
    if (toldComposed(result))
        showDocument(constructedTestPackage, Return::toCaller);
}

} // namespace printing
