#pragma once

#include "printing/TestPackage.h"

#include <QString>

#include <vector>

namespace data {
class Recordset;
}
namespace questionsets {
class QuestionSet;
}

namespace printing {

// A field of the current row as text; a null field reads as an empty text.
QString fieldText(data::Recordset& row, const QString& field);

// A record of a set as the products print it: the question with the letter
// picked on it last, and the name of its picture in the pictures folder
// (empty when it has none).
struct PrintedRecord {
    PrintedQuestion question;
    QString pictureName;
};

// The records of the set, first to last, as stored, read through its cursor
// (questionsets::QuestionSet::rows): each value as a box bound to its field
// would show it. Nothing is written. The set then stands on its first
// record, where the printed products have always left it, unless a change or
// a new question waits on the record shown: a move would store it, so the
// set stays there with it still waiting. An empty set gives none and stays as
// it was.
std::vector<PrintedRecord> readSetRecords(questionsets::QuestionSet& set);

} // namespace printing
