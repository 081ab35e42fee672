#include "support/FileQuery.h"
#include "support/QuestionWindowFixture.h"

#include "platform/data/Connection.h"
#include "platform/data/DataControl.h"
#include "platform/forms/App.h"
#include "platform/forms/Hourglass.h"
#include "questionwindow/frmMain.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <sqlite3.h>

#include <memory>

using forms::form;
using questionwindow::frmMain;
using testsupport::executeSql;
using testsupport::queryValue;

namespace {

// Another program on the bank. Writing, it keeps the program from reading
// and from storing; reading, it lets a store of the program begin but not end.
class OtherProgram {
public:
    enum class Holds { Write, Read };
    explicit OtherProgram(const QString& path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~OtherProgram()
    {
        letGo();
        sqlite3_close(db_);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    void take(Holds holds)
    {
        held_ = sqlite3_exec(db_, holds == Holds::Write ? "BEGIN EXCLUSIVE" : "BEGIN; SELECT count(*) FROM table1",
                             nullptr, nullptr, nullptr)
                == SQLITE_OK;
    }
    bool holds() const { return held_; }
    void letGo()
    {
        if (held_)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        held_ = false;
    }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

// Watches the program's own connection to the bank: how many stores reach
// it, and, when asked, the other program taking the bank once the program
// has changed some rows: a step storing row by row has stored the first by
// then, a step storing in one go is inside its store.
class BankWatch {
public:
    BankWatch(const QString& path, OtherProgram* takesMidway = nullptr)
        : connection_(data::Connection::open(path)), other_(takesMidway)
    {
        sqlite3_commit_hook(connection_->handle(), &BankWatch::committing, this);
        sqlite3_update_hook(connection_->handle(), &BankWatch::changing, this);
    }
    ~BankWatch()
    {
        sqlite3_commit_hook(connection_->handle(), nullptr, nullptr);
        sqlite3_update_hook(connection_->handle(), nullptr, nullptr);
    }
    BankWatch(const BankWatch&) = delete;
    BankWatch& operator=(const BankWatch&) = delete;

    int stores() const { return stores_; }

private:
    static int committing(void* self)
    {
        ++static_cast<BankWatch*>(self)->stores_;
        return 0;
    }
    static void changing(void* self, int, const char*, const char*, sqlite3_int64)
    {
        auto* watch = static_cast<BankWatch*>(self);
        if (++watch->changedRows_ == 2 && watch->other_)
            watch->other_->take(OtherProgram::Holds::Read);
    }

    std::shared_ptr<data::Connection> connection_;
    OtherProgram* other_;
    int stores_ = 0;
    int changedRows_ = 0;
};

// The memory commands, each with the question mark it clears in the marked
// sample (six drill marks, three x marks and three Snoop picks of the chapter);
// Exit's clear with it unless left out.
void memoryCommands(bool withExit = true)
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("marks");
    QTest::addColumn<QString>("notDone");
    QTest::newRow("Clear Elephant Mode Memory")
        << "mnuMemory" << "Elephant = 'X'" << 6 << "The drill memory was not cleared: ";
    QTest::newRow("Clear Memory") << "mnuClear" << "Chapter = 'Fire Behavior' AND x = 'Y'" << 3
                                  << "The memory was not cleared: ";
    QTest::newRow("Clear Snoop") << "cmdSnoop" << "Chapter = 'Fire Behavior' AND Snoop = 'B'" << 3
                                 << "The letters picked were not cleared: ";
    if (!withExit)
        return;
    QTest::newRow("Exit, Snoop cleared on exit")
        << "cmdExit" << "Chapter = 'Fire Behavior' AND Snoop = 'B'" << 3 << "The letters picked were not cleared: ";
}

} // namespace

// The memories kept in the question records and the ways out of the window,
// checked in the file itself.
class tst_Memory : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::QuestionWindowFixture> fixture;

    QString db() const { return fixture->databasePath(); }
    int count(const QString& where) const
    {
        return fixture->storedNumber(QStringLiteral("SELECT count(*) FROM table1 WHERE ") + where);
    }

    QString panel(frmMain& w) const { return w.Status->panel(QStringLiteral("Chapter"))->text(); }

