#include "../platform/print/PageText.h"
#include "support/FileQuery.h"
#include "support/LoneQuestionSet.h"
#include "support/ProgramFixture.h"

#include "platform/forms/App.h"
#include "platform/print/PrintControl.h"
#include "printing/FlashCards.h"
#include "printing/PictureAlbum.h"
#include "printing/PreviewDocument.h"
#include "printing/QuickReport.h"
#include "printing/TestPackage.h"
#include "printing/frmPrint.h"
#include "questionwindow/frmMain.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

using forms::form;
using printing::frmPrint;
using testsupport::executeSql;
using testsupport::queryColumn;
using testsupport::queryValue;

namespace {

// The chapter in an order of its own, so the set's order is not the file's.
const QString hoseBackwards = QStringLiteral("SELECT * FROM table1 WHERE Chapter = 'Fire Hose' ORDER BY ID DESC");
const QString streams = QStringLiteral("SELECT * FROM table1 WHERE Chapter = 'Fire Streams'");
const QString noSet = QStringLiteral("SELECT * FROM table1 WHERE Chapter = 'No Such Chapter'");

const printing::ScoreSummary score{QStringLiteral("4/17/2001 9:02:11 AM"), QStringLiteral("9:47 AM"),
                                   QStringLiteral("1"),
                                   QStringLiteral("3"),
                                   QStringLiteral("4"),
                                   QStringLiteral("25")};

bool previewShown()
{
    return forms::App::current().isLoaded<frmPrint>() && form<frmPrint>().isVisible();
}

QString previewText()
{
    const print::PrintControl& document = printing::printDocument();
    return printtest::documentLines(document.document(), document.layout()).join(u' ');
}

} // namespace

// The printed products of a question set handed to them, with no question
// window loaded: each reads the set's records through its cursor, in the
// set's order, and leaves the set on its first record.
class tst_SetPrinting : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramFixture> program;
    std::unique_ptr<testsupport::LoneQuestionSet> lone;

    QString db() const { return program->databasePath(); }
    // The set's IDs, first to last, as the file orders them for its query.
    QStringList idsOf(const QString& recordSource) const
    {
        return queryColumn(db(), QString(recordSource).replace(QStringLiteral("SELECT *"), QStringLiteral("SELECT ID")));
    }
    QString fieldOf(const QString& field, const QString& id) const
    {
        return queryValue(db(), QStringLiteral("SELECT %1 FROM table1 WHERE ID = %2").arg(field, id)).toString();
    }
    void moveTo(int index)
    {
        auto& records = lone->cursor.recordset();
        records.moveFirst();
        for (int i = 0; i < index; ++i)
            records.moveNext();
    }
    // The product of a row: 0 the quick report, 1 the album, 2 the cards.
    void printProduct(int product, printing::CardSide side)
    {
        if (product == 0)
            printing::printQuickReport(lone->set, score, printing::PageReferences::leftOut);
        else if (product == 1)
            printing::printPictureAlbum(lone->set);
        else
            printing::printFlashCards(lone->set, side);
    }
    void verifyOnFirstRecord(const QString& recordSource)
    {
        QCOMPARE(lone->cursor.recordset().absolutePosition(), 0);
        QCOMPARE(lone->question->text(), fieldOf(QStringLiteral("Question"), idsOf(recordSource).first()));
    }

private slots:
    void init()
    {
        program = std::make_unique<testsupport::ProgramFixture>();
        lone = std::make_unique<testsupport::LoneQuestionSet>(db());
    }
    void cleanup()
    {
        QVERIFY(!program->app.isLoaded<questionwindow::frmMain>());
        lone.reset();
        program.reset();
    }

    void quickReportListsTheWronglyAnsweredBySetPosition();
    void albumTakesEachPictureFromThePicturesFolder();
    void cardsFollowTheSetsOrder();
    void printingWritesNothingAndLeavesTheWaitingEdit_data();
    void printingWritesNothingAndLeavesTheWaitingEdit();
    void emptySetIsRefusedAndStaysAsItWas_data();
    void emptySetIsRefusedAndStaysAsItWas();
};

