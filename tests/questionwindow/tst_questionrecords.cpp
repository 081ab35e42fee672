/*
 * Exercises New, Save and Delete on the question window against the sample question bank in
 * table1, and what the window offers once a deletion empties a set. Each test gets a fresh
 * QuestionWindowFixture, edits stored rows directly with SQL where a case needs a particular bank,
 * opens and unlocks a chapter, then clicks the window's buttons. Message-box answers are queued on
 * fixture->boxes in the order the boxes appear, and each shown box is read back afterwards.
 * Results are checked twice: in the window's text boxes and in the rows stored in table1, read by
 * their database number (Call).
 */
#include "editing/EditStates.h"
#include "support/FileQuery.h"
#include "support/QuestionWindowFixture.h"
#include "support/SampleChapters.h"
#include "support/WriteProtection.h"

#include "contents/frmContents.h"
#include "platform/data/Quoting.h"
#include "questionwindow/frmMain.h"
#include "settings/Markers.h"

#include <QtTest>

using forms::form;
using questionwindow::frmMain;
using testsupport::executeSql;
using testsupport::heldForChange;
using testsupport::movesFree;
using testsupport::queryValue;
namespace sample = testsupport::sample;

namespace {

// The change is stored: the window moves freely and offers New and Delete again.
bool changeFinished(const frmMain& w)
{
    // All four conditions must hold; Save still enabled means the window still treats the question
    // as unsaved.
    return movesFree(w) && w.cmdNew->isEnabled() && w.cmdDelete->isEnabled() && !w.cmdSave->isEnabled();
}

} // namespace

// New, Save and Delete on the question window, and the first question a set
// that a deletion emptied is offered.
class tst_QuestionRecords : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::QuestionWindowFixture> fixture;

    QString db() const { return fixture->databasePath(); }
    // Takes the largest Call over the whole bank, not one chapter, which is what a new question's
    // number is measured against.
    int bankLargestCall() const { return fixture->storedNumber(QStringLiteral("SELECT MAX(Call) FROM table1")); }
    int questionsOf(const QString& chapter) const
    {
        // The title goes through data::sqlText so chapters with a quote in their name still form a
        // valid literal.
        return fixture->storedNumber(
            QStringLiteral("SELECT COUNT(*) FROM table1 WHERE Chapter = %1").arg(data::sqlText(chapter)));
    }
    // The stored question with this database number, as "chapter|qnum|level|picbox|question".
    QString storedQuestion(const QString& call) const
    {
        // Tests use an empty result to mean no question is stored under that Call.
        return queryValue(db(), QStringLiteral("SELECT Chapter || '|' || QNUM || '|' || FF || '|' || picbox || '|' || "
                                               "Question FROM table1 WHERE Call = %1")
                                    .arg(call))
            .toString();
    }

    // Opens the chapter, shows the window, then triggers Unlock so New, Save and Delete act on
    // records.
    frmMain& unlockedChapter(const QString& chapter)
    {
        auto& w = fixture->openChapter(chapter);
        w.Show();
        w.mnuUnlock->trigger();
        return w;
    }

