/*
 * Checks the editing rules for new database numbers, stored question numbers, free numbers for
 * copied questions, and the three typed-key rules, all as plain functions with no window. Each
 * `_data` slot fills a table of rows, and the slot of the same name fetches one row at a time and
 * compares the function's result with it.
 */
#include "editing/EditKeys.h"
#include "editing/NewRecordNumbers.h"

#include <QtTest>

#include <optional>

using OptionalNumber = std::optional<qint64>;
// Without this declaration, QTest::addColumn and QFETCH cannot hold std::optional<qint64> in a
// QVariant, and the data tables below would not compile.
Q_DECLARE_METATYPE(OptionalNumber)

// The rules of new question numbers and of the keys the edit boxes change,
// without a window.
class tst_EditRules : public QObject {
    Q_OBJECT

private slots:
    void databaseNumberFollowsTheLargest_data()
    {
        QTest::addColumn<OptionalNumber>("largest");
        QTest::addColumn<OptionalNumber>("next");
        // A missing largest number, zero and negative numbers all lead to 1, so a new number is
        // never below 1.
        QTest::newRow("bank without numbers") << OptionalNumber() << OptionalNumber(1);
        QTest::newRow("zero") << OptionalNumber(0) << OptionalNumber(1);
        QTest::newRow("only negative numbers") << OptionalNumber(-5) << OptionalNumber(1);
        QTest::newRow("ordinary") << OptionalNumber(1742) << OptionalNumber(1743);
        QTest::newRow("one below the largest 32-bit number")
            << OptionalNumber(2147483646) << OptionalNumber(2147483647);
        // The limit is the largest 32-bit number: at or beyond it an empty optional says no number
        // is left, rather than wrapping around.
        QTest::newRow("the largest 32-bit number: none left") << OptionalNumber(2147483647) << OptionalNumber();
        QTest::newRow("beyond 32 bits") << OptionalNumber(5000000000) << OptionalNumber();
    }
    void databaseNumberFollowsTheLargest()
    {
        QFETCH(OptionalNumber, largest);
        QFETCH(OptionalNumber, next);
        QCOMPARE(editing::nextDatabaseNumber(largest), next);
    }

    void questionNumberIsReadAsAWholeNumber_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<OptionalNumber>("value");
        QTest::newRow("7") << "7" << OptionalNumber(7);
        // Blanks around the digits and leading zeros are accepted, but any other character makes
        // the whole value empty.
        QTest::newRow("blanks around") << " 7 " << OptionalNumber(7);
        QTest::newRow("leading zero") << "07" << OptionalNumber(7);
        QTest::newRow("empty") << "" << OptionalNumber();
        QTest::newRow("letters after digits") << "12a" << OptionalNumber();
        QTest::newRow("fraction") << "1.5" << OptionalNumber();
        QTest::newRow("words") << "seven" << OptionalNumber();
    }
    void questionNumberIsReadAsAWholeNumber()
    {
        QFETCH(QString, stored);
        QFETCH(OptionalNumber, value);
        QCOMPARE(editing::questionNumberValue(stored), value);
    }

    void nextQuestionNumber()
    {
        QCOMPARE(editing::nextQuestionNumber(OptionalNumber(7)), QStringLiteral("8"));
        // An empty number starts the count at "1".
        QCOMPARE(editing::nextQuestionNumber(OptionalNumber()), QStringLiteral("1"));
    }

    // The number a copy gets in a chapter holding `held`, asked for `wanted`.
    void copyTakesANumberTheChapterDoesNotHold_data()
    {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QString>("number");
        const QStringList oneToThree{"1", "2", "3"};
        QTest::newRow("free number kept") << "4" << oneToThree << "4";
        QTest::newRow("free number far on kept") << "77" << oneToThree << "77";
        // A held number is replaced by one above the largest held one: "2" among 1, 2, 3 gives 4.
        QTest::newRow("held: the next one") << "2" << oneToThree << "4";
        // " 03" is read as 3, so it counts as held even though the text differs.
        QTest::newRow("held with blanks and a zero") << " 03" << oneToThree << "4";
        QTest::newRow("the last one again") << "3" << oneToThree << "4";
        // "12" is held and 7 is the last listed, so 8 is tried and is free.
        QTest::newRow("7 after 12: 8 while free") << "12" << QStringList{"12", "7"} << "8";
        // Here 8 is held too, so the number falls back to the largest, 12, plus one: 13.
        QTest::newRow("7 after 12 with 8 held: above the largest")
            << "7" << QStringList{"8", "12", "7"} << "13";
        // An empty last number cannot be followed, so the largest held number, 2, plus one gives
        // 3.
        QTest::newRow("unnumbered last question") << "1" << QStringList{"1", "2", ""} << "3";
        QTest::newRow("chapter without questions") << "1" << QStringList{} << "1";
        QTest::newRow("text not held kept") << "12a" << oneToThree << "12a";
        // "12a" matches "12a " once blanks are ignored, and the largest whole number, 1, plus one
        // gives 2.
        QTest::newRow("text held") << "12a" << QStringList{"1", "12a "} << "2";
    }
    void copyTakesANumberTheChapterDoesNotHold()
    {
        QFETCH(QString, wanted);
        QFETCH(QStringList, held);
        QFETCH(QString, number);
        QCOMPARE(editing::freeQuestionNumber(wanted, held), number);
    }

    // key typed, box text before it, and what the three rules make of it.
    void typedKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<int>("firstLetter");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("answer");
        QTest::newRow("a into an empty box") << int('a') << "" << int('A') << int('A') << 0;
        // The first-letter rule capitalizes only into an empty box, while the upper-case rule
        // always does.
        QTest::newRow("a after text") << int('a') << "Th" << int('a') << int('A') << 0;
        // Answer keys a to d, in either case, map to indexes 0 to 3, and every other key gives -1.
        QTest::newRow("d") << int('d') << "" << int('D') << int('D') << 3;
        QTest::newRow("capital C") << int('C') << "x" << int('C') << int('C') << 2;
        QTest::newRow("e is no answer") << int('e') << "" << int('E') << int('E') << -1;
        QTest::newRow("x into an empty box") << int('x') << "" << int('X') << int('X') << -1;
        QTest::newRow("digit") << int('7') << "" << int('7') << int('7') << -1;
        QTest::newRow("blank") << int(' ') << "" << int(' ') << int(' ') << -1;
        // Enter and Backspace pass through every rule unchanged.
        QTest::newRow("Enter") << editing::enterKey << "" << editing::enterKey << editing::enterKey << -1;
        QTest::newRow("Backspace") << 8 << "" << 8 << 8 << -1;
        // Upper-casing also covers Latin-1 letters, turning 0xE9 into 0xC9.
        QTest::newRow("e acute") << 0xE9 << "" << 0xC9 << 0xC9 << -1;
    }
    void typedKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, boxText);
        QFETCH(int, firstLetter);
        QFETCH(int, upper);
        QFETCH(int, answer);
        QCOMPARE(editing::firstLetterKey(boxText, key), firstLetter);
        QCOMPARE(editing::upperCaseKey(key), upper);
        QCOMPARE(editing::answerIndexOfKey(key), answer);
    }
};

// No window is shown, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(tst_EditRules)
#include "tst_editrules.moc"