    // What the window shows of its set and of the question on screen.
    static QStringList look(frmMain& w)
    {
        return {w.Data1->recordSource(), w.txtCount->text(),    w.txtMark->text(),
                w.txtQ->text(),          w.txtRoute->text(),    w.Status->panel(QStringLiteral("Chapter"))->text(),
                w.txtCall->text(),       w.txtQuestion->text(), w.txtChapter->text(),
                w.txtX->text(),          w.txtSnoop->text(),    w.txtElephant->text()};
    }

    // Runs a memory command as the user gives it: Yes to its question, the
    // tick for a clear on exit; OK to the refusal when one is expected.
    void give(frmMain& w, const QString& command, bool refused = false)
    {
        if (command == QLatin1String("mnuMemory"))
            fixture->boxes.answer(forms::vbYes);
        if (refused)
            fixture->boxes.answer(forms::vbOK);
        if (command == QLatin1String("mnuMemory")) {
            w.mnuMemory_Click();
        } else if (command == QLatin1String("mnuClear")) {
            w.mnuClear_Click();
        } else if (command == QLatin1String("cmdSnoop")) {
            w.cmdSnoop_Click();
        } else {
            w.mnuRecord->setChecked(true);
            w.cmdExit_Click();
        }
    }

    // Some answered, some never answered, drill marks and picks in two chapters.
    void markSomeRecords()
    {
        executeSql(db(), "UPDATE table1 SET x = 'Y', Elephant = 'X', Snoop = 'B' "
                         "WHERE Chapter IN ('Fire Behavior', 'Ventilation') AND QNUM IN ('1', '3', '5')");
        executeSql(db(), "UPDATE table1 SET x = 'N', Snoop = 'A' WHERE Chapter = 'Fire Behavior' AND QNUM = '2'");
    }

private slots:
    void init() { fixture = std::make_unique<testsupport::QuestionWindowFixture>(); }
    void cleanup() { fixture.reset(); }

    void clearMemoryMarksTheWholeSetRight()
    {
        markSomeRecords();
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        w.cmdNext_Click();
        w.mnuClear_Click();
        QCOMPARE(count("Chapter = 'Fire Behavior' AND (x IS NULL OR x <> 'N')"), 0);
        QCOMPARE(count("Chapter = 'Ventilation' AND x = 'Y'"), 3);
        QCOMPARE(count("Elephant = 'X'"), 6);
        QCOMPARE(count("Snoop = 'B'"), 6);
        QCOMPARE(w.txtCount->text(), QString::number(count("Chapter = 'Fire Behavior'")));
        QCOMPARE(panel(w), QStringLiteral("Memory Cleared"));
        QCOMPARE(w.txtNum->text(), QStringLiteral("1"));
        QVERIFY(fixture->boxes.ok());
    }

    void clearElephantMemoryAnsweredYesClearsTheWholeTable()
    {
        markSomeRecords();
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        fixture->boxes.answer(forms::vbYes);
        w.mnuMemory_Click();
        const forms::ShownBox box = fixture->boxes.shown().value(0);
        QCOMPARE(box.title, QStringLiteral("Brisolt Software"));
        QCOMPARE(box.buttons, int(forms::vbYesNo));
        QCOMPARE(box.icon, int(forms::vbCritical));
        QVERIFY(box.text.startsWith(QStringLiteral("This utility will clear all 'Drill Mode' memory records.  By")));
        QCOMPARE(count("Elephant = 'X'"), 0);
        QCOMPARE(count("Elephant = ' '"), 6);
        QCOMPARE(count("x = 'Y'"), 6);
        QCOMPARE(count("Snoop = 'B'"), 6);
        const int all = count("1");
        QCOMPARE(w.txtCount->text(), QString::number(all));
        QCOMPARE(w.txtCall->text(), QStringLiteral("1")); // the whole table from its first record
        QCOMPARE(w.txtMark->text(), queryValue(db(), "SELECT Call FROM table1 ORDER BY rowid DESC LIMIT 1").toString());
        QCOMPARE(panel(w), QStringLiteral("Elephant Memory Cleared"));
        QVERIFY(!forms::hourglassShown());
    }

    void clearElephantMemoryAnsweredNoChangesNothing()
    {
        markSomeRecords();
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        w.Status->panel(QStringLiteral("Chapter"))->setText(QStringLiteral("Fire Behavior"));
        const QString countBefore = w.txtCount->text();
        fixture->boxes.answer(forms::vbNo);
        w.mnuMemory_Click();
        QCOMPARE(count("Elephant = 'X'"), 6);
        QCOMPARE(panel(w), QStringLiteral("Fire Behavior"));
        QCOMPARE(w.txtChapter->text(), QStringLiteral("Fire Behavior"));
        QCOMPARE(w.txtCount->text(), countBefore);
    }

