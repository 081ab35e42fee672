/*
 * Checks the glossary, written test and jeopardy test printouts at two levels: the exact text of
 * single entries from termQuestionEntry and termKeyEntry, and whole documents that
 * composeTermPrintout builds into a print::Composer. The helpers read the composed pages back.
 * pageLines gives trimmed body text with each underscore run collapsed to "___". answerLines
 * groups the first page's runs by their top to find where each writing line ends. Each test
 * composes into its own Composer, so tests share nothing but the constant rows.
 */
#include "../platform/print/PageText.h"

#include "platform/print/Composer.h"
#include "printing/TermPrintouts.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <climits>
#include <map>

using namespace printing;

// Registering both types lets them travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(printing::TermPrintout)
Q_DECLARE_METATYPE(printing::TermRow)

namespace {

// Full-length writing lines of 87 and 82 underscores, the same design lengths that
// answerLinesFitTheirColumn checks at small print.
const QString line87 = QString(87, u'_');
const QString line82 = QString(82, u'_');

// The apostrophe in carry checks that it is printed unchanged.
const TermRow nozzle{QStringLiteral("Nozzle"), QStringLiteral("Shapes the stream."), QStringLiteral("Hose")};
const TermRow carry{QStringLiteral("Fireman's carry"), QStringLiteral("Carrying a victim over the shoulders."),
                    QStringLiteral("Rescue")};

// Term n is "Term n", its definition "Definition of term n".
std::vector<TermRow> rowsOf(int count)
{
    // A count of zero or less gives no rows; counting from 1 matches the printouts' own numbering
    // from 1.
    std::vector<TermRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({QStringLiteral("Term %1").arg(i), QStringLiteral("Definition of term %1").arg(i),
                        QStringLiteral("Chapter")});
    return rows;
}

// The non-blank body lines of each page, each line to write on (a run of
// underscores, as long as the column allows) shown as "___". A line that
// wrapped shows as two.
QList<QStringList> pageLines(const print::Composer& composer)
{
    // Static, so the pattern is compiled once for all calls.
    static const QRegularExpression underscores(QStringLiteral("_+"));
    QList<QStringList> pages;
    for (const print::Page& page : composer.document().pages) {
        QStringList lines;
        // Lines of only spaces trim to empty and are dropped, so the blank paragraphs between
        // entries never appear in the result.
        for (const QString& line : printtest::bodyLines(page, composer.layout())) {
            QString text = line.trimmed();
            if (!text.isEmpty())
                lines << text.replace(underscores, QStringLiteral("___"));
        }
        pages << lines;
    }
    return pages;
}

// The body lines of the first page that hold a line to write on: their
// text and where their last run ends.
struct PrintedLine {
    QString text;
    // right shares the units of run.x and run.width; starting at 0 lets std::max take the first
    // run's end.
    int right = 0;
};
QList<PrintedLine> answerLines(const print::Composer& composer)
{
    // The map keyed by top keeps lines in top-to-bottom order; runs with the same top are joined
    // in page order.
    std::map<int, PrintedLine> byTop;
    for (const print::TextRun& run : composer.document().pages.front().runs) {
        // Runs above textTop or at or below textBottom, such as the header, are skipped.
        if (run.top < composer.layout().textTop() || run.top >= composer.layout().textBottom())
            continue;
        PrintedLine& line = byTop[run.top];
        line.text += run.text;
        line.right = std::max(line.right, run.x + run.width);
    }
    QList<PrintedLine> lines;
    for (const auto& [top, line] : byTop) {
        // Only lines holding an underscore are kept, the writing lines and not the question lines;
        // two rows give the two lines answerLinesFitTheirColumn expects.
        if (line.text.contains(u'_'))
            lines << line;
    }
    return lines;
}

} // namespace

// The glossary and the two terminology tests, composed into a document.
class TermPrintoutsTest : public QObject {
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void headers_data();
    void headers();
    void testsPutTheKeyOnAPageOfItsOwn_data();
    void testsPutTheKeyOnAPageOfItsOwn();
    void glossaryHasNoNumbersAndNoKey();
    void progressFollowsEachPass_data();
    void progressFollowsEachPass();
    void aBrokenPageBeginsWithTwoBlankParagraphs();
    void settingsThatAreNoNumbersAreNamed();
    void answerLinesFitTheirColumn_data();
    void answerLinesFitTheirColumn();
};

