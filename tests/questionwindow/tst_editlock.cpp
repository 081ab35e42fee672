/*
 * Tests the question window's edit lock and the hold a waiting edit puts on the window. lockView
 * reads the lock-related controls of a shown frmMain into a LockView, and verifyLocked and
 * verifyUnlocked check a full set of locked, enabled and visible states against it. Each test gets
 * a fresh QuestionWindowFixture from init, which cleanup drops, and opens the hose sample chapter
 * through shownChapter. The test then drives the window the way a user would: menu items, toolbar
 * keys, a double click on the call box, or typed keys. Message boxes are answered through
 * fixture->boxes before the step that raises them, and stored rows are read back from the database
 * file to show what was or was not written.
 */
#include "editing/EditStates.h"
#include "support/FileQuery.h"
#include "support/OtherProgramStoring.h"
#include "support/QuestionWindowFixture.h"
#include "support/SampleChapters.h"

#include "contents/frmContents.h"
#include "editing/frmBank.h"
#include "platform/forms/ListBox.h"
#include "questionsets/frmSelect.h"
#include "questionwindow/frmMain.h"
#include "settings/Markers.h"

#include <QtTest>

#include <functional>
#include <optional>

using contents::frmContents;
using forms::form;
using questionwindow::frmMain;
using testsupport::heldForChange;
using testsupport::movesFree;
namespace sample = testsupport::sample;

namespace {

// What the lock and the edit-pending state show, read from the window.
struct LockView {
    bool unlocked;        // "Lock Questions" enabled
    bool boxesOpen;       // the ten edit boxes take typing
    bool recordButtons;   // Save, New, Delete all enabled
    bool formatKeys;      // the six format keys enabled
    bool unlockingKeyShown; // the toolbar key keyed "Lock"
};

// Folds the ten edit boxes into one flag, which is true only when none of them is locked. It folds
// the six format keys into one flag, true only when all are enabled, and Save, New and Delete into
// one flag the same way. The level box is not among the ten, so callers check its lock separately.
LockView lockView(const frmMain& w)
{
    // The flag starts true, so the fold can only turn it false. Once a locked box makes it false,
    // the && keeps it false.
    bool open = true;
    for (const forms::TextBox* box : {w.txtChapter, w.txtQuestion, w.txtAnswer, w.txtCall, w.txtA, w.txtB, w.txtC,
                                      w.txtD, w.txtNotes, w.txtNum})
        open = open && !box->locked();
    bool format = true;
    for (const char* key : {"Bold", "Italic", "Underline", "Align Left", "Center", "Align Right"})
        format = format && w.tbToolBar->button(QString::fromLatin1(key))->enabled();
    return {w.mnuLock->enabled(), open,
            w.cmdSave->isEnabled() && w.cmdNew->isEnabled() && w.cmdDelete->isEnabled(), format,
            w.tbToolBar->button(QStringLiteral("Lock"))->visible()};
}

// Checks each box and each key on its own, rather than through the folded flags, so a failure
// names the box that is still open. While locked, the toolbar shows the key keyed "Lock", which
// unlocks, and hides the one keyed "Unlock".
void verifyLocked(const frmMain& w)
{
    const LockView view = lockView(w);
    QVERIFY(!view.unlocked);
    QVERIFY(w.mnuUnlock->enabled());
    for (const forms::TextBox* box : {w.txtChapter, w.txtQuestion, w.txtAnswer, w.txtCall, w.txtA, w.txtB, w.txtC,
                                      w.txtD, w.txtNotes, w.txtNum})
        QVERIFY2(box->locked(), qPrintable(box->objectName()));
    // All three record buttons must be disabled, not just one of them.
    QVERIFY(!w.cmdSave->isEnabled() && !w.cmdNew->isEnabled() && !w.cmdDelete->isEnabled());
    for (const char* key : {"Bold", "Italic", "Underline", "Align Left", "Center", "Align Right"})
        QVERIFY(!w.tbToolBar->button(QString::fromLatin1(key))->enabled());
    QVERIFY(view.unlockingKeyShown);
    QVERIFY(!w.tbToolBar->button(QStringLiteral("Unlock"))->visible());
    QVERIFY(w.txtLevel->locked());
}

// Relies on lockView's folded flags, so a failure tells which group of controls was wrong but not
// which single box. This is the mirror of verifyLocked: the Unlock menu item is disabled and the
// toolbar key keyed "Unlock" is shown.
void verifyUnlocked(const frmMain& w)
{
    const LockView view = lockView(w);
    QVERIFY(view.unlocked);
    QVERIFY(!w.mnuUnlock->enabled());
    QVERIFY(view.boxesOpen);
    QVERIFY(view.recordButtons);
    QVERIFY(view.formatKeys);
    QVERIFY(!view.unlockingKeyShown);
    QVERIFY(w.tbToolBar->button(QStringLiteral("Unlock"))->visible());
    QVERIFY(w.txtLevel->locked()); // the lock never opens the level
}

} // namespace

