#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The numbers a new question is given: a database number that no other
// question of the bank holds, and the next question number of its chapter.
namespace editing {

// One above the largest database number of the whole bank (1 for a bank that
// holds none); null when that would pass the largest 32-bit number, which a
// database number must fit.
std::optional<qint64> nextDatabaseNumber(std::optional<qint64> largestInBank);

// A stored question number as a whole number; blanks around it are allowed,
// anything else ("", "12a", "1.5") is no number.
std::optional<qint64> questionNumberValue(const QString& stored);

// The question number of a new question: one above the number of the
// chapter's last question that holds one (in stored order, so a chapter
// whose last question is 7 goes on with 8 even when an earlier one is 12),
// or "1" for a chapter without numbered questions.
QString nextQuestionNumber(std::optional<qint64> lastNumbered);

// The question number a new question of a chapter takes, the chapter's
// questions holding `held` (in stored order): the next question number as
// above, or one above the largest held when a question holds that already.
QString nextFreeQuestionNumber(const QStringList& held);

// The question number a copy asked to take `wanted` gets in a chapter whose
// questions hold `held`: `wanted` while no question of the chapter holds it,
// else the chapter's next free number, so no chapter holds two questions
// with one number. Two numbers are one when they are the same whole number
// ("7", " 07"), or, not being numbers, the same text but for blanks around it.
QString freeQuestionNumber(const QString& wanted, const QStringList& held);

} // namespace editing
