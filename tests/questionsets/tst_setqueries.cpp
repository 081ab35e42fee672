/*
 * Checks the query texts that the set menus build and what each one selects when run against the
 * fixture's question database. Each test function gets a new fixture in init, released in cleanup.
 * The texts test compares the builders' output character for character. Other tests pass the same
 * queries to run(), which reads the rows through a DataControl the way the question window would,
 * and check chapter, level, count, order and randomness. The last two groups test levelOf and
 * readCountAnswer, which turn typed text into a level or a count.
 */
#include "support/QuestionWindowFixture.h"
#include "support/SampleChapters.h"

#include "platform/data/DataControl.h"
#include "platform/data/Quoting.h"
#include "questionsets/CountPrompt.h"
#include "questionsets/SetLoading.h"

#include <QtTest>

#include <climits>
#include <functional>
#include <set>

using namespace questionsets;

// Registers Level with the meta-type system so that levelFilter_data can declare a column of type
// Level and QFETCH can read it back.
Q_DECLARE_METATYPE(questionsets::Level)

using namespace testsupport::sample;

// The query texts of the set menus, and what each one selects when the
// question database runs it.
class tst_SetQueries : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::QuestionWindowFixture> fixture;

    // The rows a record source gives, as (ID, Chapter, FF) read through a
    // data control, as the question window would.
    struct Row {
        int id;
        QString chapter;
        // Holds the FF column as text, so it compares directly against the strings "1" and "2" in
        // the level checks.
        QString level;
    };
    // Opens a new DataControl on the fixture database for each call and refreshes it with the
    // given source. The rows come back in the order the query returns them, which the order and
    // randomness tests depend on.
    QList<Row> run(const QString& source)
    {
        data::DataControl cursor;
        cursor.setDatabaseName(fixture->databasePath());
        cursor.setRecordSource(source);
        cursor.refresh();
        QList<Row> rows;
        auto& records = cursor.recordset();
        // On an empty set, this returns before moveFirst, so the loop never starts on a recordset
        // with no rows.
        if (records.recordCount() == 0)
            return rows;
        records.moveFirst();
        while (!records.eof()) {
            rows.append({records.field(QStringLiteral("ID")).value().toInt(),
                         records.field(QStringLiteral("Chapter")).value().toString(),
                         records.field(QStringLiteral("FF")).value().toString()});
            records.moveNext();
        }
        return rows;
    }