// Picks are compared as stored: a lower-case or padded pick is a wrong one, a
// blank is none.
void tst_SetPrinting::quickReportListsTheWronglyAnsweredBySetPosition()
{
    const QStringList ids = idsOf(hoseBackwards);
    QVERIFY(ids.size() >= 6);
    const auto snoop = [&](int position, const QString& value) {
        executeSql(db(), QStringLiteral("UPDATE table1 SET Snoop = %1 WHERE ID = %2").arg(value, ids[position]));
    };
    snoop(1, QStringLiteral("CASE WHEN Answer = 'A' THEN 'B' ELSE 'A' END"));
    snoop(2, QStringLiteral("Answer"));
    snoop(3, QStringLiteral("' '"));
    snoop(4, QStringLiteral("' ' || lower(Answer) || ' '"));
    lone->load(hoseBackwards);
    moveTo(1);

    printing::printQuickReport(lone->set, score, printing::PageReferences::included);
    QVERIFY2(program->boxes.ok(), qPrintable(program->boxes.problems()));
    QVERIFY(previewShown());
    verifyOnFirstRecord(hoseBackwards);

    const QString text = previewText();
    QVERIFY(text.contains(QStringLiteral("3  Questions Were Answered Incorrectly.")));
    QVERIFY2(text.contains(QStringLiteral("2) ") + fieldOf(QStringLiteral("Question"), ids[1]).left(25)),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("5) ") + fieldOf(QStringLiteral("Question"), ids[4]).left(25)));
    QVERIFY(text.contains(fieldOf(QStringLiteral("Memo"), ids[4]).left(25)));
    for (int position : {0, 2, 3, 5})
        QVERIFY(!text.contains(QString::number(position + 1) + QStringLiteral(") ")));
    QCOMPARE(printing::printDocument().document().pages.front().header, QStringLiteral("Fire Hose"));
}

// Four questions to a page in the set's order; a picture whose file is
// missing leaves its cell empty.
void tst_SetPrinting::albumTakesEachPictureFromThePicturesFolder()
{
    const QStringList ids = idsOf(streams);
    executeSql(db(), QStringLiteral("UPDATE table1 SET d_strip1 = 'gone.jpg' WHERE ID = ") + ids.last());
    int pictures = 0;
    for (const QString& id : ids) {
        const QString name = fieldOf(QStringLiteral("d_strip1"), id);
        pictures += !name.isEmpty() && QFileInfo::exists(program->folder.path() + QStringLiteral("/pictures/") + name);
    }
    QVERIFY(pictures >= 2);
    lone->load(streams);
    moveTo(2);

    printing::printPictureAlbum(lone->set);
    QVERIFY2(program->boxes.ok(), qPrintable(program->boxes.problems()));
    QVERIFY(previewShown());
    verifyOnFirstRecord(streams);
    const print::Document& document = printing::printDocument().document();
    QCOMPARE(int(document.pages.size()), (int(ids.size()) + 3) / 4);
    int printed = 0;
    for (const print::Page& page : document.pages)
        printed += int(page.pictures.size());
    QCOMPARE(printed, pictures);
    const QString text = previewText();
    QVERIFY(text.contains(QStringLiteral("1) ") + fieldOf(QStringLiteral("Question"), ids.first()).left(20)));
    QVERIFY(text.contains(QString::number(ids.size()) + QStringLiteral(") ")
                          + fieldOf(QStringLiteral("Question"), ids.last()).left(20)));
}

void tst_SetPrinting::cardsFollowTheSetsOrder()
{
    const QStringList ids = idsOf(hoseBackwards);
    lone->load(hoseBackwards);
    moveTo(4);

    printing::printFlashCards(lone->set, printing::CardSide::questions);
    QVERIFY2(program->boxes.ok(), qPrintable(program->boxes.problems()));
    QVERIFY(previewShown());
    verifyOnFirstRecord(hoseBackwards);
    // The first page's lines; a card's first line opens with its question
    // (each must match whole).
    QStringList runs;
    for (const print::TextRun& run : printing::printDocument().document().pages.at(0).runs)
        runs << run.text;
    const auto cardOf = [&](const QString& id) {
        const QString opening = fieldOf(QStringLiteral("Question"), id).left(30);
        return runs.indexOf(QRegularExpression(QRegularExpression::escape(opening) + QStringLiteral(".*")));
    };
    QVERIFY2(cardOf(ids[0]) >= 0, qPrintable(runs.join(u'|')));
    QVERIFY(cardOf(ids[1]) > cardOf(ids[0]));
    QVERIFY(cardOf(ids[2]) > cardOf(ids[1]));
}

