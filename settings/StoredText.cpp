#include "settings/StoredText.h"

#include "settings/Markers.h"

namespace settings {

namespace {

struct ModeWord {
    AnswerMode mode;
    QLatin1StringView word;
};

constexpr ModeWord modeWords[] = {
    {AnswerMode::UseAnswer, markers::useAnswerWord}, {AnswerMode::Bypass, markers::bypassWord},
    {AnswerMode::Turbo, markers::turboWord},         {AnswerMode::HideScore, markers::hideScoreWord},
    {AnswerMode::ReadAloud, markers::readAloudWord}, {AnswerMode::FlashCard, markers::flashCardWord},
};

const QLatin1StringView trueText{"True"};
const QLatin1StringView falseText{"False"};

} // namespace

std::optional<AnswerMode> answerModeOfWord(const QString& word)
{
    for (const ModeWord& entry : modeWords) {
        if (word == entry.word)
            return entry.mode;
    }
    return std::nullopt;
}

QLatin1StringView answerModeWord(AnswerMode mode)
{
    for (const ModeWord& entry : modeWords) {
        if (entry.mode == mode)
            return entry.word;
    }
    return {};
}

std::optional<bool> storedChoice(const QString& text, QLatin1StringView on, QLatin1StringView off)
{
    if (text == on)
        return true;
    if (text == off)
        return false;
    return std::nullopt;
}

ScreenFont storedScreenFont(const QStringList& fields)
{
    ScreenFont font = defaultScreenFont();
    const QString name = fields.value(0).trimmed();
    if (!name.isEmpty())
        font.name = name;
    auto readBoolean = [&](int index, bool& value) {
        const QString text = fields.value(index).trimmed();
        if (text.compare(trueText, Qt::CaseInsensitive) == 0)
            value = true;
        else if (text.compare(falseText, Qt::CaseInsensitive) == 0)
            value = false;
    };
    readBoolean(1, font.bold);
    readBoolean(2, font.italic);
    bool ok = false;
    const double size = fields.value(3).trimmed().toDouble(&ok);
    if (ok && size > 0)
        font.size = size;
    return font;
}

QStringList screenFontTexts(const ScreenFont& font)
{
    auto booleanText = [](bool value) { return value ? QString(trueText) : QString(falseText); };
    return {font.name, booleanText(font.bold), booleanText(font.italic),
            QString::number(static_cast<float>(font.size), 'g', 7)};
}

std::optional<int> storedColor(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (ok && value >= 0 && value <= 0xFFFFFF)
        return value;
    return std::nullopt;
}

} // namespace settings
