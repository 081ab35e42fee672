#include "support/FileQuery.h"
#include "support/OtherProgramStoring.h"
#include "support/QuestionWindowFixture.h"

#include "editing/frmBank.h"
#include "platform/data/Connection.h"
#include "platform/forms/App.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Panel.h"
#include "questionwindow/frmMain.h"
#include "settings/Markers.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <sqlite3.h>

using questionwindow::frmMain;
using testsupport::OtherProgramStoring;
using testsupport::queryValue;

// A store the question bank refuses while the candidate moves through the
// questions: told once, with the error's number and text; the window moves on
// without freezing, and the marks are kept until the bank takes them again.
class tst_RefusedStores : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::QuestionWindowFixture> fixture;

    QString snoopOf(const QString& call) const
    {
        return queryValue(fixture->databasePath(), QStringLiteral("SELECT Snoop FROM table1 WHERE Call = %1").arg(call))
            .toString();
    }

    // The pick the candidate made on the question on screen, then "Next".
    void pickAndMoveOn(frmMain& w, const QString& letter)
    {
        w.txtSnoop->setText(letter);
        w.cmdNext_Click();
    }

    // The one box shown so far told of the failure with these buttons and error.
    void verifyToldOnce(int buttons, const QString& error) const
    {
        QCOMPARE(fixture->boxes.shown().size(), 1);
        const forms::ShownBox& box = fixture->boxes.shown().first();
        QCOMPARE(box.title, QStringLiteral("Brisolt Software"));
        QCOMPARE(box.buttons, buttons);
        QCOMPARE(box.icon, int(forms::vbExclamation));
        QVERIFY2(box.text.contains(error), qPrintable(box.text));
    }