// A change typed into the record shown, or a question being added, is not
// stored by printing: the bank stays byte for byte as it was, the products
// print the stored questions (no extra one), and the set stays on the record
// with the typed text still waiting, as a move would store it.
void tst_SetPrinting::printingWritesNothingAndLeavesTheWaitingEdit_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<bool>("adding");
    for (const bool adding : {false, true}) {
        const char* what = adding ? "new question" : "changed question";
        QTest::addRow("quick report, %s", what) << 0 << adding;
        QTest::addRow("album, %s", what) << 1 << adding;
        QTest::addRow("cards, %s", what) << 2 << adding;
    }
}

void tst_SetPrinting::printingWritesNothingAndLeavesTheWaitingEdit()
{
    QFETCH(int, product);
    QFETCH(bool, adding);
    const QStringList ids = idsOf(hoseBackwards);
    // Every question answered wrongly, so the quick report lists them all.
    executeSql(db(), QStringLiteral("UPDATE table1 SET Snoop = CASE WHEN Answer = 'A' THEN 'B' ELSE 'A' END"));
    lone->load(hoseBackwards);
    moveTo(2);
    data::Recordset& records = lone->cursor.recordset();
    if (adding) {
        records.addNew();
        lone->chapter->setText(QStringLiteral("Fire Hose"));
    }
    const QString typed = QStringLiteral("Which hose is typed but not stored?");
    lone->question->setText(typed);
    const auto bankBytes = [&] {
        QFile file(db());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bankBytes();

    printProduct(product, printing::CardSide::questions);
    QVERIFY2(program->boxes.ok(), qPrintable(program->boxes.problems()));
    QVERIFY(previewShown());

    QCOMPARE(bankBytes(), before);
    QCOMPARE(idsOf(hoseBackwards), ids);
    QCOMPARE(lone->question->text(), typed);
    QVERIFY(lone->question->dataChanged());
    QCOMPARE(records.editMode(), adding ? int(data::Recordset::EditAdd) : int(data::Recordset::EditNone));
    if (!adding)
        QCOMPARE(records.absolutePosition(), 2);
    // Every text on the pages: a card may stand below the body's area.
    QStringList runs;
    for (const print::Page& page : printing::printDocument().document().pages) {
        for (const print::TextRun& run : page.runs)
            runs << run.text;
    }
    const QString text = runs.join(u' ');
    QVERIFY2(!text.contains(typed), qPrintable(text));
    // The stored questions, the one under the typed text among them.
    for (const QString& id : ids)
        QVERIFY2(text.contains(fieldOf(QStringLiteral("Question"), id).left(20)), qPrintable(id));
}

// An empty set is told, shows no preview and is not moved.
void tst_SetPrinting::emptySetIsRefusedAndStaysAsItWas_data()
{
    QTest::addColumn<int>("product");
    QTest::newRow("quick report") << 0;
    QTest::newRow("album") << 1;
    QTest::newRow("cards") << 2;
}

void tst_SetPrinting::emptySetIsRefusedAndStaysAsItWas()
{
    QFETCH(int, product);
    lone->load(noSet);
    program->boxes.answer(forms::vbOK);
    printProduct(product, printing::CardSide::answers);
    QVERIFY2(program->boxes.ok(), qPrintable(program->boxes.problems()));
    QCOMPARE(program->boxes.shown().value(0).text, printing::emptySetRefusal());
    QVERIFY(!previewShown());
    QCOMPARE(lone->cursor.recordset().recordCount(), 0);
}

QTEST_MAIN(tst_SetPrinting)
#include "tst_setprinting.moc"
