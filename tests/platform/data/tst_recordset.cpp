// The keyset cursor: moves and their ends, counts and positions, adding,
// editing, deleting and finding rows, fields by name, and several cursors on
// one table. Also the engine object's field list for the keyword search.

#include "DataFixture.h"
#include "support/ErrorOf.h"

#include "platform/data/Connection.h"
#include "platform/data/Engine.h"
#include "platform/data/Quoting.h"
#include "platform/data/Recordset.h"

#include <QtTest>

#include <functional>

#include <sqlite3.h>

using testsupport::errorOf;

// Each test slot gets a fresh fixture database from init and loses it in cleanup, so rows stored
// by one test never reach the next.
class TestRecordset : public QObject {
    Q_OBJECT

private:
    // Set only between init and cleanup; addLadders and open both use it, so they may be called
    // only inside a test slot.
    std::unique_ptr<datatest::FixtureDatabase> bank_;

    // Rows with Call 1..count in chapter "Ladders", stored in that order.
    void addLadders(int count)
    {
        // All inserts go between one BEGIN and COMMIT, so the whole batch is stored as a single
        // transaction rather than one per row.
        QString sql = "BEGIN;";
        for (int call = 1; call <= count; ++call)
            sql += QStringLiteral("INSERT INTO table1 (Call, Chapter, QNUM, FF, Question) VALUES (%1, 'Ladders', '%1', '1', 'Q%1');").arg(call);
        bank_->execute(sql + "COMMIT;");
    }

    // Each call asks Connection::open again for the fixture's path, so two sets made here never
    // share one Connection object.
    std::unique_ptr<data::Recordset> open(const QString& source)
    {
        auto recordset = std::make_unique<data::Recordset>();
        recordset->open(data::Connection::open(bank_->path()), source);
        return recordset;
    }

    // Tests that expect a refusal wrap this in errorOf; on a null Call, QVariant::toInt gives 0.
    static int call(data::Recordset& recordset) { return recordset.field("Call").value().toInt(); }

private slots:
    void init() { bank_ = std::make_unique<datatest::FixtureDatabase>(); }
    void cleanup() { bank_.reset(); }

    // A condition matching none of the three rows gives a set at both ends at once, with position
    // -1, and every move or read is refused with the same error number.
    void emptySetHasNoRow()
    {
        addLadders(3);
        auto set = open("SELECT * FROM table1 where Chapter='Hose'");
        QVERIFY(set->eof());
        QVERIFY(set->bof());
        QVERIFY(!set->hasCurrentRecord());
        QCOMPARE(set->recordCount(), 0);
        QCOMPARE(set->percentPosition(), 0.0);
        QCOMPARE(set->absolutePosition(), -1);
        QCOMPARE(errorOf([&] { set->field("Chapter").value(); }), 3021);
        QCOMPARE(errorOf([&] { set->moveFirst(); }), 3021);
        QCOMPARE(errorOf([&] { set->moveLast(); }), 3021);
        QCOMPARE(errorOf([&] { set->moveNext(); }), 3021);
        QCOMPARE(errorOf([&] { set->movePrevious(); }), 3021);
    }

