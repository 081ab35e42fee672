/*
 * Tests how test results are composed and printed. resultsEntry builds the text of one question.
 * composeTestResults lays the header, the user block, the entries and the totals into a composer
 * or print control. printTestResults drives the same work from the running question window into
 * the preview. The helpers give a fixed question, a fixed run and a fixed set title, and pdfOf
 * prints a document to a PDF and reads its text back so the printed order can be checked. The
 * window tests use QuestionWindowFixture for a database and scripted message boxes, and end by
 * checking that no unexpected box was shown.
 */
#include "../platform/print/PageText.h"
#include "../platform/print/Poppler.h"
#include "support/FileQuery.h"
#include "support/OtherProgramStoring.h"
#include "support/QuestionWindowFixture.h"

#include "platform/print/PrintControl.h"
#include "printing/FlashCards.h"
#include "printing/PreviewDocument.h"
#include "printing/TestResults.h"
#include "printing/frmID.h"
#include "printing/frmPrint.h"
#include "questionwindow/frmMain.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace printing;
using forms::form;

namespace {

// Paragraph break used inside entry texts, so expected strings are built by joining pieces with it
// rather than with newlines.
const QString br = QStringLiteral("\r");

// Only the pick and the key vary; the four choices are fixed so expected texts can spell out lines
// such as "A) Bowline" and "C) Figure eight".
PrintedQuestion question(const QString& picked, const QString& answer)
{
    PrintedQuestion q;
    q.question = QStringLiteral("Which knot?");
    q.a = QStringLiteral("Bowline");
    q.b = QStringLiteral("Clove hitch");
    q.c = QStringLiteral("Figure eight");
    q.d = QStringLiteral("Half hitch");
    q.answer = answer;
    q.picked = picked;
    return q;
}

// The run's totals (1, 7, 8, 13) agree neither with each other nor with the questions the tests
// pass. A report showing them proves the totals are printed as the run gives them, not counted
// from the entries.
ResultsRun kevinsRun()
{
    ResultsRun run;
    run.startTime = QStringLiteral("4/17/2001 9:02:11 AM");
    run.finishTime = QStringLiteral("9:47 AM");
    // Ten user fields, in the same order as the block's lines from Name through Comments that
    // reportReadsInOrder expects.
    run.user = {QStringLiteral("Kevin"),         QStringLiteral("Marlow County Fire District 3"),
                QStringLiteral("88 Harbor Street"), QStringLiteral("Marlow"),
                QStringLiteral("OR"),            QStringLiteral("97391"),
                QStringLiteral("(541) 555-0187"), QStringLiteral("(541) 555-0188"),
                QStringLiteral("kobrien@marlowfd3.example"), QStringLiteral("Weak on water supply.")};
    run.correct = QStringLiteral("1");
    run.incorrect = QStringLiteral("7");
    run.total = QStringLiteral("8");
    run.score = QStringLiteral("13");
    return run;
}

// Its first and third fields both name the chapter, so the header reads "Fire Hose" whichever of
// them the title is taken from.
const SetTitle hoseChapter{QStringLiteral("Fire Hose"), QString(), QStringLiteral("Fire Hose")};

// Prints at high resolution to results.pdf in dir, optionally reports the PDF's page count, and
// returns the extracted text simplified. Every run of whitespace becomes one space, so the
// header's padded "Title:   ... Date:" is matched here as "Title: Fire Hose Date:".
QString pdfOf(const print::Document& document, const QString& dir, int* pages = nullptr)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir + QStringLiteral("/results.pdf"));
    // The file must be fully written before pdfPages and pdfText read it back.
    print::printDocument(document, printer);
    if (pages)
        *pages = printtest::pdfPages(printer.outputFileName());
    return printtest::pdfText(printer.outputFileName()).simplified();
}

} // namespace