    void clearSnoopEmptiesThePicksOfTheSet()
    {
        markSomeRecords();
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        w.cmdLast_Click();
        w.cmdSnoop_Click();
        QCOMPARE(count("Chapter = 'Fire Behavior' AND Snoop <> ''"), 0);
        QCOMPARE(count("Chapter = 'Ventilation' AND Snoop = 'B'"), 3);
        QCOMPARE(count("x = 'Y'"), 6);
        QCOMPARE(w.txtNum->text(), QStringLiteral("1"));
        QVERIFY(!forms::hourglassShown());
        QVERIFY(fixture->boxes.ok());
    }

    void snoopOnExitTickWarnsOnlyWhenTicked()
    {
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        fixture->boxes.answer(forms::vbOK);
        w.mnuRecord_Click();
        QVERIFY(w.mnuRecord->checked());
        QCOMPARE(panel(w), QStringLiteral("Snoop Will Clear On Exit"));
        const forms::ShownBox box = fixture->boxes.shown().value(0);
        QCOMPARE(box.title, QStringLiteral("Brisolt Speaks"));
        QCOMPARE(box.icon, int(forms::vbExclamation));
        QVERIFY(box.text.startsWith(QStringLiteral("By Checking this item you will be ensuring")));

        w.Status->panel(QStringLiteral("Chapter"))->setText(QStringLiteral("kept"));
        w.mnuRecord_Click();
        QVERIFY(!w.mnuRecord->checked());
        QCOMPARE(panel(w), QStringLiteral("kept"));
        QCOMPARE(fixture->boxes.shown().size(), 1);
    }

    void exitWithTheTickClearsThePicksOfTheSet()
    {
        markSomeRecords();
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        fixture->boxes.answer(forms::vbOK);
        w.mnuRecord_Click();
        w.cmdExit_Click();
        QVERIFY(!fixture->app.isLoaded<frmMain>());
        QCOMPARE(count("Chapter = 'Fire Behavior' AND Snoop <> ''"), 0);
        QCOMPARE(count("Chapter = 'Ventilation' AND Snoop = 'B'"), 3);
        QVERIFY(!forms::hourglassShown());
    }

    // Without the tick the picks stay, and the marks of the question on
    // screen are stored as the window closes.
    void exitWithoutTheTickKeepsPicksAndStoresTheRecordOnScreen()
    {
        markSomeRecords();
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        w.cmdNext_Click();
        w.cmdNext_Click(); // QNUM 3
        const QString call = w.txtCall->text();
        w.txtSnoop->setText(QStringLiteral("C"));
        w.txtX->setText(QStringLiteral("N"));
        w.cmdExit_Click();
        QVERIFY(!fixture->app.isLoaded<frmMain>());
        QCOMPARE(queryValue(db(), QStringLiteral("SELECT Snoop || x FROM table1 WHERE Call = ") + call).toString(),
                 QStringLiteral("CN"));
        QCOMPARE(count("Chapter = 'Fire Behavior' AND Snoop = 'B'"), 2);
    }

    void exitAndOpenAgainStartsFromTheDesign()
    {
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        w.txtCorrect->setText(QStringLiteral("3"));
        w.txtIncorrect->setText(QStringLiteral("1"));
        w.txtScore->setText(QStringLiteral("75"));
        w.txtQuestionNumbers->setText(QStringLiteral(" 4"));
        w.txtUser->setText(QStringLiteral("Okafor"));
        w.txtAlreadyAnswered->setText(QStringLiteral("2"));
        w.cmdExit_Click();
        auto& again = fixture->showChapter(QStringLiteral("Fire Behavior"));
        QCOMPARE(again.txtCorrect->text(), QStringLiteral("0"));
        QCOMPARE(again.txtIncorrect->text(), QStringLiteral("0"));
        QCOMPARE(again.txtScore->text(), QStringLiteral("0"));
        QVERIFY(again.txtQuestionNumbers->text().isEmpty());
        QVERIFY(again.txtUser->text().isEmpty());
        QCOMPARE(again.txtAlreadyAnswered->text(), QStringLiteral("1"));
        QVERIFY(!again.mnuRecord->checked());
    }