    void countAndPosition_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("index");
        // The expected value is (index + 1) / rows * 100, e.g. index 12 of 25 gives 13 / 25 * 100
        // = 52, and index 0 of 3 gives 33.33 recurring, compared without rounding.
        QTest::addColumn<double>("percent"); // not rounded: the caller decides how
        QTest::newRow("first of 25") << 25 << 0 << 4.0;
        QTest::newRow("middle of 25") << 25 << 12 << 52.0;
        QTest::newRow("last of 25") << 25 << 24 << 100.0;
        QTest::newRow("first of 3") << 3 << 0 << 100.0 / 3;
        QTest::newRow("second of 3") << 3 << 1 << 200.0 / 3;
        QTest::newRow("first of 8") << 8 << 0 << 12.5;
        QTest::newRow("only row") << 1 << 0 << 100.0;
    }

    void countAndPosition()
    {
        QFETCH(int, rows);
        QFETCH(int, index);
        QFETCH(double, percent);
        addLadders(rows);
        auto set = open("SELECT * FROM table1 where Chapter='Ladders'");
        // The count is read after reaching the last row; moveFirst then returns the cursor to the
        // start before it steps forward index times.
        set->moveLast();
        QCOMPARE(set->recordCount(), rows);
        set->moveFirst();
        for (int i = 0; i < index; ++i)
            set->moveNext();
        QCOMPARE(set->absolutePosition(), index);
        QCOMPARE(set->percentPosition(), percent);
        QCOMPARE(call(*set), index + 1);
    }

    void movesPastEitherEnd()
    {
        addLadders(3);
        // A bare table name opens the whole table, already on its first row, so no moveFirst is
        // needed.
        auto set = open("Table1");
        QCOMPARE(call(*set), 1);
        set->moveNext();
        set->moveNext();
        QCOMPARE(call(*set), 3);
        // One step past Call 3 is eof but not bof, with percent 0. A further moveNext is refused,
        // but movePrevious still comes back to Call 3. The front end mirrors this.
        set->moveNext();
        QVERIFY(set->eof());
        QVERIFY(!set->bof());
        QCOMPARE(set->percentPosition(), 0.0);
        QCOMPARE(errorOf([&] { call(*set); }), 3021);
        QCOMPARE(errorOf([&] { set->moveNext(); }), 3021);
        set->movePrevious();
        QCOMPARE(call(*set), 3);
        set->moveFirst();
        set->movePrevious();
        QVERIFY(set->bof());
        QVERIFY(!set->eof());
        QCOMPARE(errorOf([&] { set->movePrevious(); }), 3021);
        set->moveNext();
        QCOMPARE(call(*set), 1);
    }

    void addNewGetsItsKeyFromTheDatabase()
    {
        addLadders(3);
        bank_->execute("DELETE FROM table1 WHERE Call = 3"); // the counter does not reuse 3
        // The trailing blank in the source is kept on purpose; the set must still open the table.
        auto set = open("table1 ");
        set->moveLast();
        set->addNew();
        QVERIFY(set->field("ID").value().isNull());
        // The counter field refuses a value while adding; its value stays null until update stores
        // the row.
        QCOMPARE(errorOf([&] { set->field("ID").setValue(77); }), 3164);
        // Call is set as the text "4", and the typeof check below expects the database to hold it
        // as an integer.
        set->field("Call").setValue("4");
        set->field("Chapter").setValue("Ladders");
        set->update();
        // Two rows were left after the delete, and the stored new row makes three.
        QCOMPARE(set->recordCount(), 3);
        QCOMPARE(bank_->scalar("SELECT ID FROM table1 WHERE Call = 4").toInt(), 4);
        QCOMPARE(bank_->scalar("SELECT typeof(Call) FROM table1 WHERE Call = 4").toString(), QString("integer"));
    }

    void storedNewRowIsNextAfterTheFormerLast()
    {
        addLadders(2);
        auto set = open("Table1");
        set->moveLast();
        set->addNew();
        QVERIFY(set->hasCurrentRecord());
        set->field("Call").setValue(3);
        set->update();
        // After update the cursor is back on the row that was current before addNew (Call 2), and
        // the new row follows it as the last row.
        QCOMPARE(call(*set), 2);
        set->moveNext();
        QCOMPARE(call(*set), 3);
        QVERIFY(!set->field("ID").value().isNull());
        set->moveNext();
        QVERIFY(set->eof());
    }

    void newRowInEmptySetLeavesCursorPastTheEnd()
    {
        // Table5 starts with no rows here, so addNew begins from a set that is both eof and bof.
        auto set = open("Table5");
        set->addNew();
        set->field("last").setValue("O'Brien");
        set->update();
        QCOMPARE(set->recordCount(), 1);
        QVERIFY(set->eof());
        QCOMPARE(errorOf([&] { set->moveNext(); }), 3021);
        set->moveFirst();
        // The field is found as LAST although it was set as last, and the apostrophe in the value
        // comes back intact.
        QCOMPARE(set->field("LAST").value().toString(), QString("O'Brien"));
    }

    void cancelledNewRowIsNotStored()
    {
        addLadders(2);
        auto set = open("Table1");
        set->moveNext();
        set->addNew();
        set->field("Call").setValue(9);
        set->cancelUpdate();
        // cancelUpdate returns to Call 2, the row current before addNew, and nothing is written to
        // the table.
        QCOMPARE(call(*set), 2);
        QCOMPARE(bank_->scalar("SELECT count(*) FROM table1").toInt(), 2);
    }

    void moveDropsAnUnstoredEdit()
    {
        addLadders(2);
        auto set = open("Table1");
        set->edit();
        set->field("Question").setValue("changed");
        // The edited value reads back through the set before update, yet moving away discards it,
        // as the database read below shows.
        QCOMPARE(set->field("Question").value().toString(), QString("changed"));
        set->moveNext();
        QCOMPARE(bank_->scalar("SELECT Question FROM table1 WHERE Call = 1").toString(), QString("Q1"));
    }

    void editAndUpdateStore()
    {
        addLadders(2);
        auto set = open("Table1");
        // Outside edit or addNew, both setting a field and update are refused with the same error
        // number.
        QCOMPARE(errorOf([&] { set->field("Question").setValue("x"); }), 3020);
        QCOMPARE(errorOf([&] { set->update(); }), 3020);
        set->edit();
        QCOMPARE(set->editMode(), int(data::Recordset::EditInProgress));
        // The lower-case name reaches the Question field, since field lookup ignores case.
        set->field("question").setValue("What is a pike pole?");
        set->update();
        QCOMPARE(set->editMode(), int(data::Recordset::EditNone));
        QCOMPARE(bank_->scalar("SELECT Question FROM table1 WHERE Call = 1").toString(), QString("What is a pike pole?"));
        QCOMPARE(set->field("Question").value().toString(), QString("What is a pike pole?"));
    }

    void textIntoNumberField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("error");
        // Text typed into Call is converted: blanks are trimmed, empty text stores null, and 2.5
        // rounds to the even 2. A non-number is refused and Call keeps its old value 1.
        QTest::newRow("digits") << "42" << QVariant(qlonglong(42)) << 0;
        QTest::newRow("blanks around") << " 42 " << QVariant(qlonglong(42)) << 0;
        QTest::newRow("empty becomes null") << "" << QVariant() << 0;
        QTest::newRow("half rounds to even") << "2.5" << QVariant(qlonglong(2)) << 0;
        QTest::newRow("not a number") << "forty" << QVariant(qlonglong(1)) << 3421;
    }

    void textIntoNumberField()
    {
        QFETCH(QString, typed);
        QFETCH(QVariant, stored);
        QFETCH(int, error);
        addLadders(1);
        auto set = open("Table1");
        set->edit();
        // An error of 0 in the data marks an accepted value. update runs in every row, so for a
        // refused value it stores the row with Call still 1.
        QCOMPARE(errorOf([&] { set->field("Call").setValue(typed); }), error);
        set->update();
        QCOMPARE(bank_->scalar("SELECT Call FROM table1"), stored);
    }

    void nullReadsAsNull()
    {
        addLadders(1);
        auto set = open("Table1");
        // addLadders never sets Memo or picture, so both read as a null QVariant.
        QVERIFY(set->field("Memo").value().isNull());
        QVERIFY(set->field("picture").value().isNull());
    }

    void deleteThenMove()
    {
        addLadders(5);
        auto set = open("Table1");
        set->moveNext();
        set->moveNext();
        set->deleteRow();
        // After deleteRow the cursor holds the deleted row's place: no current record, not eof,
        // and reads are refused with an error number other than the one past either end.
        QVERIFY(!set->hasCurrentRecord());
        QVERIFY(!set->eof());
        QCOMPARE(errorOf([&] { call(*set); }), 3167);
        // The count drops at once, from 5 to 4.
        QCOMPARE(set->recordCount(), 4);
        set->moveNext();
        QCOMPARE(call(*set), 4);
        QCOMPARE(bank_->scalar("SELECT count(*) FROM table1 WHERE Call = 3").toInt(), 0);

        // Calls 3, 5 and 1 are deleted in turn, leaving 2 and 4; from bof the first step forward
        // lands on Call 2.
        set->moveLast();
        set->deleteRow();
        set->moveNext();
        QVERIFY(set->eof());

        set->moveFirst();
        set->deleteRow();
        set->movePrevious();
        QVERIFY(set->bof());
        set->moveNext();
        QCOMPARE(call(*set), 2);
    }

    // Deleting while a row is being added gives up that row alone: the row
    // current before addNew stays, stored and current.
    void deleteWhileAddingGivesUpTheNewRowOnly()
    {
        addLadders(3);
        auto set = open("Table1");
        set->moveNext();
        set->addNew();
        set->field("Call").setValue(90);
        set->deleteRow();
        QCOMPARE(set->editMode(), int(data::Recordset::EditNone));
        QCOMPARE(call(*set), 2);
        // Neither the set's count nor the table changes: the row being added was never stored.
        QCOMPARE(set->recordCount(), 3);
        QCOMPARE(bank_->scalar("SELECT count(*) FROM table1").toInt(), 3);
        set->moveNext();
        QCOMPARE(call(*set), 3);
        QCOMPARE(bank_->scalar("SELECT count(*) FROM table1 WHERE Call = 90").toInt(), 0);
    }

    void deleteEveryRowByWalking()
    {
        addLadders(4);
        auto set = open("Table1");
        set->moveFirst();
        // The loop works because deleteRow keeps the cursor in the deleted row's place, so
        // moveNext reaches the next stored row; after the fourth delete it reaches eof.
        while (!set->eof()) {
            set->deleteRow();
            set->moveNext();
        }
        QCOMPARE(bank_->scalar("SELECT count(*) FROM table1").toInt(), 0);
        QCOMPARE(set->recordCount(), 0);
    }

    void findFirstByKey_data()
    {
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<int>("found"); // Call of the row found; 0 for no match
        // Rows were inserted in order into a fresh table, and the test expects ID n to find Call
        // n.
        QTest::newRow("key") << "ID= 4" << 4;
        QTest::newRow("key with blanks") << "ID =  2" << 2;
        QTest::newRow("lower-case name") << "id= 5" << 5;
        QTest::newRow("missing key") << "ID= 99" << 0;
        QTest::newRow("text criterion") << "QNUM = '3'" << 3;
    }

    void findFirstByKey()
    {
        QFETCH(QString, criterion);
        QFETCH(int, found);
        addLadders(5);
        auto set = open("Table1");
        set->moveNext();
        set->findFirst(criterion);
        QCOMPARE(set->noMatch(), found == 0);
        // On no match findFirst leaves the cursor where it was: the moveNext above put it on Call
        // 2.
        QCOMPARE(call(*set), found == 0 ? 2 : found);
    }

    void findFirstSeesOnlyTheSet()
    {
        addLadders(3);
        // The fourth row is in chapter Hose, so it lies outside this set's condition; findFirst
        // searches only the set's rows.
        bank_->addQuestion(4, "Hose");
        auto set = open("SELECT * FROM table1 where Chapter='Ladders'");
        set->findFirst("ID= 4");
        QVERIFY(set->noMatch());
    }

    void fieldsByName()
    {
        addLadders(1);
        auto set = open("table1");
        QCOMPARE(set->field("qnum").value(), set->field("QNum").value());
        // name() gives the name as the table holds it, not as asked: D_Strip1 comes back as
        // d_strip1.
        QCOMPARE(set->field("QNUM").name(), QString("QNUM"));
        QCOMPARE(set->field("D_Strip1").name(), QString("d_strip1"));
        QVERIFY(set->hasField("ELEPHANT"));
        QVERIFY(!set->hasField("Clone"));
        // hasField only reports, while field refuses an unknown name with an error number.
        QCOMPARE(errorOf([&] { set->field("Clone"); }), 3265);
        const QList<data::Field> fields = set->fields();
        // fields() lists all 26 columns in table order, from ID first to D1 last.
        QCOMPARE(fields.size(), 26);
        QCOMPARE(fields.first().name(), QString("ID"));
        QCOMPARE(fields.last().name(), QString("D1"));
    }

    void fieldTypes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        // The expected numbers are those Field::type reports; the counter and the whole-number
        // field share one, and Question and Memo share another.
        QTest::newRow("counter") << "ID" << 4;
        QTest::newRow("whole number") << "Call" << 4;
        QTest::newRow("text") << "Chapter" << 10;
        QTest::newRow("long text") << "Question" << 12;
        QTest::newRow("notes") << "Memo" << 12;
        QTest::newRow("picture") << "picture" << 11;
    }

    void fieldTypes()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        // No rows are added: field types come from the table itself, not from any row's values.
        auto set = open("table1");
        QCOMPARE(set->field(name).type(), type);
    }

    void cursorsShareTheFile()
    {
        addLadders(3);
        auto first = open("Table1");
        auto second = open("SELECT * FROM table1 where Chapter='Ladders'");
        QCOMPARE(second->field("Question").value().toString(), QString("Q1"));

        first->edit();
        first->field("Question").setValue("changed through the first");
        first->update();
        // The second set reads the stored change from the file on its next read, with no move or
        // reopen.
        QCOMPARE(second->field("Question").value().toString(), QString("changed through the first"));

        first->addNew();
        first->field("Chapter").setValue("Ladders");
        first->update();
        // The second set still counts 3: a row stored through another cursor does not join a set
        // that is already open.
        QCOMPARE(second->recordCount(), 3);

        first->moveNext();
        // The first set is on Call 1 after its update, so moveNext reaches Call 2, which it
        // deletes. The second set then meets that row as deleted, with the same error number as
        // its own deletes, and can step past it to Call 3.
        first->deleteRow();
        second->moveNext();
        QCOMPARE(errorOf([&] { call(*second); }), 3167);
        QCOMPARE(errorOf([&] { second->edit(); }), 3167);
        second->moveNext();
        QCOMPARE(call(*second), 3);

        second = open("SELECT * FROM table1 where Chapter='Ladders'");
        // Reopened, the set has Calls 1 and 3 plus the added Ladders row: 3 rows.
        QCOMPARE(second->recordCount(), 3);
    }

    void rowStoredByAnotherProgramShowsAfterOpen()
    {
        addLadders(2);
        auto set = open("Table1");
        set->moveNext();
        QCOMPARE(set->field("Question").value().toString(), QString("Q2"));
        bank_->execute("UPDATE table1 SET Question = 'outside' WHERE Call IN (1, 2)");
        // Reassigning destroys the old set; the new one reads the outside change on both rows.
        set = open("Table1");
        QCOMPARE(set->field("Question").value().toString(), QString("outside"));
        set->moveNext();
        QCOMPARE(set->field("Question").value().toString(), QString("outside"));
    }

    // A read refused while another program writes the file says nothing of
    // which rows exist: once the file is free, the rows read as stored and
    // can be changed. Neither the set being opened nor the set open before
    // is lost to the refusal.
    void aRefusedReadIsTriedAgain()
    {
        addLadders(200);
        auto set = open("Table1");
        sqlite3* other = nullptr;
        // A plain sqlite3 connection, outside the data layer, takes an exclusive lock and writes,
        // leaving the transaction open so the file stays locked until the ROLLBACK below.
        sqlite3_open_v2(bank_->path().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE table1 SET Chapter = Chapter", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        // moveLast is not wrapped in errorOf, so the test expects it to succeed under the lock.
        // Editing, reading a field and reopening with a new source are each refused with one error
        // number.
        set->moveLast();
        QCOMPARE(errorOf([&] { set->edit(); }), 3260);
        QCOMPARE(errorOf([&] { set->field("Question").value(); }), 3260);
        QCOMPARE(errorOf([&] { set->open(data::Connection::open(bank_->path()), "SELECT * FROM table1 where Call < 5"); }),
                 3260);
        // The refused reopen leaves the earlier set open, with all 200 rows.
        QVERIFY(set->isOpen());
        QCOMPARE(set->recordCount(), 200);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);

        // Once the lock is gone the cursor is still on the last row, Call 200, and its edit is
        // stored.
        set->edit();
        set->field("Question").setValue("stored");
        set->update();
        QCOMPARE(bank_->scalar("SELECT Question FROM table1 WHERE Call = 200").toString(), QString("stored"));
        QCOMPARE(call(*set), 200);
    }

    void longWalkReadsEveryRow()
    {
        addLadders(150);
        auto set = open("SELECT * FROM table1 where Chapter='Ladders'");
        int expected = 1;
        while (!set->eof()) {
            QCOMPARE(call(*set), expected++);
            set->moveNext();
        }
        // Counting from 1, expected ends at 151 only if each of the 150 rows was read once, in
        // order.
        QCOMPARE(expected, 151);
        set->moveLast();
        for (int back = 150; back >= 1; --back) {
            // The backward walk checks QNUM as text, since addLadders stores it quoted.
            QCOMPARE(set->field("QNUM").value().toString(), QString::number(back));
            set->movePrevious();
        }
        QVERIFY(set->bof());
    }

    // A whole table is the table as it was opened, however its keys are
    // known: rows removed elsewhere read as removed in their places, rows
    // added elsewhere show after the next open, and the cursor's own
    // additions and removals count at once.
    void wholeTableKeepsItsRowsAsOpened_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("hole"); // a Call removed before the open; 0 for none
        QTest::newRow("table name") << "Table1" << 0;
        QTest::newRow("select without a condition") << "SELECT * FROM table1" << 0;
        QTest::newRow("table with a hole") << "Table1" << 5;
    }

    void wholeTableKeepsItsRowsAsOpened()
    {
        QFETCH(QString, source);
        QFETCH(int, hole);
        // 1300 rows, enough that the whole table exceeds any small batch of rows read at a time.
        constexpr int Rows = 1300;
        addLadders(Rows);
        if (hole)
            bank_->execute(QStringLiteral("DELETE FROM table1 WHERE Call = %1").arg(hole));
        QList<int> calls;
        for (int call = 1; call <= Rows; ++call) {
            if (call != hole)
                calls.append(call);
        }
        auto set = open(source);
        QCOMPARE(set->recordCount(), calls.size());
        set->moveLast();
        QCOMPARE(call(*set), Rows);
        // At the last row the position is 100 percent, with or without the hole.
        QCOMPARE(set->percentPosition(), 100);

        auto other = open("Table1");
        // While set is open, three rows are removed through the fixture and other stores Call
        // 1301.
        bank_->execute("DELETE FROM table1 WHERE Call IN (3, 650, 1299)");
        other->addNew();
        other->field("Call").setValue(Rows + 1);
        other->update();
        // Neither change alters the count: the outside deletions still hold their places, and
        // other's addition shows only after a reopen.
        QCOMPARE(set->recordCount(), calls.size());
        int index = 0;
        for (set->moveFirst(); !set->eof(); set->moveNext(), ++index) {
            QCOMPARE(set->absolutePosition(), index);
            const int expected = calls.at(index);
            // A removed row keeps its position, checked through absolutePosition, but reading it
            // is refused.
            if (expected == 3 || expected == 650 || expected == 1299)
                QCOMPARE(errorOf([&] { call(*set); }), 3167);
            else
                QCOMPARE(call(*set), expected);
        }
        QCOMPARE(index, calls.size());

        set->findFirst("Call = 1000");
        // The position is the row's index in calls; with the hole at 5, Call 1000 is at index 998.
        QCOMPARE(set->absolutePosition(), int(calls.indexOf(1000)));
        set->findFirst(QStringLiteral("Call = %1").arg(Rows + 1));
        // Call 1301 was stored through other after the open, so it is not in this set.
        QVERIFY(set->noMatch());

        set->addNew();
        set->field("Call").setValue(Rows + 2);
        // The set's own addition counts at once and becomes its last row.
        set->update();
        set->moveLast();
        QCOMPARE(call(*set), Rows + 2);
        QCOMPARE(set->recordCount(), calls.size() + 1);
        set->findFirst("Call = 700");
        set->deleteRow();
        set->moveNext();
        QCOMPARE(call(*set), 701);
        // The deleted row no longer counts, so positions after it shift down by one. With no hole,
        // Call 701 has index 700 in calls and reads as position 699.
        QCOMPARE(set->absolutePosition(), int(calls.indexOf(701)) - 1);
        QCOMPARE(set->recordCount(), calls.size());
        set->findFirst(QStringLiteral("Call = %1").arg(Rows + 2));
        // After one addition and one deletion the count is calls.size() again, and the added row
        // is last.
        QCOMPARE(set->absolutePosition(), int(calls.size()) - 1);
    }

    void walkThatStoresEveryRow()
    {
        addLadders(40);
        auto set = open("Table1");
        auto other = open("Table1");
        while (!set->eof()) {
            set->edit();
            // Each row's Snoop gets the text of its own Call, stored at once by update.
            set->field("Snoop").setValue(QString::number(call(*set)));
            set->update();
            // The second cursor, walking in step, reads each stored value on its own current row
            // right away.
            QCOMPARE(other->field("Snoop").value().toString(), QString::number(call(*other)));
            set->moveNext();
            other->moveNext();
        }
        QCOMPARE(bank_->scalar("SELECT count(*) FROM table1 WHERE Snoop = CAST(Call AS TEXT)").toInt(), 40);
    }

    void keywordSearchThroughTheEngine()
    {
        bank_->addQuestion(1, "Hose", "1", "1", "Smoke rises");
        bank_->addQuestion(2, "Hose", "2", "1", "Water flows");
        bank_->execute("UPDATE table1 SET Memo = 'remember SMOKE' WHERE Call = 2");
        bank_->addQuestion(3, "Hose", "3", "1", "Nothing here");

        data::Engine engine;
        data::Database database = engine.openDatabase(bank_->path());
        // The condition False matches no row yet still gives the full field list.
        auto fieldList = database.openRecordset("SELECT * FROM Table1 WHERE False");
        QCOMPARE(fieldList->recordCount(), 0);
        QString clause;
        QStringList memoFields;
        for (const data::Field& field : fieldList->fields()) {
            // Type 12 is the number fieldTypes pairs with Question and Memo; each such field adds
            // one LIKE test, joined by OR.
            if (field.type() == 12) {
                memoFields << field.name();
                clause += "[" + field.name() + "] LIKE " + data::likeContains("smoke") + " OR ";
            }
        }
        QCOMPARE(memoFields, QStringList({"Question", "A", "B", "C", "D", "Memo"}));
        // chop(4) removes the trailing " OR " left by the loop.
        clause.chop(4);
        auto hits = database.openRecordset("SELECT * FROM Table1 WHERE " + clause);
        // Row 1 matches on "Smoke" in Question and row 2 on "SMOKE" in Memo, since SQLite's LIKE
        // ignores ASCII case; row 3 matches neither.
        QCOMPARE(hits->recordCount(), 2);
        QCOMPARE(call(*hits), 1);
        hits->moveNext();
        QCOMPARE(call(*hits), 2);
        database.close();
        // After database.close the open set still reads its current row, Call 2.
        QCOMPARE(call(*hits), 2);
    }
};

QTEST_GUILESS_MAIN(TestRecordset)
#include "tst_recordset.moc"