private slots:
    void init() { fixture = std::make_unique<testsupport::QuestionWindowFixture>(); }
    void cleanup() { fixture.reset(); }

    void bankInUseIsToldOnceAndThePicksAreKept()
    {
        const QStringList calls = fixture->callsOf(QStringLiteral("Fire Behavior"));
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        auto other = std::make_unique<OtherProgramStoring>(fixture->databasePath());

        fixture->boxes.answer(forms::vbCancel);
        QElapsedTimer waited;
        waited.start();
        pickAndMoveOn(w, QStringLiteral("C"));
        QVERIFY2(waited.elapsed() < 1500, qPrintable(QString("the window froze for %1 ms").arg(waited.elapsed())));
        QCOMPARE(w.txtCall->text(), calls.at(1));
        verifyToldOnce(forms::vbRetryCancel, QStringLiteral("Error 3260: Could not update; currently locked."));
        QVERIFY(fixture->boxes.shown().first().text.contains(QStringLiteral("in use by another program")));

        // Still refused: the candidate is not told again.
        pickAndMoveOn(w, QStringLiteral("D"));
        QCOMPARE(w.txtCall->text(), calls.at(2));
        QCOMPARE(fixture->boxes.shown().size(), 1);
        QCOMPARE(snoopOf(calls.at(0)), QString());

        // Back on a kept question, its pick shows.
        w.cmdFirst_Click();
        QCOMPARE(w.txtSnoop->text(), QStringLiteral("C"));

        other->done();
        w.cmdNext_Click();
        QCOMPARE(snoopOf(calls.at(0)), QStringLiteral("C"));
        QCOMPARE(snoopOf(calls.at(1)), QStringLiteral("D"));
        fixture->verifyNoBoxes();
    }

    // Another program renames a new file over the bank while the candidate
    // works: the picks kept under an earlier hold and the one made now can
    // reach no file the program read, and are not promised for later. The
    // candidate is told once that they are given up and why, moves on, and
    // the file now in place is not written.
    void aBankReplacedUnderTheProgramIsToldAsSuch()
    {
        const QStringList calls = fixture->callsOf(QStringLiteral("Fire Behavior"));
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        {
            OtherProgramStoring other(fixture->databasePath());
            fixture->boxes.answer(forms::vbCancel);
            pickAndMoveOn(w, QStringLiteral("B"));
        }
        const QString path = fixture->databasePath();
        QVERIFY(QFile::copy(path, path + ".new"));
        QVERIFY(QFile::rename(path, path + ".old") && QFile::rename(path + ".new", path));

        fixture->boxes.answer(forms::vbOK);
        pickAndMoveOn(w, QStringLiteral("C"));
        QCOMPARE(w.txtCall->text(), calls.at(2));
        QCOMPARE(fixture->boxes.shown().size(), 2);
        const forms::ShownBox& box = fixture->boxes.shown().last();
        QCOMPARE(box.buttons, int(forms::vbOKOnly));
        QVERIFY2(box.text.contains(QStringLiteral("given up"))
                     && box.text.contains(QStringLiteral("replaced or removed by another program"))
                     && !box.text.contains(QStringLiteral("later")) && !box.text.contains(QStringLiteral("read-only")),
                 qPrintable(box.text));

        // A later pick meets the same file in the same run of failures: it
        // is given up without another box, and nothing is left for the end.
        pickAndMoveOn(w, QStringLiteral("D"));
        QCOMPARE(fixture->boxes.shown().size(), 2);
        QCOMPARE(snoopOf(calls.at(0)), QString());
        QCOMPARE(snoopOf(calls.at(1)), QString());
        fixture->verifyNoBoxes();
    }

    // A question that could not be read while another program wrote the
    // bank is no deleted question: once the bank is free, Save stores the
    // edit, and the pick kept from the question before is stored as promised.
    void anEditOfAQuestionUnreadableUnderALockIsSavedOnceFree()
    {
        const QStringList calls = fixture->callsOf(QStringLiteral("Fire Behavior"));
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        // A store of the chapter's first pick: what was read before it is read again.
        pickAndMoveOn(w, QStringLiteral("B"));
        w.mnuUnlock_Click();
        auto other = std::make_unique<OtherProgramStoring>(fixture->databasePath(), OtherProgramStoring::Holds::Write);
        fixture->boxes.answer(forms::vbCancel).answer(forms::vbOK);
        pickAndMoveOn(w, QStringLiteral("C"));
        QCOMPARE(fixture->boxes.shown().size(), 2);
        QVERIFY2(fixture->boxes.shown().at(1).text.contains(QStringLiteral("cannot be shown yet")),
                 qPrintable(fixture->boxes.shown().at(1).text));
        // Nothing of the question before is left on screen to be saved into this one.
        QCOMPARE(w.txtQuestion->text(), QString());

        w.txtQuestion->setText(QStringLiteral("Reworded while the bank was held"));
        fixture->boxes.answer(forms::vbOK);
        w.cmdSave_Click();
        QCOMPARE(fixture->boxes.shown().size(), 3);
        QVERIFY2(fixture->boxes.shown().last().text.contains(QStringLiteral("The question could not be saved.")),
                 qPrintable(fixture->boxes.shown().last().text));

        other->done();
        w.cmdSave_Click();
        QCOMPARE(fixture->boxes.shown().size(), 3);
        const QString question = QStringLiteral("SELECT Question FROM table1 WHERE Call = %1");
        QCOMPARE(queryValue(fixture->databasePath(), question.arg(calls.at(2))).toString(),
                 QStringLiteral("Reworded while the bank was held"));
        QCOMPARE(w.txtCall->text(), calls.at(2));
        QVERIFY(queryValue(fixture->databasePath(), question.arg(calls.at(1))).toString() != w.txtQuestion->text());
        w.cmdNext_Click();
        QCOMPARE(snoopOf(calls.at(0)), QStringLiteral("B"));
        QCOMPARE(snoopOf(calls.at(1)), QStringLiteral("C"));
        fixture->verifyNoBoxes();
    }

    // A step that would change the set, refused because another program
    // writes the bank, says what was not done and why, and leaves the window
    // on the set it had, whole: once the bank is free, Next goes on in it.
    void aSetStepRefusedLeavesTheSetWhole_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("why");
        const QString readRefused = QStringLiteral("in use by another program");
        QTest::newRow("Display Level 1 Questions Only")
            << "mnuFF1" << "The level 1 questions were not shown: " << readRefused;
        // Its one store is refused before anything of the bank is read, and
        // is told in the same words.
        QTest::newRow("Clear Elephant Mode Memory")
            << "mnuMemory" << "The drill memory was not cleared: " << readRefused;
        QTest::newRow("Load Last Saved Session")
            << "mnuLastSession" << "The last saved session was not loaded: " << readRefused;
        QTest::newRow("Randomize Questions")
            << "mnuRand" << "The questions were not put in a random order: " << readRefused;
        QTest::newRow("Review Drill Set") << "mnuElephant1" << "The drill set was not shown: " << readRefused;
    }
    void aSetStepRefusedLeavesTheSetWhole()
    {
        QFETCH(QString, step);
        QFETCH(QString, told);
        QFETCH(QString, why);
        const QStringList calls = fixture->callsOf(QStringLiteral("Fire Behavior"));
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        // The menus that take turns with the set shown, and the window itself, stay too.
        const auto look = [&w] {
            return QStringList{w.Data1->recordSource(),
                               w.txtCount->text(),
                               w.txtMark->text(),
                               w.txtQ->text(),
                               w.txtRoute->text(),
                               w.txtCall->text(),
                               w.Status->panel(1)->text(),
                               QString::number(w.mnuRand->enabled()),
                               QString::number(w.mnuOrder->enabled()),
                               QString::number(forms::App::current().isLoaded<frmMain>())};
        };
        const QStringList before = look();
        {
            OtherProgramStoring other(fixture->databasePath(), OtherProgramStoring::Holds::Write);
            if (step == QLatin1String("mnuMemory"))
                fixture->boxes.answer(forms::vbYes);
            fixture->boxes.answer(forms::vbOK);
            const QHash<QString, void (frmMain::*)()> steps{{"mnuFF1", &frmMain::mnuFF1_Click},
                                                            {"mnuMemory", &frmMain::mnuMemory_Click},
                                                            {"mnuLastSession", &frmMain::mnuLastSession_Click},
                                                            {"mnuRand", &frmMain::mnuRand_Click},
                                                            {"mnuElephant1", &frmMain::mnuElephant1_Click}};
            (w.*steps.value(step))();
            const QString box = fixture->boxes.shown().last().text;
            QVERIFY2(box.startsWith(told) && box.contains(why), qPrintable(box));
            QCOMPARE(look(), before);
        }
        w.cmdNext_Click();
        QCOMPARE(w.txtCall->text(), calls.at(1));
        fixture->verifyNoBoxes();
    }

    // A pick kept under a refusal belongs to its question, not to the set
    // shown: Load Last Saved Session while the bank is still held keeps it,
    // and once the bank is free the next store, File > End and the end by a
    // signal all store it, telling nothing.
    void aKeptPickOutlivesLoadingTheLastSession_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("Next") << "next";
        QTest::newRow("File > End") << "end";
        QTest::newRow("end by a signal") << "signal";
    }
    void aKeptPickOutlivesLoadingTheLastSession()
    {
        QFETCH(QString, then);
        const QStringList calls = fixture->callsOf(QStringLiteral("Fire Behavior"));
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        fixture->boxes.answer(forms::vbYes);
        w.mnuSaveThisSession_Click();
        auto other = std::make_unique<OtherProgramStoring>(fixture->databasePath());
        fixture->boxes.answer(forms::vbCancel);
        pickAndMoveOn(w, QStringLiteral("C"));
        QCOMPARE(fixture->boxes.shown().size(), 2);

        w.mnuLastSession_Click();
        QCOMPARE(w.Status->panel(1)->text(), QStringLiteral("Last Save Session Loaded"));
        QCOMPARE(fixture->boxes.shown().size(), 2);
        QCOMPARE(snoopOf(calls.at(0)), QString());

        other->done();
        if (then == QLatin1String("next"))
            w.cmdNext_Click();
        else if (then == QLatin1String("end"))
            w.mnuEnd_Click();
        else
            fixture->app.end(forms::App::Ending::BySignal);
        QCOMPARE(snoopOf(calls.at(0)), QStringLiteral("C"));
        QCOMPARE(w.Data1->unstoredRows(), 0);
        fixture->verifyNoBoxes();
    }

    // A question still being entered is kept out of the bank by the end, but
    // the pick kept before it was promised, and is stored all the same.
    void theEndStoresAKeptPickBesideANewQuestion()
    {
        const QStringList calls = fixture->callsOf(QStringLiteral("Fire Behavior"));
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        const QString count = QStringLiteral("SELECT COUNT(*) FROM table1");
        const int questions = queryValue(fixture->databasePath(), count).toInt();
        auto other = std::make_unique<OtherProgramStoring>(fixture->databasePath());
        fixture->boxes.answer(forms::vbCancel);
        pickAndMoveOn(w, QStringLiteral("C"));
        w.mnuUnlock_Click();
        w.cmdNew_Click();
        QCOMPARE(w.Data1->recordset().editMode(), int(data::Recordset::EditAdd));

        other->done();
        w.mnuEnd_Click();
        QCOMPARE(snoopOf(calls.at(0)), QStringLiteral("C"));
        QCOMPARE(queryValue(fixture->databasePath(), count).toInt(), questions);
        fixture->verifyNoBoxes();
    }

    // A pick kept for a later store outlives a step the bank refuses on
    // its question: a Delete another program holds off, told in the words of
    // every refused step, and a Transport a reader holds off, whose copy
    // must not take the kept pick with it. Once the bank is free, the next
    // store keeps the promise.
    void aKeptPickOutlivesARefusedStep_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("holds");
        QTest::addColumn<QString>("told");
        QTest::newRow("Delete")
            << "Delete" << int(OtherProgramStoring::Holds::Store)
            << "The question was not deleted: The database is in use by another program and cannot be changed now. "
               "The questions shown stay as they were.";
        QTest::newRow("Transport") << "Transport" << int(OtherProgramStoring::Holds::Read)
                                   << "The question was not transported into ";
    }
    void aKeptPickOutlivesARefusedStep()
    {
        QFETCH(QString, step);
        QFETCH(int, holds);
        QFETCH(QString, told);
        const QStringList calls = fixture->callsOf(QStringLiteral("Fire Behavior"));
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        const QString count = QStringLiteral("SELECT COUNT(*) FROM table1");
        const int questions = queryValue(fixture->databasePath(), count).toInt();
        auto other = std::make_unique<OtherProgramStoring>(fixture->databasePath(), OtherProgramStoring::Holds(holds));
        fixture->boxes.answer(forms::vbCancel);
        pickAndMoveOn(w, QStringLiteral("C"));
        QCOMPARE(fixture->boxes.shown().size(), 1);

        if (step == QLatin1String("Delete")) {
            w.cmdPrevious_Click();
            QCOMPARE(w.txtCall->text(), calls.at(0));
            QCOMPARE(w.txtSnoop->text(), QStringLiteral("C"));
            w.mnuUnlock_Click();
            fixture->boxes.answer(forms::vbYes).answer(forms::vbOK);
            w.cmdDelete_Click();
            QCOMPARE(w.txtCall->text(), calls.at(0));
            w.mnuLock_Click();
        } else {
            w.cmdAdd_Click();
            auto& hub = forms::form<editing::frmBank>();
            hub.List1->setListIndex(1);
            hub.List1_Click();
            fixture->boxes.answer(forms::vbOK);
            hub.Command1_Click();
        }
        const QString box = fixture->boxes.shown().last().text;
        QVERIFY2(box.startsWith(told) && box.contains(QStringLiteral("in use by another program")), qPrintable(box));
        QCOMPARE(snoopOf(calls.at(0)), QString());

        other->done();
        w.cmdNext_Click();
        w.mnuEnd_Click();
        QCOMPARE(snoopOf(calls.at(0)), QStringLiteral("C"));
        QCOMPARE(queryValue(fixture->databasePath(), count).toInt(), questions);
        fixture->verifyNoBoxes();
    }

    // "Save This Session" refused while the saved session is shown leaves
    // nothing for a later store: the program's end keeps the session's
    // board as it was saved, as the refusal said.
    void aRefusedSessionSaveIsNotStoredLater()
    {
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        fixture->boxes.answer(forms::vbYes);
        w.mnuSaveThisSession_Click();
        w.mnuLastSession_Click();
        const QString boards = QStringLiteral(
            "SELECT \"Right\" || '/' || Wrong || '/' || Score || '/' || Total FROM Table12 ORDER BY rowid");
        const QStringList saved = testsupport::queryColumn(fixture->databasePath(), boards);
        QVERIFY(!saved.isEmpty());
        w.txtCorrect->setText(QStringLiteral("7"));
        w.txtIncorrect->setText(QStringLiteral("2"));
        w.txtScore->setText(QStringLiteral("78"));
        w.txtTotal->setText(QStringLiteral("9"));
        {
            OtherProgramStoring other(fixture->databasePath());
            fixture->boxes.answer(forms::vbOK);
            w.mnuSaveThisSession_Click();
            const QString box = fixture->boxes.shown().last().text;
            QVERIFY2(box.startsWith(QStringLiteral("The session was not saved: "))
                         && box.contains(QStringLiteral("Your last saved session is unchanged.")),
                     qPrintable(box));
        }
        w.mnuEnd_Click();
        QVERIFY(fixture->app.ended());
        QCOMPARE(testsupport::queryColumn(fixture->databasePath(), boards), saved);
        fixture->verifyNoBoxes();
    }

    // Saving goes on from the first question only once the session is in
    // the file: a refused save leaves the window on the question shown.
    void aRefusedSessionSaveStaysOnTheQuestionShown()
    {
        const QStringList calls = fixture->callsOf(QStringLiteral("Fire Behavior"));
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        w.cmdNext_Click();
        w.cmdNext_Click();
        QCOMPARE(w.txtCall->text(), calls.at(2));
        {
            OtherProgramStoring other(fixture->databasePath());
            fixture->boxes.answer(forms::vbYes).answer(forms::vbOK);
            w.mnuSaveThisSession_Click();
            const QString box = fixture->boxes.shown().last().text;
            QVERIFY2(box.startsWith(QStringLiteral("The session was not saved: "))
                         && box.contains(QStringLiteral("in use by another program")),
                     qPrintable(box));
            QCOMPARE(w.txtCall->text(), calls.at(2));
        }
        fixture->boxes.answer(forms::vbYes);
        w.mnuSaveThisSession_Click();
        QCOMPARE(w.txtCall->text(), calls.at(0));
        fixture->verifyNoBoxes();
    }

    void retryWhileStillInUseAsksAgain()
    {
        const QStringList calls = fixture->callsOf(QStringLiteral("Fire Behavior"));
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        OtherProgramStoring other(fixture->databasePath());
        fixture->boxes.answer(forms::vbRetry).answer(forms::vbCancel);
        pickAndMoveOn(w, QStringLiteral("B"));
        QCOMPARE(fixture->boxes.shown().size(), 2);
        QCOMPARE(w.txtCall->text(), calls.at(1));
        fixture->verifyNoBoxes();
    }

    void fullDiskIsToldWithTheError()
    {
        const QStringList calls = fixture->callsOf(QStringLiteral("Fire Behavior"));
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        // The bank may not grow by a page: a long note cannot be stored.
        const auto connection = data::Connection::open(fixture->databasePath());
        sqlite3_exec(connection->handle(), "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr);
        const QString note = QStringLiteral("Ventilation notes for the evening. ").repeated(400);
        w.txtNotes->setText(note);

        fixture->boxes.answer(forms::vbOK);
        w.cmdNext_Click();
        QCOMPARE(w.txtCall->text(), calls.at(1));
        verifyToldOnce(forms::vbOKOnly, QStringLiteral("Error 3026: Not enough space on disk."));

        sqlite3_exec(connection->handle(), "PRAGMA max_page_count = 1073741823", nullptr, nullptr, nullptr);
        w.cmdNext_Click();
        QCOMPARE(queryValue(fixture->databasePath(), QStringLiteral("SELECT Memo FROM table1 WHERE Call = %1").arg(calls.at(0)))
                     .toString(),
                 note);
        fixture->verifyNoBoxes();
    }

    // File > End, or Exit, while another program still holds the bank and
    // picks wait for it: the end and the window going offer Retry, as a move
    // does, rather than dropping them in silence. Retry tries again, and
    // stores them once the other program lets go; Cancel goes without them,
    // and the box said they are not stored.
    void endWithPicksStillRefusedOffersRetry_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("answer");
        for (const char* way : {"File > End", "Exit"}) {
            QTest::addRow("%s, retry until free", way) << way << int(forms::vbRetry);
            QTest::addRow("%s, cancel", way) << way << int(forms::vbCancel);
        }
    }
    void endWithPicksStillRefusedOffersRetry()
    {
        QFETCH(QString, way);
        QFETCH(int, answer);
        const QStringList calls = fixture->callsOf(QStringLiteral("Fire Behavior"));
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        std::promise<void> held;
        std::atomic<bool> ending{false};
        std::atomic<bool> letGo{false};
        // The other program lets go a while after the end has begun.
        std::thread other([&, path = fixture->databasePath()] {
            OtherProgramStoring storing(path);
            held.set_value();
            for (int waited = 0; waited < 800 && !letGo; waited += ending ? 50 : 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        });
        held.get_future().wait();
        fixture->boxes.answer(forms::vbCancel);
        pickAndMoveOn(w, QStringLiteral("C"));
        QCOMPARE(fixture->boxes.shown().size(), 1);

        for (int i = 0; i < (answer == forms::vbRetry ? 60 : 1); ++i)
            fixture->boxes.answer(answer);
        ending = true;
        if (way == QLatin1String("Exit"))
            w.cmdExit_Click();
        else
            w.mnuEnd_Click();
        letGo = true;
        other.join();
        if (way == QLatin1String("Exit"))
            QVERIFY(!forms::App::current().isLoaded<frmMain>());
        else
            QVERIFY(fixture->app.ended());

        const QList<forms::ShownBox> atTheEnd = fixture->boxes.shown().mid(1);
        QVERIFY(!atTheEnd.isEmpty());
        for (const forms::ShownBox& box : atTheEnd) {
            QCOMPARE(box.buttons, int(forms::vbRetryCancel));
            QVERIFY2(box.text.contains(QStringLiteral("is in use by another program"))
                         && box.text.contains(QStringLiteral("Error 3260: Could not update; currently locked."))
                         && box.text.contains(QStringLiteral("Cancel to end without them: they are not stored.")),
                     qPrintable(box.text));
        }
        QCOMPARE(snoopOf(calls.at(0)), answer == forms::vbRetry ? QStringLiteral("C") : QString());
        fixture->boxes.dialogs().clearScript();
        fixture->verifyNoBoxes();
    }

    // A chapter opened while another program reads the bank opens in the
    // stored answer mode, laid out and judging as that mode does: showing
    // the mode read needs no store.
    void aChapterOpenedWhileTheBankIsReadShowsTheStoredMode_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("panel");
        QTest::newRow("Turbo") << QString(markers::turboWord) << QString(markers::turboCode) << "Turbo Answer";
        QTest::newRow("Flash Card") << QString(markers::flashCardWord) << QString(markers::flashCardCode)
                                    << "Flash Card Mode";
        QTest::newRow("Bypass") << QString(markers::bypassWord) << QString(markers::bypassCode)
                                << "Bypassing Answer Button";
    }
    void aChapterOpenedWhileTheBankIsReadShowsTheStoredMode()
    {
        QFETCH(QString, word);
        QFETCH(QString, code);
        QFETCH(QString, panel);
        fixture->storeSetting(QStringLiteral("State"), word);
        OtherProgramStoring other(fixture->databasePath(), OtherProgramStoring::Holds::Read);
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        QCOMPARE(w.txtBe->text(), code);
        QCOMPARE(w.Status->panel(markers::statePanel)->text(), panel);
        QCOMPARE(w.cmdAnswer->isVisible(), code == QLatin1String(markers::flashCardCode));
        QCOMPARE(w.fraTurbo->isVisible(), code == QLatin1String(markers::turboCode));
        QVERIFY(!w.mnuSpeed->enabled() || code != QLatin1String(markers::turboCode));
        other.done();
        QCOMPARE(queryValue(fixture->databasePath(), QStringLiteral("SELECT State FROM Table11")).toString(), word);
        fixture->verifyNoBoxes();
    }

    // An answer mode chosen while another program holds the bank is not
    // stored, and so not shown either: the box says what was not done, why
    // and what stays, and the window goes on in the mode it had.
    void anAnswerModeRefusedLeavesTheModeShown_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("holds");
        for (const char* item : {"mnuBypass", "mnuSpeed", "mnuTell", "mnuFlash", "mnuReadNuvia"}) {
            QTest::addRow("%s, another program storing", item) << item << int(OtherProgramStoring::Holds::Store);
            QTest::addRow("%s, another program reading", item) << item << int(OtherProgramStoring::Holds::Read);
        }
    }
    void anAnswerModeRefusedLeavesTheModeShown()
    {
        QFETCH(QString, item);
        QFETCH(int, holds);
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        const auto look = [&w] {
            return QStringList{w.txtBe->text(), w.Status->panel(markers::statePanel)->text(),
                               QString::number(w.cmdAnswer->isVisible()), QString::number(w.fraTurbo->isVisible()),
                               QString::number(w.optA->isVisible()), QString::number(w.mnuUse->enabled())};
        };
        const QStringList before = look();
        QCOMPARE(before.at(1), QStringLiteral("Using Answer Button"));
        {
            OtherProgramStoring other(fixture->databasePath(), OtherProgramStoring::Holds(holds));
            fixture->boxes.answer(forms::vbOK);
            const QHash<QString, void (frmMain::*)()> steps{
                {QStringLiteral("mnuBypass"), &frmMain::mnuBypass_Click},
                {QStringLiteral("mnuSpeed"), &frmMain::mnuSpeed_Click},
                {QStringLiteral("mnuTell"), &frmMain::mnuTell_Click},
                {QStringLiteral("mnuFlash"), &frmMain::mnuFlash_Click},
                {QStringLiteral("mnuReadNuvia"), &frmMain::mnuReadNuvia_Click},
            };
            (w.*steps.value(item))();
            QCOMPARE(fixture->boxes.shown().size(), 1);
            const forms::ShownBox& told = fixture->boxes.shown().first();
            QCOMPARE(told.title, QStringLiteral("Brisolt Speaks"));
            QCOMPARE(told.text, QStringLiteral("The answer mode was not changed: The database is in use by another "
                                               "program and cannot be changed now. The answer mode stays Using "
                                               "Answer Button."));
            QCOMPARE(look(), before);
        }
        QCOMPARE(queryValue(fixture->databasePath(), QStringLiteral("SELECT State FROM Table11")).toString(),
                 QString(markers::useAnswerWord));
        fixture->verifyNoBoxes();
    }

    // Re-Label refused because another program holds the bank changes no
    // title, says so in the words of the other refusals, and leaves the
    // question shown on screen as it was.
    void aRelabelRefusedLeavesTheQuestionShown_data()
    {
        QTest::addColumn<int>("holds");
        QTest::newRow("another program writing") << int(OtherProgramStoring::Holds::Write);
        QTest::newRow("another program storing") << int(OtherProgramStoring::Holds::Store);
        QTest::newRow("another program reading") << int(OtherProgramStoring::Holds::Read);
    }
    void aRelabelRefusedLeavesTheQuestionShown()
    {
        QFETCH(int, holds);
        const QStringList calls = fixture->callsOf(QStringLiteral("Fire Behavior"));
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        w.cmdNext_Click();
        const auto look = [&w] {
            return QStringList{w.txtCall->text(), w.txtChapter->text(), w.txtQuestion->text(), w.txtA->text(),
                               w.txtAnswer->text(), QString::number(w.Data1->recordset().absolutePosition())};
        };
        const QStringList before = look();
        QCOMPARE(before.first(), calls.at(1));
        {
            OtherProgramStoring other(fixture->databasePath(), OtherProgramStoring::Holds(holds));
            fixture->boxes.answer(forms::vbYes).answer(QStringLiteral("Fire Science")).answer(forms::vbOK);
            w.mnuRelabel_Click();
            QCOMPARE(fixture->boxes.shown().size(), 3);
            QCOMPARE(fixture->boxes.shown().last().text,
                     QStringLiteral("The chapter title was not changed: The database is in use by another program and "
                                    "cannot be changed now. The questions keep their old title."));
            QCOMPARE(look(), before);
        }
        QCOMPARE(fixture->storedNumber(QStringLiteral("SELECT count(*) FROM table1 WHERE Chapter = 'Fire Science'")), 0);
        w.cmdNext_Click();
        QCOMPARE(w.txtCall->text(), calls.at(2));
        fixture->verifyNoBoxes();
    }
};

QTEST_MAIN(tst_RefusedStores)
#include "tst_refusedstores.moc"
