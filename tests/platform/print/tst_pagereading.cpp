#include "PageText.h"

#include "platform/print/Composer.h"
#include "platform/print/PageReading.h"

#include <QTest>

#include <algorithm>
#include <functional>

using print::Composer;

using Compose = std::function<void(Composer&)>;
Q_DECLARE_METATYPE(Compose)

namespace {

print::Document composed(const Compose& compose)
{
    Composer c;
    c.startDocument();
    compose(c);
    c.endDocument();
    return c.document();
}

QStringList numbered(const QString& word, int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1 %2").arg(word).arg(i);
    return lines;
}

} // namespace

// What a screen reader reads of a printed page: its lines in the order a
// reader takes them, whatever order the composer laid them down in.
class PageReadingTest : public QObject {
    Q_OBJECT

private slots:
    void linesInReadingOrder_data();
    void linesInReadingOrder();
    void downOneColumnThenTheNext();
    void eachCharacterKnowsItsRun();
};

void PageReadingTest::linesInReadingOrder_data()
{
    QTest::addColumn<Compose>("compose");
    QTest::addColumn<QString>("read");
    QTest::newRow("paragraphs") << Compose([](Composer& c) {
        c.writeLine(QStringLiteral("Your Score Is:  80"));
        c.writeLine(QStringLiteral("Here are the questions"));
    }) << "Your Score Is:  80\nHere are the questions";
    // Composed last, the header still comes first and the footer last.
    QTest::newRow("header and footer") << Compose([](Composer& c) {
        c.setHeaderText(QStringLiteral("Fire Behavior"));
        c.setFooterText(QStringLiteral("Page end"));
        c.writeLine(QStringLiteral("1) Which ladder?"));
    }) << "Fire Behavior\n1) Which ladder?\nPage end";
    QTest::newRow("header alone") << Compose([](Composer& c) {
        c.setHeaderText(QStringLiteral("Key"));
        c.writeLine(QStringLiteral("1) A"));
        c.writeLine(QStringLiteral("2) C"));
    }) << "Key\n1) A\n2) C";
    QTest::newRow("footer alone") << Compose([](Composer& c) {
        c.setFooterText(QStringLiteral("Brisolt"));
        c.writeLine(QStringLiteral("1) A"));
    }) << "1) A\nBrisolt";
    // A word in another look stays within its line, with no blank added.
    QTest::newRow("a bold word in mid line") << Compose([](Composer& c) {
        c.writeInline(QStringLiteral("1)  A    "));
        c.setBodyBold(true);
        c.writeInline(QStringLiteral("X    "));
        c.setBodyBold(false);
        c.writeInline(QStringLiteral("C\r"));
    }) << "1)  A    X    C";
    // The cells of a table row are parted as their gap parts them on paper.
    QTest::newRow("a table row") << Compose([](Composer& c) {
        using namespace print::tablecode;
        c.openTable();
        c.tableSetting(rows, 0, 0, 1);
        c.tableSetting(columns, 0, 0, 2);
        c.tableSetting(columnWidth, -1, 0, QStringLiteral("2in"));
        c.tableSetting(cellText, 1, 1, QStringLiteral("Question"));
        c.tableSetting(cellText, 1, 2, QStringLiteral("Answer"));
        c.closeTable();
    }) << "Question Answer";
    QTest::newRow("nothing written") << Compose([](Composer&) {}) << "";
}

void PageReadingTest::linesInReadingOrder()
{
    QFETCH(Compose, compose);
    QFETCH(QString, read);
    const print::Document document = composed(compose);
    QCOMPARE(print::readPage(document.pages.at(0)).text, read);
}

// Two columns are read down the first, then down the second, not across.
void PageReadingTest::downOneColumnThenTheNext()
{
    Composer c;
    c.startDocument();
    c.setColumnCount(2);
    const QStringList written = numbered(QStringLiteral("Line"), 80);
    for (const QString& line : written)
        c.writeLine(line);
    c.endDocument();
    const print::Page& page = c.document().pages.at(0);
    const QStringList read = print::readPage(page).text.split(QLatin1Char('\n'));
    QVERIFY(read.size() > 50); // both columns filled
    QCOMPARE(read, written.mid(0, read.size()));
    QCOMPARE(read, printtest::bodyLines(page, c.layout(), 2));
}

// Each character read can be found on paper: in its run, at its place; a
// blank or line break put in between runs lies in none.
void PageReadingTest::eachCharacterKnowsItsRun()
{
    const print::Document document = composed([](Composer& c) {
        c.setHeaderText(QStringLiteral("Title"));
        c.writeLine(QStringLiteral("first"));
        c.writeLine(QStringLiteral("second"));
    });
    const print::Page& page = document.pages.at(0);
    const print::PageReading reading = print::readPage(page);
    QCOMPARE(reading.text, QStringLiteral("Title\nfirst\nsecond"));
    for (int offset = 0; offset < reading.text.size(); ++offset) {
        const print::PageReading::Piece* piece = reading.pieceAt(offset);
        if (reading.text.at(offset) == QLatin1Char('\n')) {
            QVERIFY(!piece);
            continue;
        }
        QVERIFY(piece);
        QCOMPARE(page.runs.at(piece->run).text.at(offset - piece->offset), reading.text.at(offset));
    }
    QVERIFY(!reading.pieceAt(-1));
    QVERIFY(!reading.pieceAt(int(reading.text.size())));
    const auto highest =
        std::min_element(page.runs.begin(), page.runs.end(),
                         [](const print::TextRun& a, const print::TextRun& b) { return a.top < b.top; });
    QCOMPARE(page.runs.at(reading.pieceAt(0)->run).top, highest->top); // the header, read first
}

QTEST_MAIN(PageReadingTest)
#include "tst_pagereading.moc"