// Each entry exactly, blanks and breaks included.
void TermPrintoutsTest::entries_data()
{
    QTest::addColumn<TermPrintout>("printout");
    QTest::addColumn<bool>("key");
    QTest::addColumn<int>("number");
    QTest::addColumn<TermRow>("row");
    QTest::addColumn<QString>("expected");
    using P = TermPrintout;
    // A glossary entry ignores its number: term, two spaces, a dash, two spaces, definition, then
    // two carriage returns ending the entry with a blank paragraph.
    QTest::newRow("glossary") << P::glossary << false << 1 << nozzle
                              << QStringLiteral("Nozzle  -  Shapes the stream.\r\r");
    QTest::newRow("glossary, apostrophe") << P::glossary << false << 7 << carry
                                          << QStringLiteral("Fireman's carry  -  Carrying a victim over the "
                                                            "shoulders.\r\r");
    // A written question ends its term with " - ", then a blank paragraph, then the full
    // 87-underscore line and another blank paragraph.
    QTest::newRow("written question") << P::writtenTest << false << 3 << nozzle
                                      << QStringLiteral("3) Nozzle  - \r\r") + line87 + QStringLiteral("\r\r");
    // The written key gives number, five spaces and the definition; the jeopardy key below gives
    // the term instead.
    QTest::newRow("written key") << P::writtenTest << true << 3 << nozzle
                                 << QStringLiteral("3)     Shapes the stream.\r\r");
    // Jeopardy swaps the roles: the definition is asked, and "What is " leads the 82-underscore
    // line.
    QTest::newRow("jeopardy question")
        << P::jeopardyTest << false << 12 << nozzle
        << QStringLiteral("12) Shapes the stream.  - \r\rWhat is ") + line82 + QStringLiteral("\r\r");
    QTest::newRow("jeopardy key") << P::jeopardyTest << true << 12 << nozzle << QStringLiteral("12)     Nozzle\r\r");
    // 40000 is past 32767, the largest signed 16-bit value, and must still print in full.
    QTest::newRow("past sixteen bits") << P::jeopardyTest << true << 40000 << carry
                                       << QStringLiteral("40000)     Fireman's carry\r\r");
}

void TermPrintoutsTest::entries()
{
    QFETCH(TermPrintout, printout);
    QFETCH(bool, key);
    QFETCH(int, number);
    QFETCH(TermRow, row);
    QFETCH(QString, expected);
    // key picks which of the two entry functions is compared.
    QCOMPARE(key ? termKeyEntry(printout, number, row) : termQuestionEntry(printout, number, row), expected);
}

void TermPrintoutsTest::headers_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("header");
    // Only the exact invitation text is replaced by a fixed header; the same words in lower case
    // print as given, and an empty title leaves an empty header.
    QTest::newRow("invitation") << QStringLiteral("Enter A Test Title Here!")
                                << QStringLiteral("Raze Verudev E/RE Drillmate Version 4.1");
    QTest::newRow("own title") << QStringLiteral("Station 4 terms") << QStringLiteral("Station 4 terms");
    QTest::newRow("empty title") << QString() << QString();
    QTest::newRow("invitation in other case") << QStringLiteral("enter a test title here!")
                                              << QStringLiteral("enter a test title here!");
}

// Every page of every printout carries the header.
void TermPrintoutsTest::headers()
{
    QFETCH(QString, title);
    QFETCH(QString, header);
    PrintSettings settings;
    settings.headerTitle = title;
    // The same settings go to each printout, with a fresh composer each pass so no pages carry
    // over.
    for (TermPrintout printout : {TermPrintout::glossary, TermPrintout::writtenTest, TermPrintout::jeopardyTest}) {
        print::Composer composer;
        composeTermPrintout(composer, printout, rowsOf(2), settings);
        // Without this the header loop would pass on a document with no pages.
        QVERIFY(!composer.document().pages.empty());
        for (const print::Page& page : composer.document().pages)
            QCOMPARE(page.header, header);
    }
}

