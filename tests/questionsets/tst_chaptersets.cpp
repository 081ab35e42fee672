/*
 * Tests the question window's menus that rebuild its question set: ordering, randomizing, random
 * tests drawn from the current chapter or the whole bank, and resetting levels, the chapter or the
 * database. Each test reads the stored questions with SQL on the fixture's database file, then
 * compares them with what the window's recordset holds. rowsOf walks that recordset and leaves the
 * first record current. verifyBookkeeping relies on that, checking the count, the last record's
 * call in the mark box and the first record's call on screen. Answers to prompts and message boxes
 * are queued on the fixture before the menu handler runs.
 */
#include "support/FileQuery.h"
#include "support/QuestionWindowFixture.h"
#include "support/SampleChapters.h"

#include "platform/data/Quoting.h"
#include "platform/forms/Hourglass.h"
#include "questionsets/SetLoading.h"
#include "questionwindow/frmMain.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <set>

using questionwindow::frmMain;
using testsupport::queryColumn;
using testsupport::queryValue;
using namespace questionsets;

using namespace testsupport::sample;

namespace {
// Title of the count prompt that "Random Test - Current Chapter" shows; the prompt's text is
// shorter and is compared separately.
const QString inputTitle = QStringLiteral("Enter Number Of Questions You Would Like Included In This Test.");

// One record as the window shows it: the ID comes from the recordset field, the rest from the
// bound text boxes, so the values belong to whichever record is current when it is built.
struct Row {
    int id = 0;
    QString call;
    QString chapter;
    QString level;
};
} // namespace

// The question window's menus that reload the current chapter or the whole
// question table, on a copy of the sample bank.
class tst_ChapterSets : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::QuestionWindowFixture> fixture;

    // The path of the copy the window has open, so these queries see the same rows, including rows
    // a test inserts or updates.
    QString database() const { return fixture->databasePath(); }

    // Counts stored questions of a chapter, at one level (column FF) or, with an empty level, at
    // both; the title goes through data::sqlText so a title with a quote stays a valid literal.
    int chapterSize(const QString& chapter, const QString& level = {})
    {
        QString sql = "SELECT count(*) FROM table1 WHERE Chapter=" + data::sqlText(chapter);
        if (!level.isEmpty())
            sql += " AND FF=" + data::sqlText(level);
        return fixture->storedNumber(sql);
    }
    // The chapter's IDs in ascending order, the order "Order Questions" is expected to produce.
    QList<int> storedIds(const QString& chapter)
    {
        QList<int> ids;
        for (const QString& id :
             queryColumn(database(), "SELECT ID FROM table1 WHERE Chapter=" + data::sqlText(chapter) + " ORDER BY ID"))
            ids.append(id.toInt());
        return ids;
    }

    // The set's records from first to last; the first is current afterwards.
    QList<Row> rowsOf(frmMain& w)
    {
        QList<Row> rows;
        // A set that was never loaded or holds nothing gives an empty list without moving the
        // recordset at all.
        if (!w.Data1->hasRecordset() || w.Data1->recordset().recordCount() == 0)
            return rows;
        auto& records = w.Data1->recordset();
        records.moveFirst();
        while (!records.eof()) {
            // The text boxes follow the current record, so each row is read before moveNext.
            rows.append({records.field("ID").value().toInt(), w.txtCall->text(), w.txtChapter->text(),
                         w.txtLevel->text()});
            records.moveNext();
        }
        // Returns to the first record, so callers find txtCall showing the first row.
        records.moveFirst();
        return rows;
    }

    // The status bar's "Chapter" panel, where each menu writes what it did.
    static QString caption(frmMain& w) { return w.Status->panel("Chapter")->text(); }

    // The window's bookkeeping must match the records: with three rows txtCount is "3" and txtMark
    // the third row's call; with none both are empty and txtCall is not checked.
    void verifyBookkeeping(frmMain& w, const QList<Row>& rows)
    {
        QCOMPARE(w.txtCount->text(), QString::number(rows.size()));
        QCOMPARE(w.txtMark->text(), rows.isEmpty() ? QString() : rows.last().call);
        if (!rows.isEmpty())
            QCOMPARE(w.txtCall->text(), rows.first().call); // on the first record
    }

