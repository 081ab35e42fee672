/*
 * Checks the date engine's reading of text into a date, run against a TestEngine whose "today" is
 * fixedToday (06/15/2003, as the rows show). Each test sets the engine's format, bounds, current
 * field or flags, calls one of ParseDateText, ParseSetText, ParseEditText or ReformatText, and
 * compares the returned code, the date parts and the rewritten Text (through readable). The modes
 * are passed as plain ints: the row names show 0 as plain reading, 1 as invalid-to-today, 2 as
 * repair and 3 as normalising. The rows expect 0 for an accepted date and 380 for a refused one.
 */
#include "controls/dateinput/DateEngine.h"
#include "EngineFixture.h"

#include <QtTest>

using namespace dateinput;
using enginetest::fixedToday;
using enginetest::readable;
using enginetest::TestEngine;

// Registers DateBounds with the meta-type system so it can be a QTest column type in addColumn and
// QFETCH.
Q_DECLARE_METATYPE(dateinput::DateBounds)

namespace {

// Builds bounds that set only the year limits and leave every other limit at DateBounds' defaults;
// the ints are narrowed to the int16_t fields.
DateBounds withYears(int minYear, int maxYear)
{
    DateBounds b;
    b.minYear = std::int16_t(minYear);
    b.maxYear = std::int16_t(maxYear);
    return b;
}

// The Julian day number as decimal text, used as the expected Text in the Julian rows, for example
// for fixedToday.
QString julianText(DateParts date) { return QString::number(DateToJulianDay(date)); }

} // namespace