    // The program's end keeps the marks of the question on screen.
    void endStoresTheMarksOfTheRecordOnScreen()
    {
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        const QString call = w.txtCall->text();
        w.txtSnoop->setText(QStringLiteral("D"));
        w.txtX->setText(QStringLiteral("Y"));
        w.txtElephant->setText(QStringLiteral("X"));
        w.mnuEnd_Click();
        QVERIFY(fixture->app.ended());
        QCOMPARE(queryValue(db(), QStringLiteral("SELECT Snoop || x || Elephant FROM table1 WHERE Call = ") + call)
                     .toString(),
                 QStringLiteral("DYX"));
    }

    // An edit begun after "Unlock Questions" is kept only by Save: ending the
    // program, by the user or by a signal, gives it up, while the marks of
    // the question on screen are stored. A signal leaves the loss in the log.
    void endGivesUpAnEditWaitingForSave_data()
    {
        QTest::addColumn<bool>("bySignal");
        QTest::newRow("File > End") << false;
        QTest::newRow("an ending signal") << true;
    }
    void endGivesUpAnEditWaitingForSave()
    {
        QFETCH(bool, bySignal);
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        const QString call = w.txtCall->text();
        const QString question = w.txtQuestion->text();
        w.mnuUnlock_Click();
        w.txtQuestion->setText(question + QStringLiteral(" XYZ"));
        w.txtSnoop->setText(QStringLiteral("C"));
        if (bySignal) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("frmMain waiting for Save was not stored: txtQuestion")));
            fixture->app.end(forms::App::Ending::BySignal);
        } else {
            w.mnuEnd_Click();
        }
        QVERIFY(fixture->app.ended());
        QCOMPARE(queryValue(db(), QStringLiteral("SELECT Question FROM table1 WHERE Call = ") + call).toString(), question);
        QCOMPARE(queryValue(db(), QStringLiteral("SELECT Snoop FROM table1 WHERE Call = ") + call).toString(),
                 QStringLiteral("C"));
    }

    // The bank taken by another program while the command stores: nothing
    // is cleared, the refusal is told in words, and the window stays as it
    // was; once the bank is free, the command clears and the window goes on.
    void refusedMidwayClearsNothing_data() { memoryCommands(); }
    void refusedMidwayClearsNothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, marked);
        QFETCH(int, marks);
        QFETCH(QString, notDone);
        markSomeRecords();
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        w.cmdNext_Click();
        const QStringList before = look(w);
        OtherProgram other(db());
        {
            const BankWatch watch(db(), &other);
            give(w, command, true);
        }
        QVERIFY(other.holds());
        QCOMPARE(count(marked), marks);
        const QString told = fixture->boxes.shown().last().text;
        QVERIFY2(told.startsWith(notDone) && told.contains(QStringLiteral("in use by another program"))
                     && told.endsWith(QStringLiteral(" The questions shown stay as they were.")),
                 qPrintable(told));
        QCOMPARE(fixture->boxes.shown().last().title, QStringLiteral("Brisolt Speaks"));
        QVERIFY(fixture->app.isLoaded<frmMain>());
        QCOMPARE(look(w), before);
        QVERIFY(!forms::hourglassShown());

        other.letGo();
        give(w, command);
        QCOMPARE(count(marked), 0);
        fixture->verifyNoBoxes();
    }

    // Each command clears in one store and shows only where it ends: the
    // questions between are neither read into the boxes nor told. (Exit's
    // unload stores the window's settings besides.)
    void eachClearIsOneStoreShownOnce_data() { memoryCommands(false); }
    void eachClearIsOneStoreShownOnce()
    {
        QFETCH(QString, command);
        QFETCH(QString, marked);
        markSomeRecords();
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        w.cmdNext_Click();
        QSignalSpy shown(w.Data1, &data::DataControl::reposition);
        const BankWatch watch(db());
        give(w, command);
        QCOMPARE(count(marked), 0);
        QCOMPARE(watch.stores(), 1);
        QCOMPARE(shown.size(), 1);
        QVERIFY(fixture->boxes.ok());
    }

    // The marks the user gave the question on screen are stored as a move
    // stores them, before the clear, which then clears them too.
    void marksOfTheQuestionShownAreStoredFirst()
    {
        markSomeRecords();
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        w.cmdNext_Click();
        const QString call = w.txtCall->text();
        w.txtX->setText(QStringLiteral("Y"));
        w.txtSnoop->setText(QStringLiteral("D"));
        w.mnuClear_Click();
        QCOMPARE(queryValue(db(), QStringLiteral("SELECT Snoop || x FROM table1 WHERE Call = ") + call).toString(),
                 QStringLiteral("DN"));
        QCOMPARE(count("Chapter = 'Fire Behavior' AND x <> 'N'"), 0);
        QCOMPARE(w.txtNum->text(), QStringLiteral("1"));
        QCOMPARE(w.txtX->text(), QStringLiteral("N"));
        QVERIFY(fixture->boxes.ok());
    }

    // An edit waiting for Save is only the instructor's Save to store: a
    // clear leaves it waiting, and says why it cleared nothing.
    void anEditWaitingForSaveIsNotStoredByAClear_data() { memoryCommands(); }
    void anEditWaitingForSaveIsNotStoredByAClear()
    {
        QFETCH(QString, command);
        QFETCH(QString, marked);
        QFETCH(int, marks);
        QFETCH(QString, notDone);
        markSomeRecords();
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        const QString call = w.txtCall->text();
        const QString question = w.txtQuestion->text();
        w.mnuUnlock_Click();
        w.txtQuestion->setText(question + QStringLiteral(" XYZ"));
        const QStringList before = look(w);
        give(w, command, true);
        const QString told = fixture->boxes.shown().last().text;
        QCOMPARE(told, notDone + QStringLiteral("The question shown has a change waiting for Save. The questions shown "
                                                "stay as they were."));
        QCOMPARE(queryValue(db(), QStringLiteral("SELECT Question FROM table1 WHERE Call = ") + call).toString(), question);
        QCOMPARE(count(marked), marks);
        QVERIFY(fixture->app.isLoaded<frmMain>());
        QCOMPARE(look(w), before);
    }

    // "Clear Memory" refused while another program writes the bank keeps the
    // question on screen; once the bank is free, its boxes show it, and the
    // chapter's level can be shown.
    void clearMemoryRefusedKeepsTheQuestionShown()
    {
        markSomeRecords();
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        w.cmdNext_Click();
        const QString call = w.txtCall->text();
        const QStringList before = look(w);
        OtherProgram other(db());
        other.take(OtherProgram::Holds::Write);
        fixture->boxes.answer(forms::vbOK);
        w.mnuClear_Click();
        QCOMPARE(fixture->boxes.shown().size(), 1);
        QVERIFY(fixture->boxes.shown().last().text.startsWith(QStringLiteral("The memory was not cleared: ")));
        QCOMPARE(look(w), before);

        other.letGo();
        QCOMPARE(w.txtQuestion->text(),
                 queryValue(db(), QStringLiteral("SELECT Question FROM table1 WHERE Call = ") + call).toString());
        w.mnuFF1_Click();
        QVERIFY(fixture->app.isLoaded<frmMain>());
        QCOMPARE(w.txtChapter->text(), QStringLiteral("Fire Behavior"));
        QCOMPARE(count("Chapter = 'Fire Behavior' AND x = 'Y'"), 3);
        fixture->verifyNoBoxes();
    }

    // Walks over an empty set, or without any database, find nothing to do.
    void walksOverNothing_data()
    {
        QTest::addColumn<bool>("withDatabase");
        QTest::newRow("empty set") << true;
        QTest::newRow("no database") << false;
    }
    void walksOverNothing()
    {
        QFETCH(bool, withDatabase);
        if (!withDatabase)
            QVERIFY(QFile::remove(db()));
        auto& w = form<frmMain>();
        if (withDatabase)
            fixture->loadSet(QStringLiteral("SELECT * FROM table1 WHERE False"));
        w.mnuClear_Click();
        QCOMPARE(w.txtCount->text(), QStringLiteral("0"));
        w.cmdSnoop_Click();
        QVERIFY(!forms::hourglassShown());
        fixture->boxes.answer(forms::vbOK);
        w.mnuRecord_Click();
        w.cmdExit_Click();
        QVERIFY(!fixture->app.isLoaded<frmMain>());
        QVERIFY(!forms::hourglassShown());
    }
};

QTEST_MAIN(tst_Memory)
#include "tst_memory.moc"
