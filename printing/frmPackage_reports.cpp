// The package window's two reports of the question window's set: the quick
// report of the answers given and the picture album, composed from the set and
// the score board the question window hands over.

#include "printing/frmPackage.h"

#include "platform/forms/Dialogs.h"
#include "printing/PictureAlbum.h"
#include "printing/QuestionWindowCalls.h"
#include "printing/QuickReport.h"
#include "questionsets/QuestionSet.h"

namespace printing {

void frmPackage::Command1_Click()
{
    // The question window is loaded before the question is asked, as it has
    // always been for its reports.
    questionsets::QuestionSet& set = questionsets::questionWindow().set;
    const int answer = forms::msgBox(QStringLiteral("Include Page References?"),
                                     forms::vbYesNoCancel | forms::vbQuestion, QStringLiteral("Brisolt Reports"));
    // Cancel leaves the print document as it was.
    if (answer == forms::vbCancel)
        return;
    printQuickReport(set, questionWindowScore(),
                     answer == forms::vbYes ? PageReferences::included : PageReferences::leftOut);
}

void frmPackage::Pages()
{
    questionsets::QuestionSet& set = questionsets::questionWindow().set;
    printQuickReport(set, questionWindowScore(), PageReferences::included);
}

void frmPackage::cmdPicture2_Click()
{
    printPictureAlbum(questionsets::questionWindow().set);
}

} // namespace printing
