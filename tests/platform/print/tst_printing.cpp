#include "LongNames.h"
#include "PageText.h"
#include "Poppler.h"
#include "SampleDocuments.h"
#include "support/ErrorOf.h"
#include "support/FullDisk.h"
#include "support/KilledRun.h"

#include "platform/core/Errors.h"
#include "platform/print/PageRenderer.h"
#include "platform/print/PrintControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

using printtest::pdfPages;
using printtest::pdfText;

print::Document testOf(int questions)
{
    print::Composer c;
    c.startDocument();
    printtest::composeTest(c, questions);
    c.endDocument();
    return c.document();
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfHoldsEveryQuestionInOrder();
    void copiesAndRanges_data();
    void copiesAndRanges();
    void rangeOutsideTheDocumentIsRefused();
    void refusedWriteKeepsTheEarlierPdf_data();
    void refusedWriteKeepsTheEarlierPdf();
    void longNames_data();
    void longNames();
    void permissionsOfANewAndAnEarlierPdf();
    void killedPrintIsClearedByTheNextPrint();
    void rendererDrawsTheDisplayList();

private:
    QString pdfPath(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

void PrintingTest::initTestCase()
{
    for (const char* tool : {"pdfinfo", "pdftotext"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL("poppler-utils (pdfinfo, pdftotext) are needed to read the printed PDFs");
    }
}

// Printed to PDF, a 20-question test holds every question and every answer
// in the order composed, on the pages composed.
void PrintingTest::pdfHoldsEveryQuestionInOrder()
{
    const print::Document document = testOf(20);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath(QStringLiteral("test20.pdf")));
    print::printDocument(document, printer);

    QCOMPARE(pdfPages(printer.outputFileName()), int(document.pages.size()));
    QVERIFY(document.pages.size() >= 3);
    // The words of the PDF, blanks and line ends squeezed, in reading order.
    const QString text = pdfText(printer.outputFileName()).simplified();
    qsizetype at = 0;
    for (int number = 1; number <= 20; ++number) {
        const testsupport::TestQuestion q = testsupport::testQuestion(number);
        const QString start = QString::number(number) + QStringLiteral(") Question ") + QString::number(number) + u':';
        at = text.indexOf(start, at);
        QVERIFY2(at >= 0, qPrintable(start));
        for (const QString& answer : q.answers) {
            at = text.indexOf(answer.section(u' ', 0, 2), at);
            QVERIFY2(at >= 0, qPrintable(answer));
        }
    }
    QVERIFY(text.startsWith(QStringLiteral("All Questions")));
}

// Copies are made once each, whole; a chosen range prints only its pages.
// Copies are made once each, whole; a chosen range prints only its pages.
// Each question is looked for in the PDF: it is there once per copy when
// its page is in the range, else not at all.
void PrintingTest::copiesAndRanges_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("pages");
    // The test of 20 questions has 4 pages.
    QTest::newRow("one copy, all pages") << 1 << 0 << 0 << 4;
    QTest::newRow("three copies") << 3 << 0 << 0 << 12;
    QTest::newRow("pages 2 to 3") << 1 << 2 << 3 << 2;
    QTest::newRow("two copies of page 4") << 2 << 4 << 4 << 2;
    QTest::newRow("range past the end is cut") << 1 << 3 << 9 << 2;
}

void PrintingTest::copiesAndRanges()
{
    QFETCH(int, copies);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, pages);
    const print::Document document = testOf(20);
    QCOMPARE(document.pages.size(), std::size_t(4));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath(QStringLiteral("copies.pdf")));
    printer.setCopyCount(copies);
    if (from > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
    }
    print::printDocument(document, printer);
    QCOMPARE(printer.copyCount(), 1);
    QCOMPARE(pdfPages(printer.outputFileName()), pages);

    const QString text = pdfText(printer.outputFileName()).simplified();
    for (std::size_t index = 0; index < document.pages.size(); ++index) {
        const int pageNumber = int(index) + 1;
        const bool chosen = from == 0 || (pageNumber >= from && pageNumber <= to);
        for (const QString& line : printtest::bodyLines(document.pages[index], print::PageLayout{})) {
            if (!line.contains(QStringLiteral(") Question ")))
                continue;
            const QString opening = line.section(u':', 0, 0) + u':';
            QCOMPARE(int(text.count(opening)), chosen ? copies : 0);
        }
    }
}