private slots:
    // A fresh fixture per test keeps the SQL edits and deletions of one test out of the next.
    void init() { fixture = std::make_unique<testsupport::QuestionWindowFixture>(); }
    void cleanup() { fixture.reset(); }

    // The database number is one above the bank's largest, wherever in the
    // bank that is; the question number follows the chapter's last stored
    // question, not its largest.
    void newQuestionTakesFreshNumbers_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::newRow("Fire Hose") << sample::hose;
        // This title holds a quote, so every query built from it depends on the quoting.
        QTest::newRow("a title with a quote") << sample::captains;
    }
    void newQuestionTakesFreshNumbers()
    {
        QFETCH(QString, chapter);
        const QString title = data::sqlText(chapter);
        // Moves Call 90000 onto a Ladders question, so the bank's largest lies outside the chapter
        // under test; the expected new Call is then 90001.
        executeSql(db(), QStringLiteral("UPDATE table1 SET Call = 90000 WHERE ID = (SELECT MIN(ID) FROM table1 WHERE "
                                        "Chapter = %1)")
                             .arg(data::sqlText(sample::ladders)));
        // The chapter's first question gets QNUM 12 and its last gets 7; expecting 8 (7 + 1)
        // rather than 13 shows the number follows the last stored question.
        executeSql(db(), QStringLiteral("UPDATE table1 SET QNUM = '12' WHERE ID = (SELECT MIN(ID) FROM table1 WHERE "
                                        "Chapter = %1)")
                             .arg(title));
        executeSql(db(), QStringLiteral("UPDATE table1 SET QNUM = '7' WHERE ID = (SELECT MAX(ID) FROM table1 WHERE "
                                        "Chapter = %1)")
                             .arg(title));
        auto& w = unlockedChapter(chapter);
        const int before = questionsOf(chapter);

        w.cmdNew->click();
        QCOMPARE(w.txtCall->text(), QStringLiteral("90001"));
        QCOMPARE(w.txtNum->text(), QStringLiteral("8"));
        QCOMPARE(w.txtChapter->text(), chapter);
        QCOMPARE(w.txtLevel->text(), QStringLiteral("1"));
        QCOMPARE(w.txtPicBox->text(), QStringLiteral("New"));
        QCOMPARE(w.txtNew->text(), QStringLiteral("New"));
        QVERIFY(!w.txtAnswer->isHidden());
        QVERIFY(w.txtQuestion->text().isEmpty());
        QVERIFY(heldForChange(w));
        // New only fills the window; the row count moves only after Save.
        QCOMPARE(questionsOf(chapter), before); // stored only by Save

        const QString question = QStringLiteral("Which coupling is on the hydrant end?");
        w.txtQuestion->setText(question);
        w.txtA->setText(QStringLiteral("Female"));
        w.txtAnswer->setText(QStringLiteral("A"));
        w.cmdSave->click();
        // On failure the fixture's account of unexpected or unanswered boxes is printed.
        QVERIFY2(fixture->boxes.ok(), qPrintable(fixture->boxes.problems()));
        // Stored as "chapter|8|1|New|question": number 8 and level 1 from New's defaults, picbox
        // still "New".
        QCOMPARE(storedQuestion(QStringLiteral("90001")), chapter + QStringLiteral("|8|1|New|") + question);
        QCOMPARE(fixture->storedNumber(QStringLiteral("SELECT COUNT(*) FROM table1 WHERE Call = 90001")), 1);
        // The window shows the question it stored, free to move on.
        QCOMPARE(w.txtCall->text(), QStringLiteral("90001"));
        QCOMPARE(w.txtCount->text(), QString::number(before + 1));
        // txtMark holds the Call of the set's last question, which the saved one now is.
        QCOMPARE(w.txtMark->text(), QStringLiteral("90001")); // now the set's last question
        QCOMPARE(w.txtQuestion2->text(), question);
        QCOMPARE(w.txtAnswer2->text(), QStringLiteral("A"));
        QCOMPARE(w.txtNew->text(), QStringLiteral("Old"));
        QVERIFY(changeFinished(w));
    }

    // A set marker that names no chapter never becomes one: the question
    // joins the chapter of the question shown.
    void newQuestionJoinsTheShownChapter_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("whole bank") << "Snore";
        QTest::newRow("drill set") << "Sneeze";
        // The first two rows type the marker into txtQ before unlocking; this one unlocks by
        // double-clicking the Call box instead.
        QTest::newRow("unlocked by the database number") << "double click";
    }
    void newQuestionJoinsTheShownChapter()
    {
        QFETCH(QString, way);
        auto& w = fixture->openChapter(sample::ladders);
        w.Show();
        if (way == QLatin1String("double click")) {
            emit w.txtCall->dblClick();
        } else {
            w.txtQ->setText(way);
            w.mnuUnlock->trigger();
        }
        // The marker is read after unlocking, so the check below covers whatever txtQ holds when
        // New is clicked.
        const QString marker = w.txtQ->text();
        // Taken before New, so it is the Call the saved question should receive.
        const int next = bankLargestCall() + 1;
        w.cmdNew->click();
        QCOMPARE(w.txtChapter->text(), sample::ladders);
        w.txtQuestion->setText(QStringLiteral("How far from the wall is the foot of a ladder set?"));
        w.cmdSave->click();
        QVERIFY(storedQuestion(QString::number(next)).startsWith(sample::ladders + QLatin1Char('|')));
        // No stored row carries the marker as its chapter.
        QCOMPARE(fixture->storedNumber(
                     QStringLiteral("SELECT COUNT(*) FROM table1 WHERE Chapter = %1").arg(data::sqlText(marker))),
                 0);
    }

    void saveOfAChangedQuestionStaysOnIt()
    {
        auto& w = unlockedChapter(sample::hose);
        w.cmdNext->click();
        w.cmdNext->click();
        const QString call = w.txtCall->text();
        w.txtNotes->setText(QStringLiteral("Drain and roll after use."));
        // The notes are edited, LockStuff is called and then Save; the window must stay on the
        // same Call, store the text in Memo and show it in txtNotes2.
        w.LockStuff();
        w.cmdSave->click();
        QCOMPARE(w.txtCall->text(), call);
        QCOMPARE(queryValue(db(), QStringLiteral("SELECT Memo FROM table1 WHERE Call = %1").arg(call)).toString(),
                 QStringLiteral("Drain and roll after use."));
        QCOMPARE(w.txtNotes2->text(), QStringLiteral("Drain and roll after use."));
        QVERIFY(changeFinished(w));
        QVERIFY(fixture->boxes.ok());
    }

    // A bank that cannot be written: the user is told, and the question
    // stays as typed, still being changed, until a later Save stores it.
    void failedSaveIsToldAndKeepsTheQuestion()
    {
        auto& w = unlockedChapter(sample::hose);
        const QString call = QString::number(bankLargestCall() + 1);
        w.cmdNew->click();
        w.txtQuestion->setText(QStringLiteral("What is a hose bridge for?"));
        {
            // The bank's folder is write-protected only inside this block; the protection ends at
            // the closing brace, before the second Save.
            const testsupport::WriteProtection readOnly(fixture->folder.path());
            // OK is queued for the error box the failed Save shows.
            fixture->boxes.answer(forms::vbOK);
            w.cmdSave->click();
        }
        QVERIFY2(fixture->boxes.ok(), qPrintable(fixture->boxes.problems()));
        // value(0) gives an empty ShownBox if nothing was shown, so the text check fails instead
        // of reading out of range.
        const forms::ShownBox told = fixture->boxes.shown().value(0);
        QVERIFY2(told.text.startsWith(QStringLiteral("The question could not be saved.")), qPrintable(told.text));
        QCOMPARE(told.icon, int(forms::vbExclamation));
        // Nothing reached the bank, yet the window still holds the typed question as new.
        QVERIFY(storedQuestion(call).isEmpty());
        QVERIFY(heldForChange(w));
        QCOMPARE(w.txtNew->text(), QStringLiteral("New"));
        QCOMPARE(w.txtPicBox->text(), QStringLiteral("New"));
        QCOMPARE(w.txtQuestion->text(), QStringLiteral("What is a hose bridge for?"));

        // With the folder writable again, the same unsaved question is stored under the Call
        // worked out before New.
        w.cmdSave->click();
        QCOMPARE(storedQuestion(call), sample::hose + QStringLiteral("|") + w.txtNum->text()
                                           + QStringLiteral("|1|New|What is a hose bridge for?"));
        QCOMPARE(w.txtCall->text(), call);
        QVERIFY(changeFinished(w));
    }

    void deleteDeclinedKeepsTheQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(forms::vbNo);
        // No and Cancel must both leave the question and the window's position untouched.
        QTest::newRow("Cancel") << int(forms::vbCancel);
    }
    void deleteDeclinedKeepsTheQuestion()
    {
        QFETCH(int, answer);
        auto& w = unlockedChapter(sample::hose);
        const int before = questionsOf(sample::hose);
        const QString call = w.txtCall->text();
        fixture->boxes.answer(answer);
        w.cmdDelete->click();
        QVERIFY2(fixture->boxes.ok(), qPrintable(fixture->boxes.problems()));
        const forms::ShownBox asked = fixture->boxes.shown().value(0);
        QCOMPARE(asked.text, QStringLiteral("Do You Really Want To Delete This Question?"));
        QCOMPARE(asked.title, QStringLiteral("Brisolt"));
        // The confirmation offers Yes, No and Cancel, matching the two declining answers tested.
        QCOMPARE(asked.buttons, int(forms::vbYesNoCancel));
        QCOMPARE(questionsOf(sample::hose), before);
        QCOMPARE(w.txtCall->text(), call);
    }

    // A new question waits for Save, and the lock turned off and on again
    // offers Delete: it gives up the new question alone. The question shown
    // before New stays in the bank and comes back on screen; nothing is added.
    void deleteGivesUpAWaitingNewQuestionOnly()
    {
        auto& w = unlockedChapter(sample::hose);
        w.cmdNext->click();
        const QString call = w.txtCall->text();
        const QString shown = storedQuestion(call);
        const QString bank = QStringLiteral("SELECT COUNT(*) FROM table1");
        const int before = fixture->storedNumber(bank);
        w.cmdNew->click();
        w.txtQuestion->setText(QStringLiteral("Never saved?"));
        // Locking and unlocking again is what makes Delete available while the new question waits.
        w.mnuLock->trigger();
        w.mnuUnlock->trigger();
        QVERIFY(w.cmdDelete->isEnabled());
        fixture->boxes.answer(forms::vbYes);
        w.cmdDelete->click();
        QVERIFY2(fixture->boxes.ok(), qPrintable(fixture->boxes.problems()));
        // Only the confirmation is shown: giving up a new question brings no "No Records" offer.
        QCOMPARE(fixture->boxes.shown().size(), 1);
        // The question shown before New is unchanged in the bank and is back on screen.
        QCOMPARE(storedQuestion(call), shown);
        QCOMPARE(fixture->storedNumber(bank), before);
        QCOMPARE(w.txtCall->text(), call);
        QVERIFY(changeFinished(w));

        // Moving on stores nothing of the question given up.
        w.cmdNext->click();
        QCOMPARE(fixture->storedNumber(bank), before);
        // Moving on must not store the abandoned text.
        QCOMPARE(fixture->storedNumber(QStringLiteral("SELECT COUNT(*) FROM table1 WHERE Question = 'Never saved?'")), 0);
    }

    // The question before takes the deleted one's place; after the first,
    // the one that followed it. No "No Records" while questions remain.
    void deleteShowsANeighbour_data()
    {
        // Negative values count from the end: -1 is the last question, -2 the one before it.
        QTest::addColumn<int>("deleted"); // index in the set; -1 the last
        QTest::addColumn<int>("shown");   // index of the one shown after, in the set before
        QTest::newRow("first") << 0 << 1;
        QTest::newRow("third") << 2 << 1;
        // With five questions, "last" deletes index 4 and expects the old index 3; "third" deletes
        // index 2 and expects index 1; "first" deletes index 0 and expects old index 1.
        QTest::newRow("last") << -1 << -2;
    }
    void deleteShowsANeighbour()
    {
        QFETCH(int, deleted);
        QFETCH(int, shown);
        auto& w = unlockedChapter(sample::captains);
        const QStringList calls = fixture->callsOf(sample::captains);
        // At least four questions keep "third" and "last" distinct and leave a neighbour on each
        // side.
        QVERIFY(calls.size() >= 4);
        const int at = deleted < 0 ? calls.size() + deleted : deleted;
        testsupport::QuestionWindowFixture::moveTo(w, at);
        fixture->boxes.answer(forms::vbYes);
        w.cmdDelete->click();
        QVERIFY2(fixture->boxes.ok(), qPrintable(fixture->boxes.problems()));
        QCOMPARE(fixture->boxes.shown().size(), 1);
        QStringList left = calls;
        left.removeAt(at);
        QCOMPARE(fixture->callsOf(sample::captains), left);
        QCOMPARE(w.txtCall->text(), calls.at(shown < 0 ? calls.size() + shown : shown));
        QCOMPARE(w.txtCount->text(), QString::number(left.size()));
        // After deletion txtMark points at the remaining set's last Call.
        QCOMPARE(w.txtMark->text(), left.last());
    }

    // The chapter's last question deleted: a first one is offered, in the
    // same chapter, and stored by Save.
    void emptiedChapterOffersAFirstQuestion()
    {
        const QString solo = QStringLiteral("Officer's Solo Drill");
        // Moves Fire Hose's last question into a chapter of its own, so that chapter holds exactly
        // one question; the apostrophe in its name tests quoting again.
        executeSql(db(), QStringLiteral("UPDATE table1 SET Chapter = %1 WHERE ID = (SELECT MAX(ID) FROM table1 WHERE "
                                        "Chapter = %2)")
                             .arg(data::sqlText(solo), data::sqlText(sample::hose)));
        auto& w = unlockedChapter(solo);
        const QString call = QString::number(bankLargestCall() + 1);
        // The first Yes confirms the deletion, the second accepts the "No Records, Add Some?"
        // offer, which is the second shown box.
        fixture->boxes.answer(forms::vbYes).answer(forms::vbYes);
        w.cmdDelete->click();
        QVERIFY2(fixture->boxes.ok(), qPrintable(fixture->boxes.problems()));
        const forms::ShownBox offer = fixture->boxes.shown().value(1);
        QCOMPARE(offer.text, QStringLiteral("No Records, Add Some?"));
        QCOMPARE(offer.title, QStringLiteral("Brisolt Speaks"));
        QCOMPARE(offer.buttons, int(forms::vbYesNoCancel));
        QCOMPARE(w.txtChapter->text(), solo);
        // The offered question starts numbering at 1 in the emptied chapter and takes the next
        // Call in the bank.
        QCOMPARE(w.txtNum->text(), QStringLiteral("1"));
        QCOMPARE(w.txtCall->text(), call);
        QVERIFY(heldForChange(w));
        QVERIFY(w.mnuLock->enabled() && !w.mnuUnlock->enabled());
        // Every field needed to type a question must be open for editing.
        for (forms::TextBox* box : {w.txtQuestion, w.txtAnswer, w.txtCall, w.txtA, w.txtB, w.txtC, w.txtD, w.txtNum})
            QVERIFY(!box->locked());

        w.txtQuestion->setText(QStringLiteral("Who leads the drill?"));
        w.cmdSave->click();
        // Stored as "solo|1|1|New|question", so Save keeps the emptied chapter's name.
        QCOMPARE(storedQuestion(call), solo + QStringLiteral("|1|1|New|Who leads the drill?"));
        QCOMPARE(w.txtCall->text(), call);
        QVERIFY(changeFinished(w));
    }

    void emptiedChapterDeclinedClosesTheWindow()
    {
        const QString solo = QStringLiteral("Solo Drill");
        executeSql(db(), QStringLiteral("UPDATE table1 SET Chapter = %1 WHERE ID = (SELECT MAX(ID) FROM table1 WHERE "
                                        "Chapter = %2)")
                             .arg(data::sqlText(solo), data::sqlText(sample::hose)));
        unlockedChapter(solo);
        const int bank = fixture->storedNumber(QStringLiteral("SELECT COUNT(*) FROM table1"));
        // Yes confirms the deletion and No declines the offer, which unloads the window.
        fixture->boxes.answer(forms::vbYes).answer(forms::vbNo);
        // The window is fetched through form<frmMain>() since the reference from unlockedChapter
        // was not kept.
        form<frmMain>().cmdDelete->click();
        QVERIFY2(fixture->boxes.ok(), qPrintable(fixture->boxes.problems()));
        QVERIFY(!fixture->app.isLoaded<frmMain>());
        // The deleted row is gone and nothing was added in its place.
        QCOMPARE(fixture->storedNumber(QStringLiteral("SELECT COUNT(*) FROM table1")), bank - 1);
    }

    // Questions are only added within a chapter: an emptied whole bank is
    // refused and stays empty.
    void emptiedWholeBankIsRefused()
    {
        // Leaves only the row with the smallest ID, so one deletion empties the bank.
        executeSql(db(), QStringLiteral("DELETE FROM table1 WHERE ID <> (SELECT MIN(ID) FROM table1)"));
        auto& w = fixture->openCountedSet(QStringLiteral("table1 "));
        // The whole-bank marker makes the window view every chapter at once.
        w.txtQ->setText(markers::wholeBank);
        w.Show();
        w.mnuUnlock->trigger();
        // Two Yes answers for the boxes before the refusal, then OK for the refusal itself, the
        // third box shown.
        fixture->boxes.answer(forms::vbYes).answer(forms::vbYes).answer(forms::vbOK);
        w.cmdDelete->click();
        QVERIFY2(fixture->boxes.ok(), qPrintable(fixture->boxes.problems()));
        const forms::ShownBox refusal = fixture->boxes.shown().value(2);
        QCOMPARE(refusal.text, QStringLiteral("Can Not Unlock Database When Viewing In All Calls Mode. Please Edit "
                                              "Database Under Each Individual Chapter Type, Okay?"));
        QCOMPARE(refusal.title, QStringLiteral("Brisolt Quizforge 97"));
        // No record is left being edited or added after the refusal.
        QCOMPARE(w.Data1->recordset().editMode(), int(data::Recordset::EditNone));
        QCOMPARE(fixture->storedNumber(QStringLiteral("SELECT COUNT(*) FROM table1")), 0);
    }

    // Coming back from another window finds the question left, and a new
    // question still open.
    void returningWindowKeepsItsQuestion()
    {
        auto& w = unlockedChapter(sample::hose);
        w.cmdNext->click();
        w.cmdNext->click();
        const QString call = w.txtCall->text();
        // Showing the contents window and then this window again must not move it off its question
        // or alter txtMark.
        form<contents::frmContents>().Show();
        w.Show();
        QCOMPARE(w.txtCall->text(), call);
        QCOMPARE(w.txtMark->text(), fixture->callsOf(sample::hose).last());

        const QString next = QString::number(bankLargestCall() + 1);
        w.cmdNew->click();
        w.txtQuestion->setText(QStringLiteral("What does a hose jacket stop?"));
        form<contents::frmContents>().Show();
        // The unsaved new question survives the round trip and is still stored by the later Save.
        w.Show();
        QCOMPARE(w.txtQuestion->text(), QStringLiteral("What does a hose jacket stop?"));
        QVERIFY(heldForChange(w));
        w.cmdSave->click();
        QVERIFY(storedQuestion(next).endsWith(QStringLiteral("|What does a hose jacket stop?")));
        QVERIFY(fixture->boxes.ok());
    }
};

// QTEST_MAIN supplies main(), which runs every private slot in the order they are declared.
QTEST_MAIN(tst_QuestionRecords)
#include "tst_questionrecords.moc"