// Each slot with a _data twin is run once per row, the row's columns fetched by name.
class tst_DateParser : public QObject {
    Q_OBJECT

private slots:
    // What each mode makes of an invalid date, with the field the caret is in.
    void modes_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        // Every row first shows this text, so a refused reading can be seen to leave it in place.
        const QString y2k = "01/01/2000";
        QTest::newRow("a valid date") << 0 << y2k << 0 << "04/17/2001" << 0 << 0 << "04/17/2001";
        // Plain mode refuses a day that does not exist, and Text stays the date shown before.
        QTest::newRow("plain: 30 February refused, Text kept") << 0 << y2k << 0 << "02/30/1999" << 0 << 380 << y2k;
        QTest::newRow("today: an invalid date becomes today") << 0 << y2k << 0 << "02/30/1999" << 1 << 0
                                                              << "06/15/2003";
        QTest::newRow("normalised: 30 February is 2 March") << 0 << y2k << 0 << "02/30/1999" << 3 << 0
                                                            << "03/02/1999";
        QTest::newRow("normalised: 31 April is 1 May") << 0 << y2k << 0 << "04/31/2001" << 3 << 0 << "05/01/2001";
        // The caret is in field 0, the month in format 0, so repair changes the month rather than
        // the day.
        QTest::newRow("repair month: day 30 goes to April") << 0 << y2k << 0 << "02/30/1999" << 2 << 0
                                                            << "04/30/1999";
        QTest::newRow("repair month: day 31 goes to January") << 0 << y2k << 0 << "02/31/1999" << 2 << 0
                                                              << "01/31/1999";
        QTest::newRow("repair month: 29 February finds a leap year") << 0 << y2k << 0 << "02/29/1999" << 2 << 0
                                                                     << "02/29/1996";
        QTest::newRow("repair month: 13 becomes 12") << 0 << y2k << 0 << "13/10/2000" << 2 << 0 << "12/10/2000";
        // With the caret in the day field (1), repair clamps the day to the month's last day: 28,
        // since 1999 is not a leap year.
        QTest::newRow("repair day: the month's last day") << 0 << y2k << 1 << "02/30/1999" << 2 << 0
                                                          << "02/28/1999";
        // With the caret in the year, repair keeps 29 February and looks back for a leap year,
        // 1996.
        QTest::newRow("repair year: back to a leap year") << 0 << y2k << 2 << "02/29/1999" << 2 << 0
                                                          << "02/29/1996";
        QTest::newRow("repair year: past 9999") << 0 << y2k << 2 << "12/10/12000" << 2 << 0 << "12/10/9999";
        QTest::newRow("repair year: 99999 is a large year, not a negative one")
            << 0 << y2k << 2 << "01/01/99999" << 2 << 0 << "01/01/9999";
        // Format 3 carries a weekday; no field choice makes this text valid, so the result is
        // refused and Text is kept.
        QTest::newRow("repair cannot mend a weekday") << 3 << "Saturday, January 1, 2000" << 0
                                                      << "Monday, February 30, 2000" << 2 << 380
                                                      << "Saturday, January 1, 2000";
    }
    void modes()
    {
        QFETCH(int, format);
        QFETCH(QString, shown);
        QFETCH(int, field);
        QFETCH(QString, given);
        QFETCH(int, mode);
        QFETCH(int, result);
        QFETCH(QString, text);
        // show sets Text, and the check that it reads back confirms the starting state before the
        // parse.
        TestEngine t(format);
        t.show(shown.toStdString());
        QCOMPARE(readable(t.engine.text), shown);
        // currentField tells repair mode which part of the date it may change.
        t.engine.currentField = field;
        DateParts date;
        QCOMPARE(t.engine.ParseDateText(given.toStdString(), date, mode), result);
        QCOMPARE(readable(t.engine.text), text);
    }

    // The field to repair, when typing set one, wins over the caret's field.
    void fieldToRepair()
    {
        TestEngine t;
        t.show("01/01/2000");
        t.engine.currentField = 0;
        // fieldToRepair 1 (day) overrides the caret's field 0, so 02/30/1999 is clamped to
        // 02/28/1999 instead of having its month changed.
        t.engine.fieldToRepair = 1;
        DateParts date;
        QCOMPARE(t.engine.ParseDateText("02/30/1999", date, parseRepair), dateAccepted);
        QCOMPARE(readable(t.engine.text), "02/28/1999");
        // An accepted reading also moves the remembered year to the date's year.
        QCOMPARE(t.engine.currentYear(), std::int16_t(1999));
    }

    // A valid date is held to the bounds by the field being edited.
    void bounds_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<DateBounds>("bounds");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("text");
        // top caps the date at June 2010; topDay narrows that to 15 June.
        DateBounds top = withYears(0, 2010);
        top.maxMonth = 6;
        DateBounds topDay = top;
        topDay.maxDay = 15;
        // bottom starts at 10 March 1990.
        DateBounds bottom = withYears(1990, 9999);
        bottom.minMonth = 3;
        bottom.minDay = 10;
        // In the month field, a date past the upper bound is brought down to it: 09/15/2012
        // becomes June 2010 with day 15 kept.
        QTest::newRow("month: past the last year") << 0 << top << "09/15/2012" << "06/15/2010";
        // Bringing August 31 down to June also clamps the day to June's 30.
        QTest::newRow("month: the day kept within June") << 0 << top << "08/31/2012" << "06/30/2010";
        QTest::newRow("month: inside the bounds") << 0 << top << "09/15/2009" << "09/15/2009";
        QTest::newRow("year: before the first year") << 2 << bottom << "04/17/1980" << "04/17/1990";
        QTest::newRow("day: past the last day") << 1 << topDay << "06/20/2010" << "06/15/2010";
        // In the day field, 02/05/1985 is below every lower limit and becomes 03/10/1990.
        QTest::newRow("day: before the first day") << 1 << bottom << "02/05/1985" << "03/10/1990";
    }
    void bounds()
    {
        QFETCH(int, field);
        QFETCH(DateBounds, bounds);
        QFETCH(QString, given);
        QFETCH(QString, text);
        TestEngine t;
        // Bounds and current field are set before the parse, since both shape how an out-of-range
        // date is pulled back.
        t.engine.bounds = bounds;
        t.engine.currentField = field;
        DateParts date;
        QCOMPARE(t.engine.ParseDateText(given.toStdString(), date, parsePlain), dateAccepted);
        QCOMPARE(readable(t.engine.text), text);
    }

    // A text with blank parts is completed from today unless blanks are
    // allowed; a day that typing left short is put right first.
    void completion_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("allowBlank");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("text");
        // With blanks not allowed, each blank part takes today's part: month 06, day 15, year
        // 2003.
        QTest::newRow("blank month from today") << 0 << false << "  /15/2001" << "06/15/2001";
        QTest::newRow("blank day from today") << 0 << false << "04/  /2001" << "04/15/2001";
        QTest::newRow("blank year from today") << 0 << false << "04/17/    " << "04/17/2003";
        QTest::newRow("empty text is today") << 0 << false << "" << "06/15/2003";
        QTest::newRow("blanks allowed stay blank") << 0 << true << "04/  /2001" << "04/  /2001";
        QTest::newRow("empty text with blanks allowed") << 0 << true << "" << "  /  /    ";
        // A month past 12 is clamped to 12 even while the day stays blank.
        QTest::newRow("a month past 12 with a blank day") << 0 << true << "15/  /2001" << "12/  /2001";
        // An empty day field is padded to two blanks when blanks are allowed, and completed to 15
        // when they are not.
        QTest::newRow("an empty day gets its zeros") << 0 << true << "04//2001" << "04/  /2001";
        QTest::newRow("an empty day completed") << 0 << false << "04//2001" << "04/15/2001";
        QTest::newRow("a day of one digit") << 0 << false << "04/5/2001" << "04/05/2001";
        // A lone 3 is read as the tens of a day still being typed, so it becomes 30.
        QTest::newRow("a first day digit 3 waits for its second") << 0 << false << "04/3/2001" << "04/30/2001";
        QTest::newRow("short month and short day") << 0 << false << "4/5/2001" << "04/05/2001";
        // In format 6 a blank two-digit year becomes 00, not today's year.
        QTest::newRow("a blank two-digit year is not completed") << 6 << false << "17-Apr-  " << "17-Apr-00";
        // A month name that matches no month is replaced by today's month, June.
        QTest::newRow("an unknown month name") << 6 << false << "17-Xyz-01" << "17-Jun-01";
    }
    void completion()
    {
        QFETCH(int, format);
        QFETCH(bool, allowBlank);
        QFETCH(QString, given);
        QFETCH(QString, text);
        TestEngine t(format);
        t.engine.allowBlank = allowBlank;
        DateParts date;
        QCOMPARE(t.engine.ParseDateText(given.toStdString(), date, parsePlain), dateAccepted);
        QCOMPARE(readable(t.engine.text), text);
    }

    // While a text from outside is tested, a blank part is reported instead.
    void incompleteFlag()
    {
        TestEngine t;
        t.show("01/01/2000");
        // incompleteFlag makes a blank part a reported result rather than a completion.
        t.engine.incompleteFlag = true;
        DateParts date;
        QCOMPARE(t.engine.ParseDateText("04/  /2001", date, parsePlain), dateIncomplete);
        // Text is left as shown while the returned parts carry 0 for the blank day.
        QCOMPARE(readable(t.engine.text), "01/01/2000");
        QCOMPARE(date, (DateParts{4, 0, 2001}));
    }

    // A short day repaired before a "/" keeps the rest of a longer pattern.
    void dayRepairKeepsTheRest()
    {
        TestEngine t(formatGeneral);
        // formatGeneral takes its pattern from the intl setting sShortDate, set here to a full
        // month name.
        t.intl["sShortDate"] = "dd/MMMM/yyyy";
        DateParts date;
        // The one-digit day 5 is padded to 05 and the rest of the text, April and 2001, is read
        // unchanged.
        QCOMPARE(t.engine.ParseDateText("5/April/2001", date, parsePlain), dateAccepted);
        QCOMPARE(date, (DateParts{4, 5, 2001}));
        QCOMPARE(readable(t.engine.text), "05/April/2001");
    }

    // A day of one digit is read by where the text came from: typed, it is
    // the tens of a day still being typed; set, pasted or left by a Delete,
    // it is the whole day, before any separator.
    void oneDigitDay_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("typed"); // none: typing never leaves such a text
        QTest::addColumn<QString>("fromOutside");
        QTest::addColumn<int>("editedDay"); // the day read without completing, as a text from outside
        QTest::newRow("1 before a slash") << 0 << "4/1/2001" << "04/10/2001" << "04/01/2001" << 1;
        QTest::newRow("3 before a slash") << 0 << "1/3/2001" << "01/30/2001" << "01/03/2001" << 3;
        QTest::newRow("a digit above 3") << 0 << "04/7/2001" << "04/07/2001" << "04/07/2001" << 7;
        QTest::newRow("two digits") << 0 << "04/17/2001" << "04/17/2001" << "04/17/2001" << 17;
        // No typed column here: format 6 rows are only read as text from outside.
        QTest::newRow("1 before a dash") << 6 << "1-Mar-01" << QString() << "01-Mar-01" << 1;
    }
    void oneDigitDay()
    {
        QFETCH(int, format);
        QFETCH(QString, given);
        QFETCH(QString, typed);
        QFETCH(QString, fromOutside);
        QFETCH(int, editedDay);
        TestEngine t(format);
        DateParts date;
        // A null typed column skips the typing path; QString() is null, unlike an empty string.
        if (!typed.isNull()) {
            QCOMPARE(t.engine.ParseDateText(given.toStdString(), date, parsePlain), dateAccepted);
            QCOMPARE(readable(t.engine.text), typed);
        }
        // Read as a set text, the one digit before the slash is the whole day, so 4/1 is 04/01,
        // not 04/10.
        QCOMPARE(t.engine.ParseSetText(given.toStdString(), date, parsePlain), dateAccepted);
        QCOMPARE(readable(t.engine.text), fromOutside);
        // ReformatText reads the engine's own Text, so Text is loaded first; DayDigits::given
        // gives the from-outside reading.
        t.engine.text = given.toStdString();
        QCOMPARE(t.engine.ReformatText(parsePlain, DayDigits::given), dateAccepted);
        QCOMPARE(readable(t.engine.text), fromOutside);
        // ParseEditText returns the parts without completing or writing, so its day is the digit
        // as given.
        QCOMPARE(int(t.engine.ParseEditText(given.toStdString(), DayDigits::given).day), editedDay);
    }

    // Blanks around a text from outside, as the single-byte text carries
    // them (a no-break space is 0xA0), are passed over: the text reads as the
    // same text without them, not with every part shifted into the next.
    void blanksAroundAGivenText_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QString>("text");
        QTest::newRow("a tab before") << 0 << QByteArray("\t12/25/2001") << "12/25/2001";
        QTest::newRow("a no-break space before") << 0 << QByteArray("\xA0" "12/25/2001") << "12/25/2001";
        QTest::newRow("a space before") << 0 << QByteArray(" 12/25/2001") << "12/25/2001";
        // Space, tab, no-break space, vertical tab and form feed are all passed over before the
        // date.
        QTest::newRow("blanks of every kind before") << 0 << QByteArray(" \t\xA0\v\f" "12/25/2001") << "12/25/2001";
        QTest::newRow("a tab and a no-break space after") << 0 << QByteArray("12/25/2001\t\xA0") << "12/25/2001";
        QTest::newRow("blanks on both sides") << 0 << QByteArray("\xA0\t12/25/2001 \r\n") << "12/25/2001";
        QTest::newRow("a lone day digit after a tab") << 0 << QByteArray("\t4/1/2001") << "04/01/2001";
        QTest::newRow("a month name after a no-break space") << 6 << QByteArray("\xA0" "25-Dec-01") << "25-Dec-01";
        // In the Julian format the blanks on both sides of the day number are dropped as well.
        QTest::newRow("a Julian day with a tab") << 1 << QByteArray("\t2452269\xA0") << "2452269";
    }
    void blanksAroundAGivenText()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, given);
        QFETCH(QString, text);
        const std::string outside = given.toStdString();
        // A second engine reads the text without blanks to give the parts the blank-padded text
        // must match.
        TestEngine clean(format);
        DateParts expected;
        QCOMPARE(clean.engine.ParseSetText(text.toStdString(), expected, parsePlain), dateAccepted);
        // The expected parts are checked to have no blank part, so an equal comparison means the
        // date was fully read.
        QVERIFY(!expected.anyBlank());

        TestEngine t(format);
        DateParts read;
        QCOMPARE(t.engine.ParseSetText(outside, read, parsePlain), dateAccepted);
        QCOMPARE(readable(t.engine.text), text);
        QCOMPARE(read, expected);
        // The editing reading must agree too, compared between the padded and the plain text.
        QCOMPARE(t.engine.ParseEditText(outside, DayDigits::given),
                 clean.engine.ParseEditText(text.toStdString(), DayDigits::given));
        // ReformatText works on Text in place, so the padded bytes are loaded into it before the
        // call.
        t.engine.text = outside;
        QCOMPARE(t.engine.ReformatText(parsePlain, DayDigits::given), dateAccepted);
        QCOMPARE(readable(t.engine.text), text);
    }

    void julian_data()
    {
        QTest::addColumn<bool>("allowBlank");
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        // The Julian text shown before each row, returned as Text when the reading is refused.
        const QString kept = "2452017";
        const QString today = julianText(fixedToday);
        QTest::newRow("a day number") << false << "2451545" << 0 << 0 << "2451545";
        // The leading space and the letters after the digits are ignored, leaving 2451545.
        QTest::newRow("written in its plain form") << false << " 2451545xyz" << 0 << 0 << "2451545";
        // With blanks allowed, 0 and text with no number both give the blank date, written as 0.
        QTest::newRow("0 is the blank date") << true << "0" << 0 << 0 << "0";
        QTest::newRow("no number is the blank date") << true << "abc" << 0 << 0 << "0";
        // Without blanks allowed, 0 is completed to today's day number.
        QTest::newRow("0 completed to today") << false << "0" << 0 << 0 << today;
        QTest::newRow("past 9999: refused, Text kept") << false << "99999999" << 0 << 380 << kept;
        QTest::newRow("negative: refused, Text kept") << false << "-5" << 0 << 380 << kept;
        // Mode 1 turns the refused day number into today instead.
        QTest::newRow("past 9999 becomes today in mode 1") << false << "99999999" << 1 << 0 << today;
    }
    void julian()
    {
        QFETCH(bool, allowBlank);
        QFETCH(QString, given);
        QFETCH(int, mode);
        QFETCH(int, result);
        QFETCH(QString, text);
        TestEngine t(formatJulian);
        t.show("2452017");
        t.engine.allowBlank = allowBlank;
        DateParts date;
        QCOMPARE(t.engine.ParseDateText(given.toStdString(), date, mode), result);
        QCOMPARE(readable(t.engine.text), text);
        // In the Julian format the single field spans the whole Text, whatever its length after
        // the reading.
        QCOMPARE(t.engine.fields()[0].length, int(t.engine.text.size()));
    }

    // Two-digit years land in the window that MinYear and MaxYear span.
    void window_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("shortDate");
        QTest::addColumn<DateBounds>("bounds");
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("year");
        // A window of 1950 to 2049: a two-digit year takes the century that puts it inside, so 20
        // is 2020 and 97 is 1997.
        const DateBounds window = withYears(1950, 2049);
        QTest::newRow("20 is 2020") << 6 << "" << window << "01-Jan-20" << 2020;
        QTest::newRow("97 is 1997") << 6 << "" << window << "01-Jan-97" << 1997;
        QTest::newRow("50 is 1950") << 6 << "" << window << "01-Jan-50" << 1950;
        QTest::newRow("49 is 2049") << 6 << "" << window << "01-Jan-49" << 2049;
        QTest::newRow("four digits typed into two") << 6 << "" << window << "01-Jan-1997" << 1997;
        // Default bounds open no window, so 97 stays the year 97.
        QTest::newRow("default bounds: 97 is the year 97") << 6 << "" << DateBounds{} << "01-Jan-97" << 97;
        // 50 would be 1950, below this window's 1960, so it is taken as MinYear.
        QTest::newRow("outside a narrow window: MinYear") << 6 << "" << withYears(1960, 2040) << "01-Jan-50" << 1960;
        // Format 4 with pattern M/d/y windows a single y as it does two.
        QTest::newRow("a single y is windowed too") << 4 << "M/d/y" << window << "4/17/01" << 2001;
    }
    void window()
    {
        QFETCH(int, format);
        QFETCH(QString, shortDate);
        QFETCH(DateBounds, bounds);
        QFETCH(QString, given);
        QFETCH(int, year);
        TestEngine t(format);
        if (!shortDate.isEmpty())
            t.intl["sShortDate"] = shortDate.toStdString();
        t.engine.bounds = bounds;
        // The caret is put in the year field, field 2, for every row.
        t.engine.currentField = 2;
        DateParts date;
        QCOMPARE(t.engine.ParseDateText(given.toStdString(), date, parsePlain), dateAccepted);
        QCOMPARE(int(date.year), year);
        // The remembered year follows the windowed year, not the two digits.
        QCOMPARE(int(t.engine.currentYear()), year);
    }

    // Showing a date never changes the year the control remembers.
    void formattingKeepsTheCurrentYear()
    {
        TestEngine t(formatGeneral);
        t.intl["sShortDate"] = "M/d/y";
        // The remembered year is set first so a change by formatting would show.
        t.engine.setCurrentYear(2001);
        // With pattern M/d/y, 2001 is written as 01 while the remembered year stays 2001.
        QCOMPARE(readable(t.engine.FormatDateText({4, 17, 2001})), "4/17/01");
        QCOMPARE(t.engine.currentYear(), std::int16_t(2001));
    }

    void zeroFlagFromTheYear()
    {
        TestEngine t;
        DateParts date;
        // With parseInvalidToday, reading a 2001 date sets zeroFlag and reading a 1999 date clears
        // it.
        t.engine.ParseSetText("04/17/2001", date, parseInvalidToday);
        QVERIFY(t.engine.zeroFlag);
        t.engine.ParseSetText("04/17/1999", date, parseInvalidToday);
        QVERIFY(!t.engine.zeroFlag);
        // Plain reading leaves the flag alone.
        t.engine.zeroFlag = true;
        // zeroFlag is set by hand so that a plain reading's leaving it alone can be seen.
        t.engine.ParseDateText("04/17/1999", date, parsePlain);
        QVERIFY(t.engine.zeroFlag);
    }

    // Reading while editing neither completes, repairs nor writes.
    void editText_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("allowBlank");
        QTest::addColumn<QString>("given");
        QTest::addColumn<DateParts>("date");
        QTest::newRow("a blank day stays blank") << 0 << false << "04/  /2001" << DateParts{4, 0, 2001};
        // When editing, blanks in the year read as zeros, so 20 followed by two blanks is 2000.
        QTest::newRow("blanks in the year count as zeros") << 0 << false << "04/17/20  " << DateParts{4, 17, 2000};
        QTest::newRow("a Julian text") << 1 << false << "2451545" << DateParts{1, 1, 2000};
        QTest::newRow("empty, blanks allowed") << 0 << true << "" << DateParts{};
        // An empty text with blanks not allowed still reads as today, even without completion into
        // Text.
        QTest::newRow("empty is today") << 0 << false << "" << fixedToday;
        QTest::newRow("a month name") << 2 << false << "march 5, 2001" << DateParts{3, 5, 2001};
    }
    void editText()
    {
        QFETCH(int, format);
        QFETCH(bool, allowBlank);
        QFETCH(QString, given);
        QFETCH(DateParts, date);
        TestEngine t(format);
        t.engine.allowBlank = allowBlank;
        // Text is captured to prove ParseEditText does not write it.
        const std::string before = t.engine.text;
        QCOMPARE(t.engine.ParseEditText(given.toStdString()), date);
        QCOMPARE(t.engine.text, before);
        // The remembered year is still moved to the year read.
        QCOMPARE(t.engine.currentYear(), date.year);
    }

    void blanksInYearWhenReading()
    {
        // The same text read for good: the blank ends the year.
        TestEngine t;
        DateParts date;
        // The same text read for good stops the year at the blank, so it is year 20, written as
        // 0020.
        QCOMPARE(t.engine.ParseDateText("04/17/20  ", date, parsePlain), dateAccepted);
        QCOMPARE(readable(t.engine.text), "04/17/0020");
    }

    // Rewriting Text in the current format, converting from the one it was
    // last written in, and putting the caret back into a field.
    void reformat_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        // The caret goes back to the same field and offset: year field starting at 10 in April 17,
        // 2001, plus 3, is 13.
        QTest::newRow("normal to verbose") << 0 << 2 << "04/17/2001" << 2 << 3 << 0 << 0 << "April 17, 2001" << 13;
        // The Julian format has one field, so field 1 offset 0 lands at 0.
        QTest::newRow("normal to julian") << 0 << 1 << "01/01/2000" << 1 << 0 << 0 << 0 << "2451545" << 0;
        // Back in format 0, field 0 offset 2 puts the caret at the end of the month, position 2.
        QTest::newRow("julian to normal") << 1 << 0 << "2451545" << 0 << 2 << 0 << 0 << "01/01/2000" << 2;
        // Field 4 is empty after the change, so the caret moves to a field with text and ends at 5
        // in 4/17/01.
        QTest::newRow("an empty field: back to one with text") << 0 << 4 << "04/17/2001" << 4 << 0 << 0 << 0
                                                               << "4/17/01" << 5;
        // Offset 9 is past the two-character month field; the caret ends at 3, the start of the
        // day.
        QTest::newRow("an offset past the field") << 0 << 0 << "04/17/2001" << 0 << 9 << 0 << 0 << "04/17/2001"
                                                  << 3;
        // Mode 3 normalises 31 April to 1 May on the reformat; day field start 3 plus offset 1
        // gives caret 4.
        QTest::newRow("focus loss carries 31 April") << 0 << 0 << "04/31/2001" << 1 << 1 << 3 << 0 << "05/01/2001"
                                                     << 4;
        // Mode 0 refuses the same date and Text stays as it was.
        QTest::newRow("refused: Text kept") << 0 << 0 << "04/31/2001" << 1 << 1 << 0 << 380 << "04/31/2001" << 4;
    }
    void reformat()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, shown);
        QFETCH(int, field);
        QFETCH(int, offset);
        QFETCH(int, mode);
        QFETCH(int, result);
        QFETCH(QString, text);
        QFETCH(int, caret);
        TestEngine t(from);
        t.engine.text = shown.toStdString();
        // Formatting under the old format builds its field table before dateFormat is switched to
        // the target, so ReformatText converts from the old layout.
        t.engine.FormatDateText({1, 1, 2000}); // the field table of the old format
        t.engine.dateFormat = std::int16_t(to);
        t.engine.currentField = field;
        t.engine.caretOffset = offset;
        QCOMPARE(t.engine.ReformatText(mode), result);
        QCOMPARE(readable(t.engine.text), text);
        // After reformatting, previousFormat records the format Text is now written in.
        QCOMPARE(t.engine.previousFormat, std::int16_t(to));
        QCOMPARE(t.engine.caretPosition, caret);
    }
};

// The engine is tested without a QApplication object.
QTEST_APPLESS_MAIN(tst_DateParser)
#include "tst_dateparser.moc"
