/*
 * Derives the numbers a new or copied question gets from those its bank and chapter already hold.
 * Question numbers are matched by whole-number value when the sought one is a number, and by
 * trimmed text otherwise.
 */
#include "editing/NewRecordNumbers.h"

#include <algorithm>
#include <limits>

namespace editing {

std::optional<qint64> nextDatabaseNumber(std::optional<qint64> largestInBank)
{
    const qint64 largest = largestInBank.value_or(0);
    // A largest of 2147483647 would need a number past the 32-bit range, so none is given; an
    // absent or negative largest gives 1.
    if (largest >= std::numeric_limits<qint32>::max())
        return std::nullopt;
    return std::max<qint64>(largest, 0) + 1;
}

std::optional<qint64> questionNumberValue(const QString& stored)
{
    bool ok = false;
    const qint64 number = stored.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

QString nextQuestionNumber(std::optional<qint64> lastNumbered)
{
    return QString::number(lastNumbered.value_or(0) + 1);
}

namespace {

bool holds(const QStringList& held, const QString& number)
{
    const std::optional<qint64> value = questionNumberValue(number);
    return std::any_of(held.begin(), held.end(), [&](const QString& stored) {
        return value ? questionNumberValue(stored) == value : stored.trimmed() == number.trimmed();
    });
}

} // namespace

QString nextFreeQuestionNumber(const QStringList& held)
{
    std::optional<qint64> lastNumbered;
    for (auto stored = held.crbegin(); stored != held.crend() && !lastNumbered; ++stored)
        lastNumbered = questionNumberValue(*stored);
    const QString next = nextQuestionNumber(lastNumbered);
    // With held "3", "4", "3", the last numbered is 3 and its next, 4, is held, so the largest, 4,
    // gives "5".
    if (!holds(held, next))
        return next;
    qint64 largest = 0;
    for (const QString& stored : held)
        largest = std::max(largest, questionNumberValue(stored).value_or(0));
    return nextQuestionNumber(largest);
}

QString freeQuestionNumber(const QString& wanted, const QStringList& held)
{
    return holds(held, wanted) ? nextFreeQuestionNumber(held) : wanted;
}

} // namespace editing
