// What the printed reports read of the question window beyond its set: the
// score board and the times of the run.

#include "questionwindow/frmMain.h"

#include "platform/forms/App.h"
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
