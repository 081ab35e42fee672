/*
 * Converts the settings rows' texts to values and back: answer-mode words through one table
 * searched both ways, two-word choices, the four texts of a screen font, and a colour number. Each
 * reader gives none, or leaves a font part unset, for text it does not take, so the caller's
 * default stands.
 */
#include "settings/StoredText.h"

#include "platform/forms/Appearance.h"
#include "settings/Markers.h"

#include <cmath>

namespace settings {

namespace {

struct ModeWord {
    AnswerMode mode;
    QLatin1StringView word;
};

// One table serves both lookups, so a word always maps back to the mode that writes it; a mode not
// listed gets an empty word.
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

StoredFont storedScreenFont(const QStringList& fields)
{
    StoredFont font;
    const QString name = fields.value(0).trimmed();
    if (!name.isEmpty())
        font.name = name;
    // Takes "true" or "FALSE" in any case, else any finite number: "0" is false, "2.5" true; a
    // non-finite or unreadable text reads as none.
    auto readBoolean = [&](int index) -> std::optional<bool> {
        const QString text = fields.value(index).trimmed();
        if (text.compare(trueText, Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(falseText, Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (ok && std::isfinite(number))
            return number != 0.0;
        return std::nullopt;
    };
    font.bold = readBoolean(1);
    font.italic = readBoolean(2);
    // A size the windows refuse would fail every window and dialog that
    // took it; it reads as none, so the default's size stands in.
    bool ok = false;
    const double size = fields.value(3).trimmed().toDouble(&ok);
    // For example "10.5" is kept, while "0", "-3" or a size above the largest reads as none.
    if (ok && size > 0 && size <= forms::largestFontSize)
        font.size = size;
    return font;
}

QStringList screenFontTexts(const ScreenFont& font)
{
    auto booleanText = [](bool value) { return value ? QString(trueText) : QString(falseText); };
    // The size goes through float and seven significant digits, so 10.5 is written "10.5" and 8 is
    // written "8".
    return {font.name, booleanText(font.bold), booleanText(font.italic),
            QString::number(static_cast<float>(font.size), 'g', 7)};
}

std::optional<int> storedColor(const QString& text)
{
    bool ok = false;
    // Decimal only: "255" gives 255, while "0x10" or "16777216" gives none.
    const int value = text.trimmed().toInt(&ok);
    if (ok && value >= 0 && value <= 0xFFFFFF)
        return value;
    return std::nullopt;
}

} // namespace settings
