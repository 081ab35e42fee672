// The saved session's two menus: "Save This Session" keeps the set shown and
// the score board; the last session loaded again goes on where it stood.

#include "questionwindow/frmMain.h"

#include "platform/core/Errors.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/FailureRegimes.h"
#include "platform/forms/StoreFailureReport.h"
#include "questionsets/SessionRules.h"
#include "questionsets/SetMenus.h"
#include "settings/Markers.h"

#include <utility>
#include <vector>

namespace questionwindow {

namespace {

// The score board and the saved-session boxes bound to its counters.
std::vector<std::pair<forms::TextBox*, forms::TextBox*>> counterPairs(frmMain& w)
{
    return {{w.txtCorrect, w.txtCloneRight},
            {w.txtIncorrect, w.txtCloneWrong},
            {w.txtScore, w.txtCloneScore},
            {w.txtTotal, w.txtCloneTotal}};
}

// After a load, while the saved session is the set shown, saving keeps its
// questions (their marks are stored in its rows as the user answers) and
// stores the score board into the row the session cursor stands on, while
// that row is still the one loaded (another copy of the program may have
// saved a session of its own since). A store the file refuses leaves the
// session's boxes as they were, so that no later store (the program's end)
// writes the board the user was told was not saved.
void storeCounters(frmMain& w)
{
    const auto pairs = counterPairs(w);
    std::vector<QString> before;
    for (const auto& [board, saved] : pairs) {
        before.push_back(saved->text());
        saved->setText(board->text());
    }
    data::Recordset& session = w.Data5->recordset();
    try {
        session.editAsRead();
        session.update();
    } catch (const platform::RuntimeError&) {
        forms::bestEffort({[&] {
            if (session.editMode() != data::Recordset::EditNone)
                session.cancelUpdate();
        }});
        for (size_t i = 0; i < pairs.size(); ++i) {
            pairs[i].second->setText(before[i]);
            pairs[i].second->setDataChanged(false);
        }
        throw;
    }
}

// The place of the question the saved run stood on: the first whose number
// is the count answered, else the last. A row another cursor removed reads
// as the empty boxes it would show.
int resumePlace(const data::Recordset& set, const QString& total)
{
    const int count = set.recordCount();
    for (int place = 0; place < count; ++place) {
        QString number;
        try {
            const QVariant value = set.valueAt(place, QStringLiteral("QNUM"));
            number = value.isNull() ? QString() : value.toString();
        } catch (const platform::RuntimeError& error) {
            if (error.number() != platform::errors::recordDeleted.number)
                throw;
        }
        if (questionsets::resumeStopsAt(total, number))
            return place;
    }
    return count - 1;
}

} // namespace

void frmMain::mnuSaveThisSession_Click()
{
    // A new session saved goes on from its first question, told as a move
    // tells it; a refused save leaves the window where it stood.
    const int from = currentPlace();
    try {
        if (questionsets::isSavedSession(questionSet().recordSource())) {
            storeCounters(*this);
        } else {
            // Saving stores the question shown and goes on from the first:
            // an edit waiting for Save holds it, before anything is asked.
            refuseWhileEditWaits();
            const int answer = forms::msgBox(
                QStringLiteral("By clicking this option you will erase your last session and replace it with your "
                               "current session.  Are you sure this is what you really want to do??"),
                forms::vbYesNo + forms::vbCritical, QStringLiteral("Brisolt Speaks"));
            if (answer != forms::vbYes)
                return;
            questionsets::replaceSavedSession(
                questionSet(), *Data5, {txtCorrect->text(), txtIncorrect->text(), txtScore->text(), txtTotal->text()});
            cmdHide->setVisible(false);
            cmdShow->setVisible(false);
        }
    } catch (const platform::RuntimeError& error) {
        forms::tellRefused(QStringLiteral("The session was not saved"), error,
                           QStringLiteral("Your last saved session is unchanged."));
        return;
    }
    // Said only once the session is in the file.
    questionSet().setCaption(QStringLiteral("Session Has Been Saved"));
    // A sentence of its own: the question may follow.
    announcer->say(QStringLiteral("Session Has Been Saved."));
    tellMovedQuestion(from);
}

void frmMain::mnuLastSession_Click()
{
    changeSet(QStringLiteral("The last saved session was not loaded"), [&] {
        // The session as it stands in the file now, another program's save included.
        Data5->refresh();
        if (Data5->recordset().recordCount() == 0) {
            forms::msgBox(QStringLiteral("There is no saved session to load yet. Use \"Save This Session\" first."),
                          forms::vbOKOnly + forms::vbInformation, QStringLiteral("Brisolt Speaks"));
            return true;
        }
        questionSet().setCaption(QStringLiteral("Last Save Session Loaded"));
        questionSet().setQuery(questionsets::savedSessionSource());
        txtClone->setText(markers::sessionLoaded);
        mnuPictures->setEnabled(false);
        mnuLastSession->setEnabled(false);
        mnuRecord->setEnabled(false);
        cmdAdd->setVisible(false);
        cmdReturn->setVisible(false);
        for (const auto& [board, saved] : counterPairs(*this))
            board->setText(saved->text());
        questionSet().countStep();
        // The answers must know the restored set's last question.
        questionSet().markStep();

        // Resume where the saved run stood; a set without that question number
        // stops on its last row rather than walking past it. The row is looked
        // for by place and only it is shown: the boxes are not filled, and a
        // screen reader not told, of every question on the way.
        data::Recordset& set = Data1->recordset();
        if (const int place = resumePlace(set, txtTotal->text()); place > 0)
            set.moveTo(place);
        // Saved rows keep no picture or video: the buttons of the record shown
        // before must not stay offered.
        recordDisplay();
        return true;
    });
}

} // namespace questionwindow
