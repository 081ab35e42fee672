/*
 * Reads a question set's rows into records ready for printing. The set's rows method is asked for
 * a fixed list of field names, and each value is picked by its position in that list. Each value
 * becomes text the way a bound text box would show it, with null giving empty text. readSetRecords
 * walks every row once, then puts the set back on its first record unless changes are waiting.
 * fieldText applies the same null-to-empty rule to one field of a recordset's current row.
 */
#include "printing/PrintedRows.h"

#include "platform/data/Field.h"
#include "platform/data/Recordset.h"
#include "questionsets/QuestionSet.h"

#include <QStringList>

namespace printing {

namespace {

// The fields read, in the order of the columns below.
enum Column { idAt, questionAt, aAt, bAt, cAt, dAt, answerAt, memoAt, chapterAt, snoopAt, pictureAt };

// The names must stay in the same order as the Column enum, because each row's values are indexed
// by that enum; reordering one without the other swaps fields.
const QStringList& printedFields()
{
    static const QStringList fields{QStringLiteral("ID"),     QStringLiteral("Question"), QStringLiteral("A"),
                                    QStringLiteral("B"),      QStringLiteral("C"),        QStringLiteral("D"),
                                    QStringLiteral("Answer"), QStringLiteral("Memo"),     QStringLiteral("Chapter"),
                                    QStringLiteral("Snoop"),  QStringLiteral("d_strip1")};
    return fields;
}

// What a text box bound to the field shows of the value.
QString boxText(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

} // namespace

QString fieldText(data::Recordset& row, const QString& field)
{
    return boxText(row.field(field).value());
}

std::vector<PrintedRecord> readSetRecords(questionsets::QuestionSet& set)
{
    std::vector<PrintedRecord> records;
    for (const questionsets::QuestionSet::Row& row : set.rows(printedFields())) {
        PrintedRecord record;
        PrintedQuestion& q = record.question;
        // The number as the hidden box of the record's ID reads back.
        q.id = boxText(row[idAt]).toLongLong();
        q.question = boxText(row[questionAt]);
        q.a = boxText(row[aAt]);
        q.b = boxText(row[bAt]);
        q.c = boxText(row[cAt]);
        q.d = boxText(row[dAt]);
        q.answer = boxText(row[answerAt]);
        q.notes = boxText(row[memoAt]);
        q.chapter = boxText(row[chapterAt]);
        q.picked = boxText(row[snoopAt]);
        // The d_strip1 field, at pictureAt, supplies the picture name rather than any part of the
        // question.
        record.pictureName = boxText(row[pictureAt]);
        records.push_back(std::move(record));
    }
    if (!records.empty() && !set.changesWaiting())
        set.toFirstRecord();
    return records;
}

} // namespace printing