void PrintingTest::rangeOutsideTheDocumentIsRefused()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath(QStringLiteral("outside.pdf")));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(7, 9);
    QCOMPARE(testsupport::errorOf([&] { print::printDocument(testOf(20), printer); }),
             platform::errors::printerError.number);
}

// A PDF the disk refuses is a printer error that names the file and the
// system's reason, whichever step the disk refuses first: making the file
// (no name left), a new page (a document of many pages runs into the full
// disk midway) or the end; an earlier PDF of that name stays whole, and
// nothing else is left in its folder. The refusal says what became of the
// name: the earlier PDF kept, or none made. Once there is room, the same
// print replaces it.
void PrintingTest::refusedWriteKeepsTheEarlierPdf_data()
{
    QTest::addColumn<bool>("fullFilesystem");
    QTest::addColumn<bool>("noNameLeft");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("earlier");
    const QString noSpace = QStringLiteral("No space left on device");
    const QString tooLarge = QStringLiteral("File too large");
    QTest::newRow("start, no name left") << true << true << 1 << noSpace << true;
    QTest::newRow("new page, full file system") << true << false << 400 << noSpace << true;
    QTest::newRow("new page, file size limit") << false << false << 400 << tooLarge << true;
    QTest::newRow("end, full file system") << true << false << 1 << noSpace << true;
    QTest::newRow("end, file size limit") << false << false << 1 << tooLarge << true;
    QTest::newRow("start, no name left, no earlier PDF") << true << true << 1 << noSpace << false;
    QTest::newRow("end, full file system, no earlier PDF") << true << false << 1 << noSpace << false;
    QTest::newRow("new page, file size limit, no earlier PDF") << false << false << 400 << tooLarge << false;
}

void PrintingTest::refusedWriteKeepsTheEarlierPdf()
{
    QFETCH(bool, fullFilesystem);
    QFETCH(bool, noNameLeft);
    QFETCH(int, questions);
    QFETCH(QString, reason);
    QFETCH(bool, earlier);
    testsupport::RefusingDisk disk(fullFilesystem, 1024, noNameLeft ? 16 : 0);
    if (!disk.ready())
        QSKIP(qPrintable(disk.whyNot()));
    const QString path = disk.filePath(QStringLiteral("earlier.pdf"));
    const auto folderHolds = [&] {
        QStringList names = QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden);
        names.removeIf([](const QString& name) { return name.startsWith(QLatin1String(".filler")); });
        return names;
    };
    const auto stored = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    print::printDocument(testOf(1), printer);
    const QByteArray before = stored();
    QCOMPARE(pdfPages(path), 1);
    if (!earlier)
        QVERIFY(QFile::remove(path));
    const QStringList left = earlier ? QStringList{QFileInfo(path).fileName()} : QStringList();

    const print::Document document = testOf(questions);
    QVERIFY(disk.refuse(before.size() / 2));
    try {
        print::printDocument(document, printer);
        disk.allow();
        QFAIL("a PDF the disk refused counted as printed");
    } catch (const platform::RuntimeError& failure) {
        QVERIFY(disk.allow());
        QCOMPARE(failure.number(), platform::errors::printerError.number);
        QVERIFY2(failure.description().contains(path) && failure.description().contains(reason),
                 qPrintable(failure.description()));
        const QString told = earlier ? QStringLiteral("the earlier file of that name was left as it was")
                                     : QStringLiteral("no file of that name was made");
        QVERIFY2(failure.description().endsWith(told), qPrintable(failure.description()));
    }
    QCOMPARE(stored(), earlier ? before : QByteArray());
    QCOMPARE(printer.outputFileName(), path);
    QCOMPARE(folderHolds(), left);

    print::printDocument(document, printer);
    QCOMPARE(pdfPages(path), int(document.pages.size()));
    QCOMPARE(folderHolds(), QStringList{QFileInfo(path).fileName()});
}

// A PDF name as long as the file system takes is printed under that name,
// also where the name of the new file beside it must be cut (never inside a
// letter of several bytes); nothing else is left in the folder. A name the
// file system does not take is refused before printing, naming the file and
// the reason.
void PrintingTest::longNames_data()
{
    printtest::longNameRows(QStringLiteral(".pdf"));
}

