#pragma once

#include "printing/TestPackage.h"

#include <functional>

#include <QStringList>

#include <vector>

namespace questionsets {
class QuestionSet;
}

// A question set as the printed products take it, and what every product
// built from it tells the user afterwards.
namespace printing {

struct SetToPrint {
    std::vector<PrintedQuestion> questions;
    SetTitle title;
};

// The parts of a printed title that come from the set: its marker, the title
// of a multi-chapter test, and `currentChapter`.
SetTitle setTitleParts(const questionsets::QuestionSet& set, const QString& currentChapter);

// The set, first to last, with what its default titles are made of, the
// chapter being the stored one of the record the user stands on. The set is
// left on its first record (see readSetRecords); a set with no records gives
// no questions.
SetToPrint setToPrint(questionsets::QuestionSet& set);
// The question window's set, read so.
SetToPrint questionWindowSet();

// The test without answers of the question window's set, in the preview,
// with the print settings of the package window.
void printQuestionSetTest();

// Runs `compose`, which reads the bank; a bank another program holds is
// told as `notMade` and answers false. Any other error goes on to the caller.
bool composedUnlessHeld(const QString& notMade, const std::function<void()>& compose);

// The boxes that end a build: why nothing was printed, or which settings
// were printed with their defaults. Nothing is shown when there is nothing
// to tell.
void tellRefusal(const QString& refusal);
void tellReplacedSettings(const QStringList& replaced);
// Both boxes of a composed product, as they apply; true when it was composed.
bool toldComposed(const PackageResult& result);

} // namespace printing