// The test results: the user's block, the times, each question with the
// picked and the correct answer, and the score board's totals.
class tst_TestResults : public QObject {
    Q_OBJECT

private slots:
    // What an entry says by the pick and the correct letter.
    void entries_data()
    {
        // tail is everything after the fixed head that entries() builds.
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("tail");
        // Shared tail for rows where the key is A: the verdict line, then the correct choice, then
        // two breaks.
        const QString correctIsA = QStringLiteral("The Correct Answer is - ") + br + QStringLiteral("A) Bowline") + br + br;
        const QString notAnswered = QStringLiteral("Kevin Did Not Answer This Question") + br;
        QTest::newRow("right") << "A" << "A"
                               << QStringLiteral("A) Bowline") + br + QStringLiteral("Kevin Answered The Question Correctly ") + br + br;
        QTest::newRow("wrong") << "C" << "A" << QStringLiteral("C) Figure eight") + br + correctIsA;
        // An empty pick and a pick of one space both count as not answered: the not-answered line
        // replaces the choice line and the correct answer follows.
        QTest::newRow("empty pick") << "" << "A" << notAnswered + correctIsA;
        QTest::newRow("blank pick") << " " << "A" << notAnswered + correctIsA;
        // A pick outside upper-case A to D, including the lower-case "a", prints neither a choice
        // nor a verdict, only two breaks.
        QTest::newRow("pick of no answer") << "E" << "A" << br + br;
        QTest::newRow("lower-case pick") << "a" << "A" << br + br;
        // With a lower-case key, no choice is printed after "The Correct Answer is - ", so that
        // line is followed directly by three breaks.
        QTest::newRow("wrong, key of no answer") << "D" << "b"
                                                 << QStringLiteral("D) Half hitch") + br + QStringLiteral("The Correct Answer is - ") + br + br + br;
        QTest::newRow("empty pick, empty key") << "" << ""
                                               << notAnswered + QStringLiteral("The Correct Answer is - ") + br + br + br;
    }
    void entries()
    {
        QFETCH(QString, picked);
        QFETCH(QString, answer);
        QFETCH(QString, tail);
        // The entry number comes from resultsEntry's first argument: 3 gives "3) Which knot?". The
        // head ends with the user's name followed by "Selected - ".
        const QString head = QStringLiteral("3) Which knot?") + br + br + QStringLiteral("Kevin Selected - ") + br;
        QCOMPARE(resultsEntry(3, question(picked, answer), QStringLiteral("Kevin")), head + tail);
    }

    // The header: the user's own title as typed; otherwise an empty first
    // paragraph and a title by the set.
    void header_data()
    {
        QTest::addColumn<QString>("ownTitle");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("emptyFirstParagraph");
        // A header title equal to untitled counts as no title of the user's own.
        const QString untitledText(untitled);
        QTest::newRow("own title") << "Station 9 Drill" << "Snore" << "Station 9 Drill" << false;
        // The header is compared exactly, so the spacing after "Title:" and after "Date:" matters.
        // "Snore" gives the whole-bank title, "Select" takes the second field of the set title,
        // and any other marker takes the third.
        QTest::newRow("whole bank") << untitledText << "Snore" << "Title: All Questions    Date:         " << true;
        QTest::newRow("multi-chapter test") << untitledText << "Select" << "Title: Spring Test    Date:         "
                                            << true;
        // Any other marker: the chapter of the record current when the
        // build starts, not the marker.
        QTest::newRow("chapter") << untitledText << "Fire Hose" << "Title:   Ropes    Date:         " << true;
        QTest::newRow("review set") << untitledText << "Sneeze" << "Title:   Ropes    Date:         " << true;
    }
    void header()
    {
        QFETCH(QString, ownTitle);
        QFETCH(QString, marker);
        QFETCH(QString, header);
        QFETCH(bool, emptyFirstParagraph);
        PrintSettings settings;
        settings.headerTitle = ownTitle;
        print::Composer composer;
        // The set title is given as {marker, test name, chapter}.
        composeTestResults(composer, {question(QStringLiteral("A"), QStringLiteral("A"))}, settings,
                           {marker, QStringLiteral("Spring Test"), QStringLiteral("Ropes")}, kevinsRun());
        QCOMPARE(composer.document().pages.at(0).header, header);
        // The empty paragraph, in the font the composer had before, leaves
        // a line free above the report.
        int top = -1;
        // Finds the top of the run holding the report's first line, the one that follows any empty
        // first paragraph.
        for (const print::TextRun& run : composer.document().pages.at(0).runs) {
            if (run.text == QStringLiteral("Raze Verudev E/RE"))
                top = run.top;
        }
        // The run lies strictly below the text top only when an empty paragraph was laid above it.
        // The next check also rules out the run ever starting above the text area.
        QCOMPARE(top > composer.layout().textTop(), emptyFirstParagraph);
        QVERIFY(top >= composer.layout().textTop());
    }

