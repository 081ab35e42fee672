#pragma once

#include "settings/Settings.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <optional>

// How the settings rows write each value as text, and read it back: pure
// rules, free of the store, so that every odd text a row may hold is tried
// without a database.
namespace settings {

// The answer mode's word ("Use", "Bypass", ...; settings/Markers.h); none for
// any other text, the letter case counting.
std::optional<AnswerMode> answerModeOfWord(const QString& word);
QLatin1StringView answerModeWord(AnswerMode mode);

// A two-way choice stored as one of two words; none for any other text.
std::optional<bool> storedChoice(const QString& text, QLatin1StringView on, QLatin1StringView off);

// The font as the row keeps it in four texts: the name (blanks around it
// dropped), bold and italic as "True"/"False" in any case or a number (0 is
// false), the size in points (above 0, up to the largest the windows take);
// none for a field that does not read.
StoredFont storedScreenFont(const QStringList& fields);
// The four texts the row keeps a font in: "True"/"False", and the size in
// single precision ("8", "10.5").
QStringList screenFontTexts(const ScreenFont& font);
// A stored colour in decimal digits (blanks around allowed), 0 to 0xFFFFFF;
// none for anything else.
std::optional<int> storedColor(const QString& text);

} // namespace settings
