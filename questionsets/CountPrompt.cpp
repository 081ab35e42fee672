#include "questionsets/CountPrompt.h"

#include "platform/data/Quoting.h"
#include "platform/forms/Dialogs.h"

#include <algorithm>
#include <limits>

namespace questionsets {

namespace {

bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A question number typed with a fraction names the nearest whole number, a
// half the even one (12.5 is 12, 13.5 is 14), worked on the digits as typed
// so that no binary fraction tips a half either way. Digits with at most one
// point, blanks around them; anything else, or a number past the largest
// question number, is none.
std::optional<qint64> nearestQuestionNumber(const QString& typed)
{
    const QString text = typed.trimmed();
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? QStringView(text) : QStringView(text).left(point);
    const QStringView fraction = point < 0 ? QStringView() : QStringView(text).mid(point + 1);
    if ((whole.isEmpty() && fraction.isEmpty()) || !allDigits(whole) || !allDigits(fraction))
        return std::nullopt;
    qint64 number = 0;
    for (const QChar c : whole) {
        number = number * 10 + (c.unicode() - u'0');
        if (number > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    if (!fraction.isEmpty()) {
        const QChar first = fraction.front();
        const bool pastHalf = std::any_of(fraction.begin() + 1, fraction.end(), [](QChar c) { return c != u'0'; });
        if (first > u'5' || (first == u'5' && (pastHalf || number % 2 == 1)))
            ++number;
    }
    if (number > std::numeric_limits<int>::max())
        return std::nullopt;
    return number;
}

} // namespace

CountAnswer readCountAnswer(const QString& typed, NumberUse use)
{
    if (typed.isEmpty() || typed == QLatin1String("0"))
        return {CountAnswer::Cancelled, 0};
    if (use == NumberUse::QuestionNumber) {
        // " 0", "00" and a fraction nearer 0 are not the cancelling "0", yet
        // name no question either.
        const std::optional<qint64> number = nearestQuestionNumber(typed);
        if (!number || *number == 0)
            return {CountAnswer::Refused, 0};
        return {CountAnswer::Count, int(*number)};
    }
    // " 0" and "00" are not the cancelling "0", yet count no questions
    // either; a count past any set asks for all of it.
    const std::optional<int> count = data::positiveCount(typed);
    if (!count)
        return {CountAnswer::Refused, 0};
    return {CountAnswer::Count, *count};
}

void refuseNumber(const QString& typed, NumberUse use, const QString& title)
{
    const QString what =
        use == NumberUse::Count ? QStringLiteral("a number of questions") : QStringLiteral("a question number");
    forms::msgBox(QStringLiteral("\"") + typed + QStringLiteral("\" is not ") + what
                      + QStringLiteral(". Please enter a whole number greater than 0."),
                  forms::vbOKOnly + forms::vbExclamation, title);
}

std::optional<int> askNumber(const NumberPrompt& prompt)
{
    const QString typed = forms::inputBox(prompt.prompt, prompt.title);
    const CountAnswer answer = readCountAnswer(typed, prompt.use);
    if (answer.kind == CountAnswer::Refused) {
        refuseNumber(typed, prompt.use, prompt.refusalTitle);
        return std::nullopt;
    }
    if (answer.kind == CountAnswer::Cancelled)
        return std::nullopt;
    return answer.count;
}

std::optional<int> askQuestionCount()
{
    return askQuestionCount(QStringLiteral("Enter Number Of Questions"),
                            QStringLiteral("Enter Number Of Questions You Would Like Included In This Test."));
}

std::optional<int> askQuestionCount(const QString& prompt, const QString& title)
{
    return askNumber({prompt, title});
}

} // namespace questionsets