    // The whole report in order, as the printed PDF reads; the user's block
    // stands in one column even after a product of many columns.
    void reportReadsInOrder()
    {
        print::PrintControl control;
        // Column count left over from an earlier product; composeTestResults must set it back to 1
        // for the user's block.
        control.setColumnCount(8); // an answer list printed before
        const std::vector<PrintedQuestion> questions = {question(QStringLiteral("A"), QStringLiteral("A")),
                                                        question(QStringLiteral(" "), QStringLiteral("B")),
                                                        question(QStringLiteral("D"), QStringLiteral("C"))};
        const QStringList replaced = composeTestResults(control, questions, PrintSettings{}, hoseChapter, kevinsRun());
        // composeTestResults returns a list, and for this input it must be empty.
        QVERIFY(replaced.isEmpty());
        QCOMPARE(control.columnCount(), 1);

        QTemporaryDir dir;
        int pages = 0;
        const QString text = pdfOf(control.document(), dir.path(), &pages);
        // The composed page count and the printed page count match, so each composed page prints
        // as one PDF page.
        QCOMPARE(pages, control.pageCount());
        // Each piece is searched for from the end of the one before, so the pieces must appear in
        // this order. For example, a piece of 10 characters found at 40 moves the search start to
        // 50.
        qsizetype at = 0;
        for (const QString& piece : {
                 // Expected in simplified PDF text. The second question has a blank pick and key
                 // B; the third has pick D and key C, so its wrong choice and the correct answer
                 // run together on one line.
                 QStringLiteral("Title: Fire Hose Date:"),
                 QStringLiteral("Raze Verudev E/RE"),
                 QStringLiteral("Starting Time: 4/17/2001 9:02:11 AM"),
                 QStringLiteral("Finish Time: 9:47 AM"),
                 QStringLiteral("Name: Kevin"),
                 QStringLiteral("Company: Marlow County Fire District 3"),
                 QStringLiteral("Address: 88 Harbor Street"),
                 QStringLiteral("City: Marlow State: OR Zip: 97391"),
                 QStringLiteral("Telephone: (541) 555-0187"),
                 QStringLiteral("Fax: (541) 555-0188"),
                 QStringLiteral("E-Mail: kobrien@marlowfd3.example"),
                 QStringLiteral("Comments: Weak on water supply."),
                 QStringLiteral("1) Which knot?"),
                 QStringLiteral("Kevin Answered The Question Correctly"),
                 QStringLiteral("2) Which knot?"),
                 QStringLiteral("Kevin Did Not Answer This Question"),
                 QStringLiteral("The Correct Answer is - B) Clove hitch"),
                 QStringLiteral("3) Which knot?"),
                 QStringLiteral("D) Half hitch The Correct Answer is - C) Figure eight"),
                 QStringLiteral("Questions Answered Correctly: 1"),
                 QStringLiteral("Questions Answered Incorrectly: 7"),
                 QStringLiteral("Total Questions: 8"),
                 QStringLiteral("Score: 13"),
                 QStringLiteral("Questions That Were Not Answered Are Not Computed In Score"),
             }) {
            const qsizetype found = text.indexOf(piece, at);
            QVERIFY2(found >= 0, qPrintable(piece));
            at = found + piece.size();
        }
    }

    // Entries are kept whole: a long set runs over pages without splitting
    // one.
    void longSetsKeepEntriesWhole()
    {
        print::Composer composer;
        // 120 identical entries, each with pick B and key C, so every entry ends with the line "C)
        // Figure eight".
        std::vector<PrintedQuestion> questions(120, question(QStringLiteral("B"), QStringLiteral("C")));
        composeTestResults(composer, questions, PrintSettings{}, hoseChapter, kevinsRun());
        const print::Document& document = composer.document();
        // More than five pages guarantees several page breaks fall among the entries.
        QVERIFY(document.pages.size() > 5);
        // Each entry's first line and its correct answer are on one page.
        int entries = 0;
        for (const print::Page& page : document.pages) {
            const QStringList lines = printtest::bodyLines(page, composer.layout());
            int opened = 0;
            int closed = 0;
            for (const QString& line : lines) {
                if (line.endsWith(QStringLiteral(") Which knot?")))
                    ++opened;
                if (line == QStringLiteral("C) Figure eight"))
                    ++closed;
            }
            // Equal counts of opening and closing lines on every page mean no entry began on one
            // page and ended on the next.
            QCOMPARE(opened, closed);
            entries += opened;
        }
        // The per-page sums must come to all 120 entries, so none was dropped at a page break.
        QCOMPARE(entries, 120);
    }

    // A set without questions still reports the user, the times and the
    // totals.
    void emptySetReportsTheRest()
    {
        print::PrintControl control;
        // An empty question list still yields a single page.
        composeTestResults(control, {}, PrintSettings{}, hoseChapter, kevinsRun());
        QCOMPARE(control.pageCount(), 1);
        QTemporaryDir dir;
        const QString text = pdfOf(control.document(), dir.path());
        QVERIFY(text.contains(QStringLiteral("Name: Kevin")));
        QVERIFY(text.contains(QStringLiteral("Total Questions: 8")));
        // No "Selected" anywhere shows that no entry text was printed.
        QVERIFY(!text.contains(QStringLiteral("Selected")));
    }