private slots:
    void init() { fixture = std::make_unique<testsupport::QuestionWindowFixture>(); }
    void cleanup() { fixture.reset(); }

    // The expected strings are exact, odd spacing included. Examples are the missing blank before
    // ORDER BY, the double blanks after Top, and the doubled quote in Captain''s. Any change to
    // spacing in the builders breaks these rows.
    void texts_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        QTest::newRow("chapter") << chapterQuery(hose) << "SELECT * FROM table1 where Chapter='Fire Hose'";
        QTest::newRow("chapter with a quote")
            << chapterQuery(captains) << "SELECT * FROM table1 where Chapter='Captain''s Duties'";
        QTest::newRow("order chapter") << orderQuery(hose) << "SELECT * FROM table1 where Chapter='Fire Hose'";
        // Passing "Snore" instead of a chapter title gives a whole-table column list with no where
        // clause.
        QTest::newRow("order whole table")
            << orderQuery("Snore")
            << "SELECT id, elephant, call, question, answer,a,b,c,d, picture, memo, qnum, x, FF, picbox, snoop, A1, "
               "B1, C1, D1, page, photo, chapter FROM table1 ";
        QTest::newRow("randomize chapter")
            << randomizeQuery(hose) << "SELECT * FROM table1 where Chapter='Fire Hose'ORDER BY Rnd(id);";
        QTest::newRow("randomize whole table")
            << randomizeQuery("Snore")
            << "SELECT id, elephant, call, d_strip1, question, answer,a,b,c,d, picture, memo, qnum, x, FF, picbox, "
               "snoop, A1, B1, C1, D1, page, photo, chapter FROM table1 ORDER BY Rnd(id);";
        QTest::newRow("reset levels chapter")
            << resetLevelsQuery(hose) << "SELECT * FROM table1 where chapter='Fire Hose'";
        // For the whole table, the reset query is only the table name followed by a blank, not a
        // SELECT statement.
        QTest::newRow("reset levels whole table") << resetLevelsQuery("Snore") << "table1 ";
        QTest::newRow("reset chapter")
            << resetChapterQuery(captains) << "SELECT * FROM table1 where Chapter =  'Captain''s Duties' ";
        QTest::newRow("current chapter, level 1")
            << currentChapterTestQuery(5, hose, Level::One)
            << "SELECT Top 5  * FROM table1 where FF = '1'  And chapter='Fire Hose'ORDER BY Rnd(id);";
        QTest::newRow("current chapter, level 2")
            << currentChapterTestQuery(7, hose, Level::Two)
            << "SELECT Top 7  * FROM table1 where FF = '2'  And chapter='Fire Hose'ORDER BY Rnd(id);";
        QTest::newRow("current chapter, both levels")
            << currentChapterTestQuery(3, captains, Level::Both)
            << "SELECT Top 3  * FROM table1 where chapter='Captain''s Duties' ORDER BY Rnd(id);";
        QTest::newRow("entire bank, level 1")
            << entireBankTestQuery(10, Level::One) << "SELECT Top 10  * FROM table1 where FF = '1' ORDER BY Rnd(id);";
        QTest::newRow("entire bank, level 2")
            << entireBankTestQuery(10, Level::Two) << "SELECT Top 10  * FROM table1 where FF = '2' ORDER BY Rnd(id);";
        QTest::newRow("entire bank, both levels")
            << entireBankTestQuery(12, Level::Both)
            << "SELECT TOP  12 id, call, question, snoop, d_strip1, answer,a,b,c,d,E, picture, qnum, x, picbox, memo, "
               "Elephant, FF, page, chapter FROM table1 ORDER BY Rnd(id);";
    }
    void texts()
    {
        QFETCH(QString, query);
        QFETCH(QString, expected);
        QCOMPARE(query, expected);
    }

    // Only the exact texts "1" and "2" select a single level. Empty text, the design text, and "1"
    // with a leading blank all fall back to Level::Both.
    void levelFilter_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<Level>("expected");
        QTest::newRow("1") << "1" << Level::One;
        QTest::newRow("2") << "2" << Level::Two;
        QTest::newRow("empty") << "" << Level::Both;
        QTest::newRow("design text") << "txtRoute" << Level::Both;
        QTest::newRow("blank before") << " 1" << Level::Both;
    }
    void levelFilter()
    {
        QFETCH(QString, route);
        QFETCH(Level, expected);
        QCOMPARE(levelOf(route), expected);
    }

    // Every chapter query selects exactly its chapter's records, a title
    // with a quote included.
    void chapterQueriesSelectTheChapter_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::newRow("plain title") << hose;
        QTest::newRow("title with a quote") << captains;
    }
    void chapterQueriesSelectTheChapter()
    {
        QFETCH(QString, chapter);
        // The expected count comes from the database itself, with the title quoted by sqlText, so
        // the check holds for titles that contain a quote.
        const int inChapter = fixture->storedNumber("SELECT count(*) FROM table1 WHERE Chapter=" + data::sqlText(chapter));
        QVERIFY(inChapter > 0);
        // The test query is given a count of 1000 with Level::Both so that, like the other five
        // queries, it must return the whole chapter and nothing outside it.
        for (const QString& query : {chapterQuery(chapter), orderQuery(chapter), randomizeQuery(chapter),
                                     resetLevelsQuery(chapter), resetChapterQuery(chapter),
                                     currentChapterTestQuery(1000, chapter, Level::Both)}) {
            const QList<Row> rows = run(query);
            QCOMPARE(rows.size(), inChapter);
            for (const Row& row : rows)
                QCOMPARE(row.chapter, chapter);
        }
    }

    void orderedChapterKeepsStoredOrder()
    {
        const QList<Row> rows = run(orderQuery(hose));
        // Stored order means strictly rising IDs. Two equal IDs or one step backwards fails the
        // test.
        for (int i = 1; i < rows.size(); ++i)
            QVERIFY(rows[i - 1].id < rows[i].id);
    }

    // Each "Snore" query must return every row of table1, however it orders or names its columns.
    void wholeTableQueries()
    {
        const int all = fixture->storedNumber("SELECT count(*) FROM table1");
        QCOMPARE(run(orderQuery("Snore")).size(), all);
        QCOMPARE(run(randomizeQuery("Snore")).size(), all);
        QCOMPARE(run(resetLevelsQuery("Snore")).size(), all);
    }

    void randomTestsKeepTheirCountAndLevel_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("expectedRows");
        // An empty chapter or level in a row turns that check off, so the bank-wide rows are
        // checked on count and level only.
        QTest::addColumn<QString>("chapter"); // empty: any
        QTest::addColumn<QString>("level");   // empty: any
        QTest::newRow("chapter, level 1") << currentChapterTestQuery(5, hose, Level::One) << 5 << hose << "1";
        QTest::newRow("chapter, level 2") << currentChapterTestQuery(4, hose, Level::Two) << 4 << hose << "2";
        QTest::newRow("chapter, both") << currentChapterTestQuery(9, hose, Level::Both) << 9 << hose << "";
        QTest::newRow("quoted chapter, level 1") << currentChapterTestQuery(2, captains, Level::One) << 2 << captains << "1";
        // Fire Hose holds 18 questions, so asking Top 500 returns those 18 rather than failing or
        // padding the set.
        QTest::newRow("more than the chapter holds")
            << currentChapterTestQuery(500, hose, Level::Both) << 18 << hose << "";
        QTest::newRow("bank, level 1") << entireBankTestQuery(20, Level::One) << 20 << "" << "1";
        QTest::newRow("bank, level 2") << entireBankTestQuery(20, Level::Two) << 20 << "" << "2";
        QTest::newRow("bank, both") << entireBankTestQuery(30, Level::Both) << 30 << "" << "";
    }
    void randomTestsKeepTheirCountAndLevel()
    {
        QFETCH(QString, query);
        QFETCH(int, expectedRows);
        QFETCH(QString, chapter);
        QFETCH(QString, level);
        const QList<Row> rows = run(query);
        QCOMPARE(rows.size(), expectedRows);
        std::set<int> ids;
        for (const Row& row : rows) {
            ids.insert(row.id);
            if (!chapter.isEmpty())
                QCOMPARE(row.chapter, chapter);
            if (!level.isEmpty())
                QCOMPARE(row.level, level);
        }
        // Collecting the IDs in a set catches any question drawn twice. One duplicate would make
        // the set smaller than expectedRows.
        QCOMPARE(int(ids.size()), expectedRows);
    }

    // One run of a random query is already a random draw: repeated runs give
    // different orders, and every question of the chapter can come first.
    void randomQueryDrawsAfreshEachRun()
    {
        const QString query = randomizeQuery(hose);
        std::set<int> firsts;
        QList<int> previousOrder;
        bool orderChanged = false;
        // Over 400 runs, it is enough that any two runs in a row differ in order. Every Fire Hose
        // question must also appear first at least once, which a fixed or partly random order
        // would fail.
        for (int run = 0; run < 400; ++run) {
            const QList<Row> rows = this->run(query);
            QList<int> order;
            for (const Row& row : rows)
                order.append(row.id);
            if (!previousOrder.isEmpty() && order != previousOrder)
                orderChanged = true;
            previousOrder = order;
            // order.first() is safe here only because the Fire Hose chapter is not empty.
            firsts.insert(order.first());
        }
        QVERIFY(orderChanged);
        QCOMPARE(int(firsts.size()), fixture->storedNumber("SELECT count(*) FROM table1 WHERE Chapter='Fire Hose'"));
    }

    void countAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        // Cancel is kept for the exact texts "" and "0". With a blank before it, " 0" is refused
        // rather than cancelled, while blanks around 5 are trimmed and accepted.
        QTest::newRow("empty cancels") << "" << int(CountAnswer::Cancelled) << 0;
        QTest::newRow("0 cancels") << "0" << int(CountAnswer::Cancelled) << 0;
        QTest::newRow("5") << "5" << int(CountAnswer::Count) << 5;
        QTest::newRow("blank around 5") << " 5 " << int(CountAnswer::Count) << 5;
        QTest::newRow("blank before 0") << " 0" << int(CountAnswer::Refused) << 0;
        QTest::newRow("00") << "00" << int(CountAnswer::Refused) << 0;
        QTest::newRow("letters") << "abc" << int(CountAnswer::Refused) << 0;
        QTest::newRow("negative") << "-3" << int(CountAnswer::Refused) << 0;
        QTest::newRow("fraction") << "2.5" << int(CountAnswer::Refused) << 0;
        QTest::newRow("query text") << "5 * FROM table1;--" << int(CountAnswer::Refused) << 0;
        // A count made of digits that is too large for an int is capped at INT_MAX rather than
        // refused. Question numbers further down refuse the same text.
        QTest::newRow("larger than any set") << "99999999999999999999" << int(CountAnswer::Count) << INT_MAX;
    }
    void countAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(int, kind);
        QFETCH(int, count);
        const CountAnswer answer = readCountAnswer(typed);
        QCOMPARE(int(answer.kind), kind);
        QCOMPARE(answer.count, count);
    }

    // A question number typed with a fraction is the nearest whole number,
    // a half the even one, read from the digits as typed; what names no
    // positive number of a question is refused.
    void questionNumberAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::newRow("empty cancels") << "" << int(CountAnswer::Cancelled) << 0;
        QTest::newRow("0 cancels") << "0" << int(CountAnswer::Cancelled) << 0;
        QTest::newRow("12") << "12" << int(CountAnswer::Count) << 12;
        // A half rounds to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14. The rounding
        // is read from the digits as typed, so 12.50 is still a half and 12.5000001 goes up to 13.
        QTest::newRow("12.5 to the even 12") << "12.5" << int(CountAnswer::Count) << 12;
        QTest::newRow("13.5 to the even 14") << "13.5" << int(CountAnswer::Count) << 14;
        QTest::newRow("12.7 up") << "12.7" << int(CountAnswer::Count) << 13;
        QTest::newRow("12.4999 down") << "12.4999" << int(CountAnswer::Count) << 12;
        QTest::newRow("12.5000001 past the half") << "12.5000001" << int(CountAnswer::Count) << 13;
        QTest::newRow("12.50 a half still") << "12.50" << int(CountAnswer::Count) << 12;
        QTest::newRow("blanks around") << " 12.5 " << int(CountAnswer::Count) << 12;
        QTest::newRow("point without a fraction") << "12." << int(CountAnswer::Count) << 12;
        // Text with no whole part still counts: ".7" rounds up to 1. Text with only a point, or
        // "12." with an empty fraction, reads as the whole part alone.
        QTest::newRow("fraction alone") << ".7" << int(CountAnswer::Count) << 1;
        QTest::newRow("leading zero") << "012" << int(CountAnswer::Count) << 12;
        // 2147483647.4 rounds down to INT_MAX and is accepted. 2147483647.5 would round to
        // 2147483648, which does not fit in an int, so it is refused.
        QTest::newRow("largest") << "2147483647.4" << int(CountAnswer::Count) << INT_MAX;
        QTest::newRow("rounds past the largest") << "2147483647.5" << int(CountAnswer::Refused) << 0;
        QTest::newRow("too large") << "99999999999999999999" << int(CountAnswer::Refused) << 0;
        // 0.5 rounds to the even 0, which names no positive question, so it is refused rather than
        // cancelled.
        QTest::newRow("0.5 to the even 0") << "0.5" << int(CountAnswer::Refused) << 0;
        QTest::newRow("00") << "00" << int(CountAnswer::Refused) << 0;
        QTest::newRow("point alone") << "." << int(CountAnswer::Refused) << 0;
        QTest::newRow("two points") << "1.2.3" << int(CountAnswer::Refused) << 0;
        QTest::newRow("negative") << "-12.5" << int(CountAnswer::Refused) << 0;
        QTest::newRow("comma") << "12,5" << int(CountAnswer::Refused) << 0;
        QTest::newRow("exponent") << "1e2" << int(CountAnswer::Refused) << 0;
        QTest::newRow("letters") << "abc" << int(CountAnswer::Refused) << 0;
        // Digits outside 0 to 9 are refused even though they are numerals.
        QTest::newRow("other digits") << QString::fromUtf8("\u0661\u0662") << int(CountAnswer::Refused) << 0;
    }
    void questionNumberAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(int, kind);
        QFETCH(int, number);
        // Passing NumberUse::QuestionNumber selects the rounding rules. The one-argument form used
        // in countAnswers refuses any fraction.
        const CountAnswer answer = readCountAnswer(typed, questionsets::NumberUse::QuestionNumber);
        QCOMPARE(int(answer.kind), kind);
        QCOMPARE(answer.count, number);
    }
};

QTEST_MAIN(tst_SetQueries)
#include "tst_setqueries.moc"