void TermPrintoutsTest::testsPutTheKeyOnAPageOfItsOwn_data()
{
    QTest::addColumn<TermPrintout>("printout");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("key");
    // Expected lines are trimmed, so a trailing "  - " shows as "  -".
    QTest::newRow("written") << TermPrintout::writtenTest
                             << QStringList{"1) Term 1  -", "___", "2) Term 2  -", "___", "3) Term 3  -", "___"}
                             << QStringList{"1)     Definition of term 1", "2)     Definition of term 2",
                                            "3)     Definition of term 3"};
    QTest::newRow("jeopardy") << TermPrintout::jeopardyTest
                              << QStringList{"1) Definition of term 1  -", "What is ___",
                                             "2) Definition of term 2  -", "What is ___",
                                             "3) Definition of term 3  -", "What is ___"}
                              << QStringList{"1)     Term 1", "2)     Term 2", "3)     Term 3"};
}

// Three questions numbered from 1, then a new page with the key for the
// same rows in the same order.
void TermPrintoutsTest::testsPutTheKeyOnAPageOfItsOwn()
{
    QFETCH(TermPrintout, printout);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, key);
    print::Composer composer;
    // Three short rows fit a page, so the questions and the key give exactly two pages.
    composeTermPrintout(composer, printout, rowsOf(3), PrintSettings{});
    QCOMPARE(pageLines(composer), (QList<QStringList>{questions, key}));
}

void TermPrintoutsTest::glossaryHasNoNumbersAndNoKey()
{
    print::Composer composer;
    // Two rows, one line each on one page: no numbers, no writing lines, no key page.
    composeTermPrintout(composer, TermPrintout::glossary, {nozzle, carry}, PrintSettings{});
    const QList<QStringList> pages = pageLines(composer);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.value(0).size(), 2);
    QVERIFY(pages.value(0).value(0).startsWith(QStringLiteral("Nozzle  -  Shapes")));
    QVERIFY(pages.value(0).value(1).startsWith(QStringLiteral("Fireman's carry  -  Carrying")));
}

void TermPrintoutsTest::progressFollowsEachPass_data()
{
    QTest::addColumn<TermPrintout>("printout");
    QTest::addColumn<QList<double>>("heard");
    // With four rows the percentages are 100·k/4 for k = 1 to 4; the two tests make a second pass
    // for the key, so the sequence restarts.
    QTest::newRow("glossary") << TermPrintout::glossary << QList<double>{25, 50, 75, 100};
    QTest::newRow("written, the key's pass starts again")
        << TermPrintout::writtenTest << QList<double>{25, 50, 75, 100, 25, 50, 75, 100};
    QTest::newRow("jeopardy") << TermPrintout::jeopardyTest << QList<double>{25, 50, 75, 100, 25, 50, 75, 100};
}

// The progress bar hears how far each pass over the rows has come.
void TermPrintoutsTest::progressFollowsEachPass()
{
    QFETCH(TermPrintout, printout);
    QFETCH(QList<double>, heard);
    print::Composer composer;
    QList<double> percents;
    // The callback captures percents by reference and appends each value it hears.
    composeTermPrintout(composer, printout, rowsOf(4), PrintSettings{}, [&](double percent) { percents << percent; });
    QCOMPARE(percents, heard);
}

// Entries are never split: the first entry of a following page stands below
// two blank paragraphs, as on the first page.
void TermPrintoutsTest::aBrokenPageBeginsWithTwoBlankParagraphs()
{
    print::Composer composer;
    // Forty written entries, each a term line, a writing line and blank paragraphs, overflow at
    // least two question pages before the key page, hence at least three pages.
    composeTermPrintout(composer, TermPrintout::writtenTest, rowsOf(40), PrintSettings{});
    const std::vector<print::Page>& pages = composer.document().pages;
    QVERIFY(pages.size() >= 3);
    // The smallest top of any non-blank run at or below textTop, or INT_MAX on a page that has
    // none.
    const auto firstTextTop = [&](const print::Page& page) {
        int top = INT_MAX;
        for (const print::TextRun& run : page.runs)
            if (!run.text.trimmed().isEmpty() && run.top >= composer.layout().textTop())
                top = std::min(top, run.top);
        return top;
    };
    // The loop includes the key page, so the key must also start at the first page's height.
    for (const print::Page& page : pages)
        QCOMPARE(firstTextTop(page), firstTextTop(pages.front()));
    // Every question's writing line stays with its term.
    for (const QStringList& page : pageLines(composer)) {
        // In the written test question pages start with "Term", key pages with "Definition of", so
        // the loop stops at the first key page.
        if (page.value(0).contains(QStringLiteral("Definition of")))
            break; // the key
        // Each question gives two lines, so an even count ending in "___" shows that no term lost
        // its writing line to the next page.
        QCOMPARE(page.size() % 2, 0);
        QCOMPARE(page.value(page.size() - 1), QStringLiteral("___"));
    }
}

