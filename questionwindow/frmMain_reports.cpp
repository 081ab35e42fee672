// What the printed reports read of the question window beyond its set: the
// score board and the times of the run, and the marks of the question shown
// stored before the picks are read.

#include "questionwindow/frmMain.h"

#include "platform/core/RuntimeError.h"
#include "platform/data/DataControl.h"
#include "platform/forms/App.h"
#include "platform/forms/StoreFailureReport.h"
#include "printing/QuestionWindowCalls.h"
#include "printing/QuickReport.h"
#include "settings/Markers.h"

printing::ScoreSummary printing::questionWindowScore()
{
    const auto& window = forms::form<questionwindow::frmMain>();
    return {window.txtTimeMe->text(),  window.Status->panel(markers::timePanel)->text(),
            window.txtCorrect->text(), window.txtIncorrect->text(),
            window.txtTotal->text(),   window.txtScore->text()};
}

bool printing::storeQuestionWindowMarks(const QString& notDone)
{
    if (!forms::App::current().isLoaded<questionwindow::frmMain>())
        return true;
    return forms::form<questionwindow::frmMain>().storeShownMarks(notDone);
}

namespace questionwindow {

// Only the marks are stored, by their own fields: an edit waiting for Save
// waits on, and nothing is written when nothing waits.
bool frmMain::storeShownMarks(const QString& notDone)
{
    std::vector<data::BoundControl*> marks;
    for (forms::TextBox* box : {txtSnoop, txtX, txtElephant}) {
        if (box->dataChanged())
            marks.push_back(box);
    }
    if (!Data1->hasRecordset() || Data1->recordset().editMode() == data::Recordset::EditAdd)
        marks.clear(); // a question being added has none yet
    if (marks.empty() && Data1->unstoredRows() == 0)
        return true;
    try {
        if (marks.empty())
            Data1->storeKept();
        else
            Data1->storeControls(marks);
    } catch (const platform::RuntimeError& error) {
        tellNotDone(notDone, forms::refusalReason(error));
        return false;
    }
    return true;
}

} // namespace questionwindow