// The edit lock of the question window and the edit-pending state that
// holds the window while a record is being changed.
class tst_EditLock : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::QuestionWindowFixture> fixture;

    // The returned reference comes from the fixture, which cleanup resets, so a test uses it only
    // within itself.
    frmMain& shownChapter()
    {
        auto& w = fixture->openChapter(sample::hose);
        w.Show();
        return w;
    }

    // The three ways to unlock and the two to lock, as the user takes them.
    static void unlockBy(frmMain& w, const QString& way)
    {
        // Any way other than "menu" or "toolbar" falls to a double click on the call box. The data
        // rows pass "number" for this.
        if (way == QLatin1String("menu"))
            w.mnuUnlock->trigger();
        else if (way == QLatin1String("toolbar"))
            w.tbToolBar->button(QStringLiteral("Lock"))->click();
        else
            emit w.txtCall->dblClick();
    }
    // Any way but "menu" clicks the toolbar key keyed "Unlock", which locks the window.
    static void lockBy(frmMain& w, const QString& way)
    {
        if (way == QLatin1String("menu"))
            w.mnuLock->trigger();
        else
            w.tbToolBar->button(QStringLiteral("Unlock"))->click();
    }

private slots:
    // A new fixture is made for each test function and each data row, so no lock or pending edit
    // carries over between them.
    void init() { fixture = std::make_unique<testsupport::QuestionWindowFixture>(); }
    void cleanup() { fixture.reset(); }

    void startsLocked()
    {
        auto& w = shownChapter();
        verifyLocked(w);
        QVERIFY(movesFree(w));
    }

    void unlockAndLockAgain_data()
    {
        QTest::addColumn<QString>("unlockWay");
        QTest::addColumn<QString>("lockWay");
        QTest::newRow("menu, menu") << "menu" << "menu";
        QTest::newRow("toolbar, toolbar") << "toolbar" << "toolbar";
        QTest::newRow("database number, menu") << "number" << "menu";
        QTest::newRow("menu, toolbar") << "menu" << "toolbar";
    }
    void unlockAndLockAgain()
    {
        QFETCH(QString, unlockWay);
        QFETCH(QString, lockWay);
        auto& w = shownChapter();
        // Unlocking twice in a row checks that unlocking a window that is already unlocked keeps
        // the same state and the same status text.
        for (int times = 0; times < 2; ++times) {
            unlockBy(w, unlockWay);
            verifyUnlocked(w);
            QCOMPARE(w.Status->panel(markers::chapterPanel)->text(), QStringLiteral("Questions Unlocked"));
        }
        QVERIFY(movesFree(w)); // unlocking alone changes no record
        lockBy(w, lockWay);
        // Locks a second time through the menu after the chosen way, so locking a window that is
        // already locked must also leave it in the locked state.
        lockBy(w, QStringLiteral("menu"));
        verifyLocked(w);
        QCOMPARE(w.Status->panel(markers::chapterPanel)->text(), QStringLiteral("Questions Locked"));
        QVERIFY(fixture->boxes.ok());
    }

    // Typing is a change only where the box takes it.
    void typingHoldsTheWindowUntilSave()
    {
        auto& w = shownChapter();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QString question = w.txtQuestion->text();
        w.txtQuestion->setFocus();
        // While locked, the key reaches the box but changes nothing and holds nothing.
        QTest::keyClick(w.txtQuestion->editor(), Qt::Key_X);
        QCOMPARE(w.txtQuestion->text(), question);
        QVERIFY(movesFree(w));

        w.mnuUnlock->trigger();
        // Ctrl+End puts the caret at the end of the text, so the typed x is appended and the text
        // becomes question + "x".
        QTest::keyClick(w.txtQuestion->editor(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(w.txtQuestion->editor(), Qt::Key_X);
        QCOMPARE(w.txtQuestion->text(), question + QLatin1Char('x'));
        QVERIFY(heldForChange(w));
        // While a change waits, the toolbar key that locks is disabled.
        QVERIFY(!w.tbToolBar->button(QStringLiteral("Unlock"))->enabled());

        w.cmdSave->click();
        QVERIFY(movesFree(w));
        // Save releases the hold: New and Delete come back, Save turns off, and the lock key is
        // enabled again.
        QVERIFY(w.cmdNew->isEnabled() && w.cmdDelete->isEnabled() && !w.cmdSave->isEnabled());
        QVERIFY(w.tbToolBar->button(QStringLiteral("Unlock"))->enabled());
        QVERIFY(fixture->boxes.ok());
    }

    // Locking in the middle of a change keeps the window held: the change
    // waits for the user to unlock and save it.
    void lockingDuringAChangeKeepsTheWindowHeld()
    {
        auto& w = shownChapter();
        w.mnuUnlock->trigger();
        // After LockStuff the toolbar's Unlock key is disabled, just as during a typed change,
        // while the Lock menu item still works.
        w.LockStuff();
        QVERIFY(!w.tbToolBar->button(QStringLiteral("Unlock"))->enabled());
        // Clicking the disabled key must do nothing; the Lock menu item being still enabled on the
        // next line shows this.
        w.tbToolBar->button(QStringLiteral("Unlock"))->click(); // disabled: nothing
        QVERIFY(w.mnuLock->enabled());
        w.mnuLock->trigger();
        // Locking through the menu greys out Save, yet Next and Exit stay disabled: the window
        // remains held until it is unlocked and saved.
        QVERIFY(!w.mnuLock->enabled());
        QVERIFY(!w.cmdSave->isEnabled());
        QVERIFY(!w.cmdNext->isEnabled() && !w.cmdExit->isEnabled());
        w.mnuUnlock->trigger();
        w.cmdSave->click();
        QVERIFY(movesFree(w));
    }

    // Only Save stores an edit. While one waits, each step that would leave
    // the question shown or read the set again is refused before it asks
    // anything, in the words every refused step uses, whether another
    // program holds the bank or not; the window stays on the question with
    // the edit as typed, and Save stores it, or the end drops it as it drops
    // every unsaved edit.
    void anEditWaitingIsStoredBySaveAlone_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("saved");
        const std::pair<const char*, const char*> steps[] = {
            {"Randomize Questions", "The questions were not put in a random order: "},
            {"Display Level 1 Questions Only", "The level 1 questions were not shown: "},
            {"Re-Number Chapter Numbers", "The questions were not renumbered: "},
            {"Re-Label Chapter Title", "The chapter title was not changed: "},
            {"Save This Session", "The session was not saved: "},
            {"a chapter button of the Table Of Contents", "Ventilation was not opened: "},
            {"Create Test", "The test was not created: "},
            {"Transport Question", "The question was not transported into "},
            {"Spell Check", "The spelling was not checked: "},
            {"locked again, Randomize Questions", "The questions were not put in a random order: "},
        };
        // Each of the ten steps runs once with the bank free and once with it held, giving twenty
        // rows, none of which saves. The extra row below, Randomize then Save, makes twenty-one.
        for (const bool held : {false, true}) {
            for (const auto& [step, told] : steps)
                QTest::addRow("%s, %s", step, held ? "bank held" : "bank free") << step << told << held << false;
        }
        QTest::newRow("Randomize Questions, then Save")
            << "Randomize Questions" << "The questions were not put in a random order: " << false << true;
    }
    void anEditWaitingIsStoredBySaveAlone()
    {
        QFETCH(QString, step);
        QFETCH(QString, told);
        QFETCH(bool, held);
        QFETCH(bool, saved);
        // Test bank 1 opens its chapters once the speech components are in.
        testsupport::executeSql(fixture->databasePath(), "UPDATE Table13 SET AgentInstall='Yes'");
        auto& w = shownChapter();
        const QString question = QStringLiteral("SELECT Question FROM table1 WHERE Call = %1");
        const QString call = w.txtCall->text();
        // The stored text is read before typing, so the end of the test can tell whether the bank
        // still holds it unchanged.
        const QString stored = testsupport::queryValue(fixture->databasePath(), question.arg(call)).toString();
        w.mnuUnlock->trigger();
        w.txtQuestion->setFocus();
        QTest::keyClick(w.txtQuestion->editor(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(w.txtQuestion->editor(), QStringLiteral("xyz"));
        const QString typed = w.txtQuestion->text();
        QCOMPARE(typed, stored + QStringLiteral("xyz"));
        // The "locked again" row locks the window after typing. The refusal must then come with
        // Save disabled as well.
        const bool lockedAgain = step.startsWith(QLatin1String("locked again"));
        if (lockedAgain)
            w.mnuLock->trigger();
        // Snapshot of every row's call, number, chapter and question in rowid order. Comparing it
        // after the step shows that the refused step wrote nothing, including any reorder or
        // renumbering.
        const QStringList tables = testsupport::queryColumn(
            fixture->databasePath(), QStringLiteral("SELECT Call || '|' || QNUM || '|' || Chapter || '|' || Question "
                                                    "FROM table1 ORDER BY rowid"));
        // The window's open source is kept so the test can show the set was not read again.
        const QString set = w.Data1->openSource();

        // When the bank is held, the other program's hold lasts through the step. It is reset
        // before the bank is read back, so the comparison sees the file as stored.
        std::optional<testsupport::OtherProgramStoring> other;
        if (held)
            other.emplace(fixture->databasePath());
        // Maps each row name to its action. steps.value on a name that is missing returns an empty
        // std::function, and calling that throws, so every data row's step must appear here.
        const QHash<QString, std::function<void()>> steps{
            {QStringLiteral("Randomize Questions"), [&] { w.mnuRand->trigger(); }},
            {QStringLiteral("locked again, Randomize Questions"), [&] { w.mnuRand->trigger(); }},
            {QStringLiteral("Display Level 1 Questions Only"), [&] { w.mnuFF1->trigger(); }},
            {QStringLiteral("Re-Number Chapter Numbers"), [&] { w.mnuReNumChap_Click(); }},
            {QStringLiteral("Re-Label Chapter Title"), [&] { w.mnuRelabel_Click(); }},
            {QStringLiteral("Save This Session"), [&] { w.mnuSaveThisSession_Click(); }},
            {QStringLiteral("a chapter button of the Table Of Contents"),
             [&] {
                 auto& contents = form<frmContents>();
                 contents.Show();
                 // Scans chapter buttons 1 to 20 and clicks the one captioned Ventilation, the
                 // chapter named in the expected refusal.
                 for (int n = 1; n <= 20; ++n) {
                     if (contents.cmd(n)->caption() == QLatin1String("Ventilation"))
                         QTest::mouseClick(contents.cmd(n), Qt::LeftButton);
                 }
             }},
            {QStringLiteral("Create Test"),
             [&] {
                 auto& select = form<questionsets::frmSelect>();
                 select.List2->addItem(QStringLiteral("Ventilation"));
                 select.txtNum->setText(QStringLiteral("5"));
                 select.cmdCreate_Click();
             }},
            {QStringLiteral("Transport Question"),
             [&] {
                 w.cmdAdd_Click();
                 auto& hub = form<editing::frmBank>();
                 // Picks list entry 1 in the bank form and then presses Command1 to transport the
                 // question. The expected refusal starts "The question was not transported into".
                 hub.List1->setListIndex(1);
                 hub.List1_Click();
                 hub.Command1_Click();
             }},
            {QStringLiteral("Spell Check"), [&] { w.tbToolBar_ButtonClick(QStringLiteral("Spell Check")); }},
        };
        // The OK answer is queued before the step, so the message box the step raises returns at
        // once.
        fixture->boxes.answer(forms::vbOK);
        steps.value(step)();

        // Exactly one box appears: the refusal is the only thing asked, and nothing is asked
        // before it.
        QCOMPARE(fixture->boxes.shown().size(), 1);
        const QString box = fixture->boxes.shown().first().text;
        QVERIFY2(box.startsWith(told) && box.contains(QStringLiteral("The question shown has a change waiting for Save.")),
                 qPrintable(box));
        QCOMPARE(w.txtCall->text(), call);
        QCOMPARE(w.txtQuestion->text(), typed);
        QCOMPARE(w.Data1->openSource(), set);
        QVERIFY(!w.cmdNext->isEnabled() && !w.cmdExit->isEnabled());
        // Save stays available unless the window was locked again, in which case it must be
        // unlocked first.
        QCOMPARE(w.cmdSave->isEnabled(), !lockedAgain);
        other.reset();
        QCOMPARE(testsupport::queryColumn(fixture->databasePath(),
                                          QStringLiteral("SELECT Call || '|' || QNUM || '|' || Chapter || '|' || "
                                                         "Question FROM table1 ORDER BY rowid")),
                 tables);

        // Only the "then Save" row stores the edit. The other rows end the program and find the
        // stored text as it was, showing that ending drops the unsaved edit.
        if (saved) {
            w.cmdSave->click();
            QCOMPARE(testsupport::queryValue(fixture->databasePath(), question.arg(call)).toString(), typed);
            QVERIFY(movesFree(w));
        } else {
            fixture->app.end();
            QCOMPARE(testsupport::queryValue(fixture->databasePath(), question.arg(call)).toString(), stored);
        }
        fixture->verifyNoBoxes();
    }

    // The whole bank: the toolbar refuses, the menu and the database
    // number's double click unlock, and the double click leaves its marker
    // until the window is activated again.
    void wholeBankRefusesOnlyTheToolbar()
    {
        // Opens all of table1 and sets the contents key, route and question markers to the
        // whole-bank values, so the window treats this as the whole test.
        auto& w = fixture->openCountedSet(QStringLiteral("table1 "));
        w.Show();
        form<frmContents>().txtK->setText(markers::wholeBank);
        w.txtContentsRoute->setText(markers::mainContentsRoute);
        w.txtQ->setText(markers::wholeBank);

        fixture->boxes.answer(forms::vbOK);
        // The toolbar's Lock key refuses with a critical box titled "Brisolt Speaks" and leaves
        // every control locked.
        w.tbToolBar->button(QStringLiteral("Lock"))->click();
        QVERIFY(fixture->boxes.ok());
        const forms::ShownBox refusal = fixture->boxes.shown().value(0);
        QCOMPARE(refusal.text, QStringLiteral("Sorry, you can not unlock questions whicle taking the entire test.  Go "
                                              "to the Table Of Contents Window and select a specific chapter in order "
                                              "to unlock the questions."));
        QCOMPARE(refusal.title, QStringLiteral("Brisolt Speaks"));
        QCOMPARE(refusal.icon, int(forms::vbCritical));
        verifyLocked(w);

        // The menu still unlocks, and txtQ keeps the whole-bank marker.
        w.mnuUnlock->trigger();
        verifyUnlocked(w);
        QCOMPARE(w.txtQ->text(), markers::wholeBank);
        w.mnuLock->trigger();

        // The double click also unlocks but sets txtQ to "Unlock". Showing the contents window and
        // then this window again puts the whole-bank marker back.
        emit w.txtCall->dblClick();
        verifyUnlocked(w);
        QCOMPARE(w.txtQ->text(), QStringLiteral("Unlock"));
        form<frmContents>().Show();
        w.Show();
        QCOMPARE(w.txtQ->text(), markers::wholeBank);
    }
};

QTEST_MAIN(tst_EditLock)
#include "tst_editlock.moc"
