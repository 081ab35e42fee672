/*
 * Gathers a question set for printing and handles what printing tells the user afterwards.
 * setToPrint takes the current record's chapter first, because reading the records afterwards
 * moves the cursor, and then builds the title parts and the questions. printQuestionSetTest runs
 * the whole composition inside composedUnlessHeld, so a locked bank becomes a notice instead of an
 * error. Only when composing finished does it show the preview and list the settings replaced by
 * defaults. The tell functions show a message box only when they have something to say.
 */
#include "printing/QuestionSetPrint.h"

#include "platform/core/Errors.h"
#include "platform/core/RuntimeError.h"
#include "platform/data/Recordset.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/StoreFailureReport.h"
#include "platform/print/PrintControl.h"
#include "printing/PreviewDocument.h"
#include "printing/PrintedRows.h"
#include "printing/frmPackage.h"
#include "questionsets/QuestionSet.h"
#include "questionsets/frmSelect.h"
#include "settings/Markers.h"

namespace printing {

SetTitle setTitleParts(const questionsets::QuestionSet& set, const QString& currentChapter)
{
    SetTitle title;
    title.marker = set.marker();
    title.currentChapter = currentChapter;
    // The multi-chapter test's window is only touched for its own title.
    if (title.marker == markers::selectedChapters)
        title.selectTitle = forms::form<questionsets::frmSelect>().txtTitle->text();
    // For any other marker selectTitle stays empty.
    return title;
}

SetToPrint setToPrint(questionsets::QuestionSet& set)
{
    // The chapter of the record the user stands on, before the set is read.
    QString currentChapter;
    // A cursor without a recordset, or one with no current record, leaves the chapter empty.
    if (set.cursor().hasRecordset() && set.cursor().recordset().hasCurrentRecord())
        currentChapter = fieldText(set.cursor().recordset(), QStringLiteral("Chapter"));
    SetToPrint printed;
    printed.title = setTitleParts(set, currentChapter);
    for (PrintedRecord& record : readSetRecords(set))
        printed.questions.push_back(std::move(record.question));
    return printed;
}

SetToPrint questionWindowSet()
{
    return setToPrint(questionsets::questionWindow().set);
}

// A bank another program holds is told as such, not as print settings that
// are no numbers: the settings are read from their row, not taken from boxes
// a refused read left empty.
void printQuestionSetTest()
{
    QStringList replaced;
    // The lambda can return early on an empty set without throwing, so composedUnlessHeld still
    // answers true; composed tells that case apart from a finished document.
    bool composed = false;
    if (!composedUnlessHeld(QStringLiteral("The test was not printed"),
                            [&] {
                                forms::Hourglass busy;
                                const PrintSettings settings = forms::form<frmPackage>().settingsAsRead();
                                const SetToPrint set = questionWindowSet();
                                // The refusal comes before startDocument, so an empty set leaves
                                // the print document untouched.
                                if (set.questions.empty()) {
                                    tellRefusal(emptySetRefusal());
                                    return;
                                }
                                print::PrintControl& document = printDocument();
                                document.startDocument();
                                replaced = composeTest(document, set.questions, settings, TestVariant::withoutAnswers,
                                                       set.title);
                                document.endDocument();
                                composed = true;
                            })
        || !composed)
        return;
    showDocument(constructedTestPackage, Return::toCaller);
    tellReplacedSettings(replaced);
}

bool composedUnlessHeld(const QString& notMade, const std::function<void()>& compose)
{
    try {
        compose();
    } catch (const platform::RuntimeError& error) {
        if (error.number() != platform::errors::locked.number)
            throw;
        forms::tellRefused(notMade, error);
        return false;
    }
    return true;
}

void tellRefusal(const QString& refusal)
{
    if (!refusal.isEmpty())
        forms::msgBox(refusal, forms::vbOKOnly | forms::vbExclamation, QStringLiteral("Brisolt Speaks"));
}

void tellReplacedSettings(const QStringList& replaced)
{
    if (!replaced.isEmpty())
        forms::msgBox(replacedSettingsNotice(replaced), forms::vbOKOnly | forms::vbExclamation,
                      QStringLiteral("Not So Fast!"));
}

bool toldComposed(const PackageResult& result)
{
    tellRefusal(result.refusal);
    tellReplacedSettings(result.replacedSettings);
    // Both notices are offered before the answer is given, even when the result was not composed.
    return result.composed();
}

} // namespace printing