    // From the running program: the question window's set and score board,
    // and the user the users window shows, loading it when it was never
    // opened; the preview shows the results.
    void printedFromTheQuestionWindow_data()
    {
        QTest::addColumn<QString>("pickedUser");
        QTest::addColumn<QString>("printedName");
        // With no user picked, the name comes from the user the users window loads by default.
        // Picking a user by last name prints that user instead.
        QTest::newRow("users window never opened") << QString() << "Name: Maria";
        QTest::newRow("picked user") << "O'Brien" << "Name: Kevin";
    }
    void printedFromTheQuestionWindow()
    {
        QFETCH(QString, pickedUser);
        QFETCH(QString, printedName);
        testsupport::QuestionWindowFixture fixture;
        auto& main = fixture.openChapter(QStringLiteral("Fire Hose"));
        // Clearing Snoop for the whole chapter makes every record unanswered. The refresh makes
        // the window read the change, so the not-answered count should equal the record count.
        testsupport::executeSql(fixture.databasePath(),
                                "UPDATE table1 SET Snoop = '' WHERE Chapter = 'Fire Hose'");
        main.Data1->refresh();
        // The report prints these score-board values as they stand; they are not recomputed from
        // the records.
        main.txtCorrect->setText(QStringLiteral("4"));
        main.txtScore->setText(QStringLiteral("80"));
        if (!pickedUser.isEmpty()) {
            // Selects the list row whose text equals the picked last name, then runs the click
            // handler so the window loads that user; txtLast confirms the load.
            frmID& users = form<frmID>();
            for (int i = 0; i < users.List1->listCount(); ++i) {
                if (users.List1->list(i) == pickedUser)
                    users.List1->setListIndex(i);
            }
            users.List1_Click();
            QCOMPARE(users.txtLast->text(), pickedUser);
        }
        const int questions = main.Data1->recordset().recordCount();
        QVERIFY(questions > 0);

        printTestResults(PrintSettings{});
        frmPrint& preview = form<frmPrint>();
        QVERIFY(preview.isVisible());
        QCOMPARE(preview.FXLabel1->caption(), QStringLiteral("Constructed Test Package"));
        const print::Document& document = printDocument().document();
        // The header starts with the chapter title; only its first 18 characters are compared.
        QCOMPARE(document.pages.at(0).header.left(18), QStringLiteral("Title:   Fire Hose"));
        QStringList lines = printtest::documentLines(document, printDocument().layout());
        QVERIFY2(lines.contains(printedName), qPrintable(lines.join(QLatin1Char('|'))));
        // Document lines keep the two spaces between a label and its value, which the simplified
        // PDF text earlier collapsed to one.
        QVERIFY(lines.contains(QStringLiteral("Questions Answered Correctly:  4")));
        QVERIFY(lines.contains(QStringLiteral("Score:  80")));
        // mid(6) drops "Name: " to leave the printed user name.
        const QString notAnswered = printedName.mid(6) + QStringLiteral(" Did Not Answer This Question");
        QCOMPARE(int(lines.count(notAnswered)), questions);
        // Printing walks the records but must leave the recordset on the first record.
        QCOMPARE(main.Data1->recordset().absolutePosition(), 0);
        fixture.verifyNoBoxes();
    }

    // The answer given on the question still shown is printed as given,
    // under totals that count it: its pick is stored in place before the
    // picks are read.
    void theAnswerOnScreenIsPrinted()
    {
        testsupport::QuestionWindowFixture fixture;
        // Picks are cleared before the chapter is shown, so only the answer given below is stored.
        testsupport::executeSql(fixture.databasePath(), "UPDATE table1 SET Snoop = '' WHERE Chapter = 'Fire Hose'");
        auto& main = fixture.showChapter(QStringLiteral("Fire Hose"));
        const int questions = main.Data1->recordset().recordCount();
        // Chooses a wrong option: B if A is right, otherwise A. The text of that choice is
        // remembered so the printed choice line can be found.
        const bool aIsRight = main.txtAnswer->text() == QLatin1String("A");
        (aIsRight ? main.optB : main.optA)->click();
        main.cmdAnswer->click();
        const QString picked = QString::fromLatin1(aIsRight ? "B" : "A");
        const QString answer = (aIsRight ? main.txtB : main.txtA)->text();
        QCOMPARE(main.txtIncorrect->text(), QStringLiteral("1"));

        printTestResults(PrintSettings{});
        QVERIFY(form<frmPrint>().isVisible());
        const QStringList lines = printtest::documentLines(printDocument().document(), printDocument().layout());
        QVERIFY(lines.contains(QStringLiteral("Questions Answered Incorrectly:  1")));
        // Every record except the one answered on screen prints as not answered.
        QCOMPARE(int(lines.count(QStringLiteral("Maria Did Not Answer This Question"))), questions - 1);
        // Lines are joined with spaces and only the answer's first 20 characters are matched, so a
        // choice line wrapped by the layout is still found.
        QVERIFY2(lines.join(u' ').contains(picked + QStringLiteral(") ") + answer.left(20)),
                 qPrintable(lines.join(u'|')));
        fixture.verifyNoBoxes();
    }

