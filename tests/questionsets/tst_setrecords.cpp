#include "support/FileQuery.h"
#include "support/LoneQuestionSet.h"
#include "support/ProgramFolder.h"

#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"

#include <QSignalSpy>
#include <QtTest>

using testsupport::queryColumn;
using Row = questionsets::QuestionSet::Row;

namespace {

const QString hose = QStringLiteral("SELECT * FROM table1 WHERE Chapter = 'Fire Hose' ORDER BY ID DESC");
const QStringList fields{QStringLiteral("ID"), QStringLiteral("question"), QStringLiteral("No Such Field")};

} // namespace

// A set hands out its records as its cursor reads them, without moving the
// record it shows.
class tst_SetRecords : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramFolder> folder;
    std::unique_ptr<testsupport::LoneQuestionSet> lone;

    QString db() const { return folder->databasePath(); }
    QStringList stored(const QString& column) const
    {
        return queryColumn(db(), QString(hose).replace(QStringLiteral("SELECT *"), QStringLiteral("SELECT ") + column));
    }
    void moveTo(int index)
    {
        auto& records = lone->cursor.recordset();
        records.moveFirst();
        for (int i = 0; i < index; ++i)
            records.moveNext();
    }

private slots:
    void init()
    {
        folder = std::make_unique<testsupport::ProgramFolder>();
        lone = std::make_unique<testsupport::LoneQuestionSet>(folder->databasePath());
    }
    void cleanup()
    {
        lone.reset();
        folder.reset();
    }

    // In the set's order, the fields in the order asked, matched without
    // regard to case; a field the set does not select reads Null, as a box
    // bound to it shows nothing. The record shown stays, and no move is made.
    void recordsInSetOrderWithoutAMove()
    {
        lone->load(hose);
        moveTo(3);
        const QString shown = lone->question->text();
        QSignalSpy moves(&lone->cursor, &data::DataControl::reposition);

        const std::vector<Row> rows = lone->set.rows(fields);
        const QStringList ids = stored(QStringLiteral("ID"));
        const QStringList questions = stored(QStringLiteral("Question"));
        QCOMPARE(int(rows.size()), int(ids.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].size(), fields.size());
            QCOMPARE(rows[i][0].toString(), ids[qsizetype(i)]);
            QCOMPARE(rows[i][1].toString(), questions[qsizetype(i)]);
            QVERIFY(rows[i][2].isNull());
        }
        QCOMPARE(moves.count(), 0);
        QCOMPARE(lone->cursor.recordset().absolutePosition(), 3);
        QCOMPARE(lone->question->text(), shown);
    }

    // Reading writes nothing: a change waiting in a bound box, or a question
    // being added, stays waiting on screen, and the rows are the stored ones.
    void waitingWorkStaysWaiting_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::newRow("changed box") << false;
        QTest::newRow("question being added") << true;
    }
    void waitingWorkStaysWaiting()
    {
        QFETCH(bool, adding);
        lone->load(hose);
        moveTo(2);
        const QStringList before = stored(QStringLiteral("Question"));
        auto& records = lone->cursor.recordset();
        if (adding) {
            records.addNew();
            lone->chapter->setText(QStringLiteral("Fire Hose"));
        }
        lone->question->setText(QStringLiteral("Typed, not yet stored"));
        QVERIFY(lone->set.changesWaiting());

        const std::vector<Row> rows = lone->set.rows(fields);
        QCOMPARE(int(rows.size()), int(before.size()));
        for (size_t i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i][1].toString(), before[qsizetype(i)]);
        QCOMPARE(stored(QStringLiteral("Question")), before);
        QCOMPARE(records.editMode(), adding ? int(data::Recordset::EditAdd) : int(data::Recordset::EditNone));
        if (!adding)
            QCOMPARE(records.absolutePosition(), 2);
        QCOMPARE(lone->question->text(), QStringLiteral("Typed, not yet stored"));
        QVERIFY(lone->question->dataChanged());
        QVERIFY(lone->set.changesWaiting());
    }

    // A record another cursor removed keeps its place and reads Null
    // throughout, as the bound boxes show it.
    void removedRecordReadsNull()
    {
        lone->load(hose);
        const QStringList ids = stored(QStringLiteral("ID"));
        {
            data::Recordset other;
            other.open(data::Connection::open(db()), QStringLiteral("SELECT * FROM table1 WHERE ID = ") + ids[1]);
            other.deleteRow();
        }
        const std::vector<Row> rows = lone->set.rows(fields);
        QCOMPARE(int(rows.size()), int(ids.size()));
        QVERIFY(rows[1][0].isNull() && rows[1][1].isNull());
        QCOMPARE(rows[2][0].toString(), ids[2]);
    }

    // No rows for an empty set, nor for a set never run.
    void noRecordsNoRows()
    {
        QVERIFY(lone->set.rows(fields).empty());
        lone->load(QStringLiteral("SELECT * FROM table1 WHERE Chapter = 'No Such Chapter'"));
        QVERIFY(lone->set.rows(fields).empty());
    }
};

QTEST_MAIN(tst_SetRecords)
#include "tst_setrecords.moc"