private slots:
    // A fresh fixture for every test function and every data row, so database edits such as
    // inserts, level updates or renames never reach the next case.
    void init() { fixture = std::make_unique<testsupport::QuestionWindowFixture>(); }
    void cleanup() { fixture.reset(); }

    void orderAndRandomizeAlternate()
    {
        auto& w = fixture->openChapter(hose);
        // The window starts with "Order Questions" unavailable.
        QVERIFY(!w.mnuOrder->enabled());
        QVERIFY(w.mnuRand->enabled());

        w.mnuRand_Click();
        // The hourglass must be gone once the handler returns.
        QVERIFY(!forms::hourglassShown());
        QVERIFY(!w.mnuRand->enabled());
        QVERIFY(w.mnuOrder->enabled());
        QCOMPARE(caption(w), QStringLiteral("Questions Have Been Randomized"));
        QCOMPARE(w.txtQ->text(), hose); // the marker stays
        QList<Row> rows = rowsOf(w);
        // A multiset keeps duplicates, so a question drawn twice or left out fails the comparison
        // even though order is ignored.
        std::multiset<int> drawn;
        for (const Row& row : rows) {
            QCOMPARE(row.chapter, hose);
            drawn.insert(row.id);
        }
        const QList<int> ids = storedIds(hose);
        QCOMPARE(drawn, std::multiset<int>(ids.begin(), ids.end()));
        verifyBookkeeping(w, rows);

        w.mnuOrder_Click();
        QVERIFY(w.mnuRand->enabled());
        QVERIFY(!w.mnuOrder->enabled());
        QCOMPARE(caption(w), QStringLiteral("Questions Ordered"));
        rows = rowsOf(w);
        QList<int> ordered;
        for (const Row& row : rows)
            ordered.append(row.id);
        // Ordering gives back exactly the stored IDs in ascending order.
        QCOMPARE(ordered, ids);
        verifyBookkeeping(w, rows);
        fixture->verifyNoBoxes();
    }

    // "Randomize Questions" draws every order of the set equally often.
    // Over 600 draws of a chapter of three questions each of the six orders
    // should come about 100 times; a chi-square above 20.5 (5 degrees of
    // freedom) happens to a fair draw once in a thousand. The engine's
    // generator is seeded, so the draws repeat from run to run.
    void randomizeDrawsEveryOrderAlike()
    {
        const QString knots = QStringLiteral("Knots Review");
        // Three questions of level 1, with Call 901 to 903 and QNUM '1' to '3', form a chapter of
        // exactly three, so 3! = 6 orders are possible.
        for (int n = 1; n <= 3; ++n)
            testsupport::executeSql(database(), QStringLiteral("INSERT INTO table1 (Call, QNUM, Chapter, FF, Question, "
                                                               "Answer) VALUES (%1, '%2', %3, '1', 'Knot %2?', 'A')")
                                                    .arg(900 + n)
                                                    .arg(n)
                                                    .arg(data::sqlText(knots)));
        const QList<int> ids = storedIds(knots);
        // Seeded before the window opens so every draw comes from the seeded sequence.
        testsupport::seedDatabaseRandom(20240601);
        auto& w = fixture->openChapter(knots);
        constexpr int draws = 600;
        // Counts each drawn order, keyed by its list of IDs.
        std::map<QList<int>, int> seen;
        for (int draw = 0; draw < draws; ++draw) {
            w.mnuRand_Click();
            QList<int> order;
            for (const Row& row : rowsOf(w))
                order.append(row.id);
            QList<int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            // A draw must be a permutation: sorted, it equals the stored IDs.
            QCOMPARE(sorted, ids); // the whole chapter, each question once
            ++seen[order];
        }
        // All six orders must occur; a draw that never produced one fails here before the
        // chi-square is computed.
        QCOMPARE(int(seen.size()), 6);
        const double expected = draws / 6.0;
        double chiSquare = 0;
        QStringList counts;
        for (const auto& [order, count] : seen) {
            // Each order adds (count − expected)² / expected; with 600 draws expected is 100, so
            // an order seen 110 times adds 1.0.
            chiSquare += (count - expected) * (count - expected) / expected;
            counts << QString::number(count);
        }
        QVERIFY2(chiSquare < 20.5, qPrintable(QStringLiteral("orders drawn %1 times").arg(counts.join(", "))));
    }

    void wholeTableVariants()
    {
        auto& w = fixture->openChapter(hose);
        // A marker that names no chapter makes both menus act on the whole table, as the row
        // counts below check.
        w.questionSet().setMarker("Snore");
        const int all = fixture->storedNumber("SELECT count(*) FROM table1");

        w.mnuRand_Click();
        QList<Row> rows = rowsOf(w);
        QCOMPARE(rows.size(), all);
        verifyBookkeeping(w, rows);

        w.mnuOrder_Click();
        rows = rowsOf(w);
        QCOMPARE(rows.size(), all);
        // The ordered whole table starts at the lowest stored ID.
        QCOMPARE(rows.first().id, fixture->storedNumber("SELECT min(ID) FROM table1"));
        verifyBookkeeping(w, rows);
        // The ordered whole-table list names no picture file or video.
        QVERIFY(w.txtFile1->text().isEmpty());
        QVERIFY(w.txtVideo1->text().isEmpty());
        QCOMPARE(w.txtQ->text(), QStringLiteral("Snore"));
    }

    // A marker that names no chapter, on a set that is no review: "Order
    // Questions" and "Randomize Questions" refuse, the set stays; "Reset To
    // Display Both Levels" still takes the marker for a chapter title, and
    // its bookkeeping says the set is empty instead of failing.
    void markerNamingNoChapter_data()
    {
        // menu 0 is Order Questions, 1 Randomize Questions, 2 Reset To Display Both Levels.
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("marker");
        QTest::newRow("Order Questions, Sneeze") << 0 << "Sneeze";
        QTest::newRow("Randomize Questions, Sneeze") << 1 << "Sneeze";
        QTest::newRow("Order Questions, YAYAYA") << 0 << "YAYAYA";
        QTest::newRow("Randomize Questions, Unlock") << 1 << "Unlock";
        QTest::newRow("Randomize Questions, a draw that found nothing") << 1 << "";
        QTest::newRow("Reset To Display Both Levels, Sneeze") << 2 << "Sneeze";
    }
    void markerNamingNoChapter()
    {
        QFETCH(int, menu);
        QFETCH(QString, marker);
        auto& w = fixture->openChapter(hose);
        w.questionSet().setMarker(marker);
        const QList<Row> before = rowsOf(w);
        // Only Order and Randomize show a message; the queued OK answers it.
        if (menu != 2)
            fixture->boxes.answer(forms::vbOK);
        switch (menu) {
        case 0: w.mnuOrder_Click(); break;
        case 1: w.mnuRand_Click(); break;
        case 2: w.mnuReset_Click(); break;
        }
        fixture->verifyNoBoxes();
        QVERIFY(!forms::hourglassShown());
        // Reset shows no message: the set ends up empty, counted "0", with an empty mark.
        if (menu == 2) {
            QVERIFY(w.questionSet().emptySetTest());
            QCOMPARE(w.txtCount->text(), QStringLiteral("0"));
            QCOMPARE(w.txtMark->text(), QString());
            return;
        }
        QCOMPARE(fixture->boxes.shown().size(), 1);
        // The refusal is one message box under the program's message title.
        QCOMPARE(fixture->boxes.shown().constLast().title, QStringLiteral("Brisolt Speaks"));
        const QList<Row> after = rowsOf(w);
        // The same records in the same order, so the refusal left the set untouched.
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(after[i].id, before[i].id);
        verifyBookkeeping(w, after);
        QVERIFY(!w.mnuOrder->enabled()); // as the window was loaded
        QVERIFY(w.mnuRand->enabled());
    }

    void randomTestFromCurrentChapter_data()
    {
        QTest::addColumn<QString>("route");
        // route goes into txtRoute; level is what every drawn row must show, or empty when either
        // level may appear.
        QTest::addColumn<QString>("level"); // empty: both
        QTest::newRow("both levels") << "" << "";
        QTest::newRow("level 1") << "1" << "1";
        QTest::newRow("level 2") << "2" << "2";
        // The route box holding its own name draws from both levels.
        QTest::newRow("design text: both") << "txtRoute" << "";
    }
    void randomTestFromCurrentChapter()
    {
        QFETCH(QString, route);
        QFETCH(QString, level);
        auto& w = fixture->openChapter(hose);
        w.txtRoute->setText(route);
        // Queued before the click, since the prompt is shown while the handler runs.
        fixture->boxes.answer(QStringLiteral("5"));
        w.mnuCurrent_Click();
        fixture->verifyNoBoxes();
        // The last box shown is the count prompt.
        const auto& box = fixture->boxes.shown().last();
        QCOMPARE(box.text, QStringLiteral("Enter Number Of Questions"));
        QCOMPARE(box.title, inputTitle);

        const QList<Row> rows = rowsOf(w);
        QCOMPARE(rows.size(), 5);
        for (const Row& row : rows) {
            QCOMPARE(row.chapter, hose);
            if (!level.isEmpty())
                QCOMPARE(row.level, level);
        }
        QCOMPARE(w.txtQ->text(), hose);
        QCOMPARE(caption(w), QStringLiteral("Random Test - Current Chapter"));
        verifyBookkeeping(w, rows);
    }

    // A count larger than the set draws every question of it, however many
    // digits the number has.
    void randomTestLargerThanTheSet_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("wholeBank");
        QTest::newRow("500, current chapter") << "500" << false;
        // One more than the largest 32-bit signed int.
        QTest::newRow("2147483648, current chapter") << "2147483648" << false;
        // Twenty nines are beyond even an unsigned 64-bit value, yet still draw the whole set.
        QTest::newRow("20 digits, current chapter") << "99999999999999999999" << false;
        QTest::newRow("20 digits, entire bank") << "99999999999999999999" << true;
        QTest::newRow("leading zeros, entire bank") << "000099999999999999999999" << true;
    }
    void randomTestLargerThanTheSet()
    {
        QFETCH(QString, typed);
        QFETCH(bool, wholeBank);
        auto& w = fixture->openChapter(captains);
        fixture->boxes.answer(typed);
        if (wholeBank)
            w.mnuEntire_Click();
        else
            w.mnuCurrent_Click();
        fixture->verifyNoBoxes();
        // Only the prompt was shown, so the oversized count was not refused.
        QCOMPARE(fixture->boxes.shown().size(), 1); // the prompt alone: no refusal
        const QList<Row> rows = rowsOf(w);
        QCOMPARE(rows.size(), wholeBank ? fixture->storedNumber("SELECT count(*) FROM table1") : chapterSize(captains));
        // A whole-bank test sets the marker to "Snore"; a chapter test keeps the chapter title.
        QCOMPARE(w.txtQ->text(), wholeBank ? QStringLiteral("Snore") : captains);
        verifyBookkeeping(w, rows);
    }

    // A level the chapter does not hold: the draw is empty, and the marker
    // becomes the empty chapter of the empty set.
    void randomTestOfALevelTheChapterLacks()
    {
        // Every Fire Hose question becomes level 1, so route "2" finds none.
        testsupport::executeSql(database(), "UPDATE table1 SET FF='1' WHERE Chapter='Fire Hose'");
        auto& w = fixture->openChapter(hose);
        w.txtRoute->setText("2");
        fixture->boxes.answer(QStringLiteral("5"));
        w.mnuCurrent_Click();
        QVERIFY(w.questionSet().emptySetTest());
        QCOMPARE(w.txtQ->text(), QString());
        QCOMPARE(w.txtCount->text(), QStringLiteral("0"));
        QCOMPARE(w.txtMark->text(), QString());
    }

    // "" (also Cancel) and "0" cancel quietly; any other answer that is not
    // a positive whole number is refused with a message. Either way the set
    // and its bookkeeping stay.
    void countPromptRefusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("letters") << "abc" << true;
        QTest::newRow("negative") << "-3" << true;
        QTest::newRow("fraction") << "2.5" << true;
        // Only an exact "" or "0" cancels quietly; " 0" and "00" are refused.
        QTest::newRow("blank before 0") << " 0" << true;
        QTest::newRow("00") << "00" << true;
        QTest::newRow("query text") << "5 * FROM table1;" << true;
    }
    void countPromptRefusals()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        // Each menu gets its own freshly opened chapter and its own queued answers.
        for (int menu = 0; menu < 2; ++menu) {
            auto& w = fixture->openChapter(hose);
            // A marker caption, so the check at the end shows whether the menu wrote its own
            // caption.
            w.questionSet().setCaption("before");
            const QList<Row> before = rowsOf(w);
            const QString count = w.txtCount->text();
            const QString mark = w.txtMark->text();
            const int shownBefore = fixture->boxes.shown().size();
            fixture->boxes.answer(typed);
            if (refused)
                fixture->boxes.answer(forms::vbOK);
            if (menu == 0)
                w.mnuCurrent_Click();
            else
                w.mnuEntire_Click();
            fixture->verifyNoBoxes();
            const auto& shown = fixture->boxes.shown();
            // A refusal adds the prompt and the message; a quiet cancel adds the prompt alone.
            QCOMPARE(shown.size() - shownBefore, refused ? 2 : 1);
            if (refused) {
                QCOMPARE(shown.last().kind, forms::ShownBox::Kind::Message);
                QCOMPARE(shown.last().title, QStringLiteral("Brisolt Speaks"));
                QCOMPARE(shown.last().icon, int(forms::vbExclamation));
                QVERIFY(shown.last().text.contains("whole number"));
            }
            QList<int> ids, idsBefore;
            for (const Row& row : rowsOf(w))
                ids.append(row.id);
            for (const Row& row : before)
                idsBefore.append(row.id);
            QCOMPARE(ids, idsBefore);
            QCOMPARE(w.txtCount->text(), count);
            QCOMPARE(w.txtMark->text(), mark);
            QCOMPARE(w.txtQ->text(), hose);
            // The chapter test names itself before it asks; the bank test
            // changes nothing when cancelled.
            QCOMPARE(caption(w), menu == 0 ? QStringLiteral("Random Test - Current Chapter") : QStringLiteral("before"));
        }
    }

    void randomTestFromEntireBank_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("level");
        QTest::newRow("both levels") << "" << "";
        QTest::newRow("level 1") << "1" << "1";
        QTest::newRow("level 2") << "2" << "2";
    }
    void randomTestFromEntireBank()
    {
        QFETCH(QString, route);
        QFETCH(QString, level);
        auto& w = fixture->openChapter(hose);
        w.txtRoute->setText(route);
        fixture->boxes.answer(QStringLiteral("25"));
        w.mnuEntire_Click();
        fixture->verifyNoBoxes();
        const QList<Row> rows = rowsOf(w);
        QCOMPARE(rows.size(), 25);
        std::set<QString> chapters;
        for (const Row& row : rows) {
            chapters.insert(row.chapter);
            if (!level.isEmpty())
                QCOMPARE(row.level, level);
        }
        // A bank-wide draw of 25 must span several chapters.
        QVERIFY(chapters.size() > 1);
        QCOMPARE(w.txtQ->text(), QStringLiteral("Snore"));
        QCOMPARE(caption(w), QStringLiteral("All Questions Randomized"));
        verifyBookkeeping(w, rows);
    }

    void resetToBothLevels()
    {
        auto& w = fixture->openChapter(captains);
        w.txtRoute->setText("1");
        // A level-1 query on the chapter, which the reset must widen to both levels and clear the
        // route.
        w.questionSet().setQuery("SELECT * FROM table1 where FF = '1' And Chapter = " + data::sqlText(captains));
        w.mnuReset_Click();
        QCOMPARE(w.txtRoute->text(), QString());
        QList<Row> rows = rowsOf(w);
        QCOMPARE(rows.size(), chapterSize(captains));
        verifyBookkeeping(w, rows);
        QCOMPARE(caption(w), QStringLiteral("Levels Have Been Reset"));

        // After a random test from the whole bank: the whole table again,
        // counted, not the test's count.
        fixture->boxes.answer(QStringLiteral("5"));
        // The whole-bank test leaves a count of 5; the reset must recount the full table.
        w.mnuEntire_Click();
        QCOMPARE(w.txtCount->text(), QStringLiteral("5"));
        w.mnuReset_Click();
        rows = rowsOf(w);
        QCOMPARE(rows.size(), fixture->storedNumber("SELECT count(*) FROM table1"));
        // The reloaded table is on its lowest-ID record.
        QCOMPARE(w.txtCall->text(), queryValue(database(), "SELECT Call FROM table1 ORDER BY ID LIMIT 1").toString());
        verifyBookkeeping(w, rows);
    }

    void resetChapterReloadsTheCurrentRecordsChapter()
    {
        auto& w = fixture->openChapter(hose);
        w.questionSet().setQuery("table1 ");
        // Stand on a record of the chapter with the quote.
        auto& records = w.Data1->recordset();
        // Walks forward until the current record belongs to the chapter with the quote, so that
        // chapter is the one reloaded.
        while (w.txtChapter->text() != captains)
            records.moveNext();
        w.questionSet().setMarker("Sneeze");
        // Neither the marker nor the route narrows the reload: all of the chapter's rows come
        // back, and both values are kept.
        w.txtRoute->setText("2");
        w.mnuResetChapter_Click();
        const QList<Row> rows = rowsOf(w);
        QCOMPARE(rows.size(), chapterSize(captains));
        for (const Row& row : rows)
            QCOMPARE(row.chapter, captains);
        verifyBookkeeping(w, rows);
        QCOMPARE(w.txtQ->text(), QStringLiteral("Sneeze"));
        QCOMPARE(w.txtRoute->text(), QStringLiteral("2"));
        QCOMPARE(caption(w), QStringLiteral("Chapter Has Been Reset"));
    }

    // The whole table, counted and marked: the chapter's last question is
    // no longer the last one.
    void resetDatabase()
    {
        auto& w = fixture->openChapter(hose);
        w.txtRoute->setText("1");
        w.mnuResetDatabase_Click();
        const QList<Row> rows = rowsOf(w);
        QCOMPARE(rows.size(), fixture->storedNumber("SELECT count(*) FROM table1"));
        verifyBookkeeping(w, rows);
        // The reset reopens the same database file.
        QCOMPARE(w.Data1->databaseName(), database());
        QCOMPARE(w.txtQ->text(), hose);
        QCOMPARE(w.txtRoute->text(), QStringLiteral("1"));
        QCOMPARE(caption(w), QStringLiteral("Questions Reset"));
        // "Order Questions" after it orders the marker's chapter again.
        w.mnuRand_Click();
        w.mnuOrder_Click();
        QCOMPARE(rowsOf(w).size(), chapterSize(hose));
    }

    // A title with a quote works in every chapter query of these menus.
    void chapterWithAQuote()
    {
        auto& w = fixture->openChapter(captains);
        const int size = chapterSize(captains);
        // Opening the chapter already counts all its questions.
        QCOMPARE(w.txtCount->text(), QString::number(size));

        w.mnuRand_Click();
        QCOMPARE(rowsOf(w).size(), size);
        w.mnuOrder_Click();
        QCOMPARE(rowsOf(w).size(), size);
        w.mnuReset_Click();
        QCOMPARE(rowsOf(w).size(), size);
        w.mnuResetChapter_Click();
        QCOMPARE(rowsOf(w).size(), size);
        // Answers the count prompt of the current-chapter test.
        fixture->boxes.answer(QStringLiteral("3"));
        w.mnuCurrent_Click();
        const QList<Row> rows = rowsOf(w);
        QCOMPARE(rows.size(), 3);
        for (const Row& row : rows)
            QCOMPARE(row.chapter, captains);
        QCOMPARE(w.txtQ->text(), captains);
        fixture->verifyNoBoxes();
    }
};

// Creates the application and runs every private slot, once per data row where a _data slot
// exists.
QTEST_MAIN(tst_ChapterSets)
#include "tst_chaptersets.moc"