void TermPrintoutsTest::settingsThatAreNoNumbersAreNamed()
{
    PrintSettings settings;
    // "big" is not a number; the returned list names each setting that was replaced.
    settings.size = QStringLiteral("big");
    print::Composer composer;
    const QStringList replaced = composeTermPrintout(composer, TermPrintout::glossary, {nozzle}, settings);
    QCOMPARE(replaced, QStringList{QStringLiteral("font size")});
    // The glossary is still composed, at the default size: one row, one line.
    QCOMPARE(pageLines(composer).value(0).size(), 1);
}

void TermPrintoutsTest::answerLinesFitTheirColumn_data()
{
    QTest::addColumn<TermPrintout>("printout");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("designLength");
    // At 8 points the design length fits the column; at 12 and 20 points the line must be shorter.
    for (const TermPrintout printout : {TermPrintout::writtenTest, TermPrintout::jeopardyTest}) {
        const char* name = printout == TermPrintout::writtenTest ? "written" : "jeopardy";
        QTest::addRow("%s, small print", name) << printout << "8" << true;
        QTest::addRow("%s, the settings' own size", name) << printout << "12" << false;
        QTest::addRow("%s, large print", name) << printout << "20" << false;
    }
}

// A line to write on is one line, "What is " and all, as long as the column
// allows and never longer than the design's: a longer one wrapped into a
// stub, the Jeopardy test's "What is" alone above it.
void TermPrintoutsTest::answerLinesFitTheirColumn()
{
    QFETCH(TermPrintout, printout);
    QFETCH(QString, size);
    QFETCH(bool, designLength);
    PrintSettings settings;
    settings.size = size;
    print::Composer composer;
    composeTermPrintout(composer, printout, rowsOf(2), settings);
    const QList<PrintedLine> lines = answerLines(composer);
    QCOMPARE(lines.size(), 2);
    // The right edge of the single column, in the same units as the runs' x and width.
    const int columnRight = composer.layout().textLeft() + composer.layout().columnWidth(1);
    const QString lead = printout == TermPrintout::jeopardyTest ? QStringLiteral("What is ") : QString();
    const int design = printout == TermPrintout::jeopardyTest ? 82 : 87;
    for (const PrintedLine& line : lines) {
        const QString text = line.text.trimmed();
        QVERIFY2(text.startsWith(lead + u'_'), qPrintable(text));
        // The characters after the lead are counted; the next compare proves they are all
        // underscores, with no wrapped stub joined in.
        const int underscores = int(text.size() - lead.size());
        QCOMPARE(text, lead + QString(underscores, u'_'));
        // On failure the message is the overrun past the column edge.
        QVERIFY2(line.right <= columnRight, qPrintable(QString::number(line.right - columnRight)));
        if (designLength) {
            QCOMPARE(underscores, design);
        } else {
            QVERIFY(underscores < design);
            // Not much shorter than the column: about one more would not fit.
            const double one = double(line.right - composer.layout().textLeft()) / text.size();
            QVERIFY(line.right + 2 * one > columnRight);
        }
    }
    // A bare "___" line would be a stub wrapped from "What is"; it is allowed only in the written
    // test, whose lead is empty.
    for (const QString& line : pageLines(composer).value(0))
        QVERIFY2(line != QLatin1String("___") || lead.isEmpty(), qPrintable(line));
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is defined in
// this source file.
QTEST_MAIN(TermPrintoutsTest)
#include "tst_termprintouts.moc"
