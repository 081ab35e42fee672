#pragma once

// What the settings writer (helper_settings_writer) stores with its n-th
// store, so that the settings store's kill test can tell which store the
// row holds: the stores take turns between a skin clicked in the chooser, a
// screen font (four fields in one store) and a canvas colour, each made from
// n alone, and two stores of a kind in a row never store the same value.

#include "appearance/SkinTable.h"
#include "settings/Settings.h"

#include <QString>

namespace settingswriter {

enum class Kind { Skin, Font, Canvas };

inline Kind kindOf(int store)
{
    return Kind(store % 3);
}

inline QString skinOf(int store)
{
    const QStringList names = appearance::skinNames();
    return names.at(store % names.size());
}

inline settings::ScreenFont fontOf(int store)
{
    return {QStringLiteral("Kill Font %1").arg(store), store % 2 == 1, store % 4 == 0, double(6 + store % 30)};
}

inline int canvasOf(int store)
{
    return (store * 40503 + 17) & 0xFFFFFF;
}

} // namespace settingswriter