    // While another program writes the bank, a user the users window never
    // read cannot be read from it: the results are not made, rather than
    // printed for no one, and the user is told why; the preview and the
    // document stay as they were. A user the window read before is printed
    // with the picks as read, the set having been read too.
    void whileAnotherProgramWrites_data()
    {
        QTest::addColumn<bool>("usersOpened");
        QTest::addColumn<bool>("made");
        QTest::newRow("users window never opened") << false << false;
        QTest::newRow("users window opened before") << true << true;
    }
    void whileAnotherProgramWrites()
    {
        QFETCH(bool, usersOpened);
        QFETCH(bool, made);
        testsupport::QuestionWindowFixture fixture;
        // Every chapter record gets the pick A, so each entry has something to print once the set
        // is read.
        testsupport::executeSql(fixture.databasePath(), "UPDATE table1 SET Snoop = 'A' WHERE Chapter = 'Fire Hose'");
        fixture.showChapter(QStringLiteral("Fire Hose"));
        // Reading txtName loads the users window, so the user is read before the other program
        // takes the bank.
        if (usersOpened)
            QCOMPARE(form<frmID>().txtName->text(), QStringLiteral("Maria"));
        // Page count before printing, used to show that a refused run leaves the document
        // unchanged.
        const qsizetype pages = printDocument().document().pages.size();
        const auto printed = [] {
            return printtest::documentLines(printDocument().document(), printDocument().layout());
        };

        std::optional<testsupport::OtherProgramStoring> other;
        // Another program holds the database for writing until other.reset() releases it, before
        // the results are checked.
        other.emplace(fixture.databasePath(), testsupport::OtherProgramStoring::Holds::Write);
        // A box answer is queued only for the refusal row; the made row must show no box at all.
        if (!made)
            fixture.boxes.answer(forms::vbOK);
        printTestResults(PrintSettings{});
        other.reset();
        if (made) {
            QVERIFY(form<frmPrint>().isVisible());
            const QStringList lines = printed();
            QVERIFY2(lines.contains(QStringLiteral("Name: Maria")), qPrintable(lines.join(u'|')));
            QVERIFY(lines.contains(QStringLiteral("Maria Selected - ")));
            fixture.verifyNoBoxes();
            return;
        }
        QCOMPARE(fixture.boxes.shown().size(), 1);
        QCOMPARE(fixture.boxes.shown().first().text,
                 QStringLiteral("The test results were not made: The database is in use by another program and "
                                "cannot be read now."));
        // The preview is either never loaded or not visible.
        QVERIFY(!forms::App::current().isLoaded<frmPrint>() || !form<frmPrint>().isVisible());
        QCOMPARE(printDocument().document().pages.size(), pages);

        // Free again, the users are read and the results made whole.
        printTestResults(PrintSettings{});
        QVERIFY(form<frmPrint>().isVisible());
        const QStringList lines = printed();
        QVERIFY2(lines.contains(QStringLiteral("Name: Maria")), qPrintable(lines.join(u'|')));
        QVERIFY(lines.contains(QStringLiteral("Maria Selected - ")));
        fixture.verifyNoBoxes();
    }

    // Cards of an empty set: a notice, and no preview.
    void cardsOfAnEmptySetAreRefused()
    {
        testsupport::QuestionWindowFixture fixture;
        // The query matches no rows, so printFlashCards has an empty set to refuse.
        fixture.loadSet(QStringLiteral("SELECT * FROM table1 WHERE Chapter = 'No Such Chapter'"));
        fixture.boxes.answer(forms::vbOK);
        printFlashCards(questionsets::questionWindow().set, CardSide::questions);
        QCOMPARE(fixture.boxes.shown().value(0).text, emptySetRefusal());
        QVERIFY(!forms::App::current().isLoaded<frmPrint>() || !form<frmPrint>().isVisible());
        fixture.verifyNoBoxes();
    }
};

QTEST_MAIN(tst_TestResults)
#include "tst_testresults.moc"