void PrintingTest::longNames()
{
    QFETCH(QString, name);
    QFETCH(int, bytes);
    QFETCH(QString, refusal);
    QCOMPARE(QFile::encodeName(name).size(), bytes);
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(name);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    if (refusal.isEmpty()) {
        const auto printed = [&](int questions) {
            return testsupport::failureOf([&] { print::printDocument(testOf(questions), printer); });
        };
        QCOMPARE(printed(1), QString());
        QCOMPARE(pdfPages(path), 1);
        // Once more, over the file now there.
        QCOMPARE(printed(20), QString());
        QCOMPARE(pdfPages(path), 4);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        return;
    }
    try {
        print::printDocument(testOf(1), printer);
        QFAIL("a name the file system does not take counted as printed");
    } catch (const platform::RuntimeError& failure) {
        QCOMPARE(failure.number(), platform::errors::printerError.number);
        QVERIFY2(failure.description().contains(path) && failure.description().contains(refusal),
                 qPrintable(failure.description()));
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A new PDF gets the permissions the user's umask gives new files; one
// printed over keeps its own.
void PrintingTest::permissionsOfANewAndAnEarlierPdf()
{
    const mode_t before = ::umask(027);
    const auto modeOf = [](const QString& path) {
        struct stat status {};
        ::stat(QFile::encodeName(path).constData(), &status);
        return int(status.st_mode & 0777);
    };
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = pdfPath(QStringLiteral("modes.pdf"));
    QFile::remove(path);
    printer.setOutputFileName(path);
    print::printDocument(testOf(1), printer);
    const int fresh = modeOf(path);
    ::chmod(QFile::encodeName(path).constData(), 0604);
    print::printDocument(testOf(1), printer);
    const int kept = modeOf(path);
    const mode_t during = ::umask(before);
    QCOMPARE(QString::number(fresh, 8), QStringLiteral("640"));
    QCOMPARE(QString::number(kept, 8), QStringLiteral("604"));
    QCOMPARE(QString::number(during, 8), QStringLiteral("27"));
}

// A print killed before its PDF was whole leaves the new file beside the
// target; the next print to that name clears it.
void PrintingTest::killedPrintIsClearedByTheNextPrint()
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("killed.pdf"));
    const QString problem = testsupport::killMidWrite(path, 100000);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QVERIFY(!QFileInfo::exists(path));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    print::printDocument(testOf(1), printer);
    QCOMPARE(pdfPages(path), 1);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("killed.pdf")});
}

// The renderer draws what the display list holds where it holds it: dark
// text inside the runs' boxes, the frame's rules, a picture's colours, and
// nothing elsewhere.
void PrintingTest::rendererDrawsTheDisplayList()
{
    print::Page page;
    print::TextRun run;
    run.text = QStringLiteral("MMMM");
    run.style = print::TextStyle{QStringLiteral("DejaVu Sans"), 36, true, 0};
    run.x = 2000;
    run.top = 2000;
    run.width = 3000;
    run.height = 900;
    run.baseline = 700;
    page.runs.push_back(run);
    page.rules.push_back(print::Rule{1000, 10000, 11000, 10000, 60});
    QImage green(8, 8, QImage::Format_RGB32);
    green.fill(QColor(0, 255, 0));
    page.pictures.push_back(print::PictureItem{green, 6000, 12000, 1440, 1440});

    // 1 pixel for 12 twips.
    const print::PaperSize paper;
    QImage image(paper.width / 12, paper.height / 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    print::paintPage(image, page, paper);

    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 100; };
    int inText = 0;
    for (int y = 2000 / 12; y < 2900 / 12; ++y)
        for (int x = 2000 / 12; x < 5000 / 12; ++x)
            inText += dark(x, y);
    QVERIFY2(inText > 500, qPrintable(QString::number(inText)));
    QVERIFY(dark(500, 10000 / 12));
    QVERIFY(!dark(500, 10000 / 12 + 10));
    QCOMPARE(QColor(image.pixel((6000 + 720) / 12, (12000 + 720) / 12)), QColor(0, 255, 0));
    int elsewhere = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool nearText = x >= 1900 / 12 && x < 5100 / 12 && y >= 1900 / 12 && y < 3000 / 12;
            const bool nearRule = y >= 9900 / 12 && y < 10100 / 12;
            const bool nearPicture = x >= 5900 / 12 && x < 7540 / 12 && y >= 11900 / 12 && y < 13540 / 12;
            if (!nearText && !nearRule && !nearPicture && image.pixel(x, y) != qRgb(255, 255, 255))
                ++elsewhere;
        }
    QCOMPARE(elsewhere, 0);
}

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
