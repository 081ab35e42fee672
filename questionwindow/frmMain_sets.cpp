// The set menus: each hands its work to the question sets and keeps to the
// window what the window does around a set: the order and random items that
// take turns, the multi-chapter window, and leaving when a set is empty.

#include "questionwindow/frmMain.h"

#include "platform/core/RuntimeError.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/StoreFailureReport.h"
#include "questionsets/SetMenus.h"
#include "questionsets/frmSelect.h"
#include "settings/Markers.h"
#include "widgets/XP_ProgressBar.h"

#include <QScopeGuard>

#include <utility>

namespace questionwindow {

// Set steps that pass over a failure themselves answer as they always did;
// one that stops at a refusal (the file held by another program) is undone,
// and its caller neither closes the window nor turns its menus. While an
// edit waits for Save no step is taken, nothing asked: the edit stays on
// the question shown for its Save.
frmMain::SetChange frmMain::changeSet(const QString& notDone, const std::function<bool()>& step)
{
    if (refusedWhileEditWaits(notDone))
        return SetChange::Refused;
    const questionsets::QuestionSet::Shown before = questionSet().shown();
    // The outermost step tells the set it leaves, once; a step inside it
    // leaves that to it.
    const bool outermost = !std::exchange(setStepRunning_, true);
    auto endStep = qScopeGuard([&] {
        if (outermost)
            setStepRunning_ = setReadInStep_ = false;
    });
    bool found = false;
    try {
        found = step();
    } catch (const platform::RuntimeError& error) {
        questionSet().putBack(before);
        tellNotDone(notDone, forms::refusalReason(error));
        return SetChange::Refused;
    }
    if (outermost && setReadInStep_) {
        setStepRunning_ = setReadInStep_ = false;
        setChanged();
    }
    return found ? SetChange::Done : SetChange::Empty;
}

frmMain::SetChange frmMain::changeReview(const QString& notDone, const std::function<bool()>& step)
{
    if (refusedWhileEditWaits(notDone) || !storeShownMarks(notDone))
        return SetChange::Refused;
    return changeSet(notDone, step);
}

void frmMain::tellNotDone(const QString& notDone, const QString& why)
{
    forms::msgBox(QStringLiteral("%1: %2 The questions shown stay as they were.").arg(notDone, why),
                  forms::vbOKOnly + forms::vbExclamation, QStringLiteral("Brisolt Speaks"));
}

// ---- The current chapter or the whole bank again --------------------------------

// A refused redraw leaves the items as they were.
void frmMain::mnuOrder_Click()
{
    if (changeSet(QStringLiteral("The questions were not put in order"),
                  [&] { return questionsets::showInOrder(questionSet()); })
        != SetChange::Done)
        return;
    mnuRand->setEnabled(true);
    mnuOrder->setEnabled(false);
}

void frmMain::mnuRand_Click()
{
    if (changeSet(QStringLiteral("The questions were not put in a random order"),
                  [&] { return questionsets::showRandomized(questionSet()); })
        != SetChange::Done)
        return;
    mnuRand->setEnabled(false);
    mnuOrder->setEnabled(true);
}

void frmMain::mnuCurrent_Click()
{
    changeSet(QStringLiteral("No random test of the chapter was made"), [&] {
        questionsets::drawChapterTest(questionSet());
        return true;
    });
}

// The test is built in a window of its own, which keeps its choices between
// tests.
void frmMain::mnuMultiple_Click()
{
    forms::form<questionsets::frmSelect>().showChapters();
}

void frmMain::mnuEntire_Click()
{
    changeSet(QStringLiteral("No random test of the bank was made"), [&] {
        questionsets::drawBankTest(questionSet());
        return true;
    });
}

void frmMain::mnuReset_Click()
{
    changeSet(QStringLiteral("Both levels were not shown again"), [&] {
        questionsets::resetLevels(questionSet());
        return true;
    });
}

void frmMain::mnuResetChapter_Click()
{
    changeSet(QStringLiteral("The chapter was not shown again"), [&] {
        questionsets::resetChapter(questionSet());
        return true;
    });
}

void frmMain::mnuResetDatabase_Click()
{
    changeSet(QStringLiteral("The whole bank was not shown again"), [&] {
        questionsets::resetToBank(questionSet());
        return true;
    });
}

// ---- One level: without its questions the user goes back to the contents ------------

void frmMain::mnuFF1_Click()
{
    if (changeSet(QStringLiteral("The level 1 questions were not shown"),
                  [&] { return questionsets::showLevel(questionSet(), markers::levelOne); })
        == SetChange::Empty)
        cmdExit_Click();
}

void frmMain::mnuFF2_Click()
{
    if (changeSet(QStringLiteral("The level 2 questions were not shown"),
                  [&] { return questionsets::showLevel(questionSet(), markers::levelTwo); })
        == SetChange::Empty)
        cmdExit_Click();
}

// ---- Reviews: nothing to review closes the window ---------------------------------

// A review reads the marks, so it counts the pick on screen as stored.
void frmMain::mnuElephant1_Click()
{
    if (changeReview(QStringLiteral("The drill set was not shown"),
                     [&] { return questionsets::showDrillSet(questionSet()); })
        == SetChange::Empty)
        Unload();
}

void frmMain::mnuX_Click()
{
    if (changeReview(QStringLiteral("The questions answered wrongly were not shown"),
                     [&] { return questionsets::showChapterWrong(questionSet()); })
        == SetChange::Empty)
        Unload();
}

void frmMain::mnuX2_Click()
{
    if (changeReview(QStringLiteral("The questions answered wrongly were not shown"),
                     [&] { return questionsets::showAllWrong(questionSet()); })
        == SetChange::Empty)
        Unload();
}

// ---- Searches ------------------------------------------------------------------------

void frmMain::mnuChapterNumSearch_Click()
{
    changeSet(QStringLiteral("The search was not made"), [&] {
        questionsets::searchChapterNumber(questionSet());
        return true;
    });
}

void frmMain::mnuDatabaseNum_Click()
{
    changeSet(QStringLiteral("The search was not made"), [&] {
        questionsets::searchDatabaseNumber(questionSet());
        return true;
    });
}

// The window's progress bar tells how far a first search indexed the bank,
// and a screen reader hears it at each quarter passed, so the seconds it takes
// are not silent. A search the user gives up after a miss closes the window.
void frmMain::mnuKwed_Click()
{
    int quarterTold = 0;
    const auto progress = [this, &quarterTold](int percent) {
        ProgressBar1->setValue(percent);
        if (percent / 25 <= quarterTold)
            return;
        quarterTold = percent / 25;
        announcer->tellProgress(QStringLiteral("Preparing the keyword search, %1 percent.").arg(percent));
    };
    if (changeSet(QStringLiteral("The search was not made"),
                  [&] { return questionsets::searchKeywords(questionSet(), progress); })
        == SetChange::Empty)
        Unload();
}

} // namespace questionwindow
