/*
 * Reads and writes each user choice as a text field of the settings row, or of the flags row for
 * the speech components, through the shared store, turning texts into each setting's own type and
 * back. Readers go through settingText, so a row that cannot be read gives an empty text and the
 * reader gives none. Writers hand one field, or all four font fields together, to the store, which
 * writes at once. defaultRow gives the fields a newly made row starts with. The screen size is
 * kept on the store object only.
 */
#include "settings/Settings.h"

#include "settings/Markers.h"
#include "settings/SettingsStore.h"
#include "settings/StoredText.h"

namespace settings {

namespace {

// The settings row's fields.
const QString skinField = QStringLiteral("skin");
const QString stateField = QStringLiteral("State");
const QString imagesField = QStringLiteral("Images");
const QString balloonField = QStringLiteral("balloon");
const QString fontFields[] = {QStringLiteral("fontmain"), QStringLiteral("fontbold"), QStringLiteral("fontItal"),
                              QStringLiteral("fontsize")};
const QString fontColorField = QStringLiteral("fontcolor");
const QString canvasColorField = QStringLiteral("backcolor");
// The flags row's field.
const QString agentInstallField = QStringLiteral("AgentInstall");

// Store::text turns any read error into an empty text, so readers see a failing row as nothing
// chosen.
QString settingText(const QString& field)
{
    return store().text(Row::Settings, field);
}

void saveSetting(const QString& field, const QString& text)
{
    store().write(Row::Settings, {{field, text}});
}

// The four font fields with the texts the row keeps the font in.
Fields fontFieldValues(const ScreenFont& font)
{
    // The texts pair with fontFields by position: name, bold, italic, size.
    const QStringList texts = screenFontTexts(font);
    Fields values;
    for (qsizetype index = 0; index < texts.size(); ++index)
        values.emplace_back(fontFields[index], texts[index]);
    return values;
}

} // namespace

// A bank without its rows starts as a fresh one: the answer button, the
// character with its balloon and pictures, the reset's font in black on
// white, no skin (every window keeps its own look until one is picked), and
// the speech components still to be installed.
Fields defaultRow(Row row)
{
    // The flags row holds only the install flag, which starts as not installed.
    if (row == Row::Flags)
        return {{agentInstallField, QString(markers::agentNotInstalled)}};
    Fields fields = {
        {stateField, QString(answerModeWord(AnswerMode::UseAnswer))},
        {imagesField, QString(markers::settingOn)},
        {balloonField, QString(markers::settingOn)},
        {fontColorField, QString::number(0)},
        {canvasColorField, QString::number(0xFFFFFF)},
    };
    // The default font goes in as four text fields after the others, the same texts saveScreenFont
    // would store.
    const Fields font = fontFieldValues(defaultScreenFont());
    fields.insert(fields.end(), font.begin(), font.end());
    return fields;
}

std::optional<AnswerMode> answerMode()
{
    return answerModeOfWord(settingText(stateField));
}

void saveAnswerMode(AnswerMode mode)
{
    saveSetting(stateField, answerModeWord(mode));
}

QString skinName()
{
    return settingText(skinField);
}

void saveSkin(const QString& skinName)
{
    saveSetting(skinField, skinName);
}

QString readSkinName()
{
    // Store::read does not catch, so an unreadable row throws here instead of reading as no skin.
    return store().read(Row::Settings, skinField);
}

std::optional<bool> balloonShown()
{
    return storedChoice(settingText(balloonField), markers::settingOn, markers::settingOff);
}

void saveBalloonShown(bool shown)
{
    saveSetting(balloonField, shown ? markers::settingOn : markers::settingOff);
}

std::optional<bool> imagesShown()
{
    return storedChoice(settingText(imagesField), markers::settingOn, markers::settingOff);
}

void saveImagesShown(bool shown)
{
    saveSetting(imagesField, shown ? markers::settingOn : markers::settingOff);
}

std::optional<bool> agentInstalled()
{
    return storedChoice(store().text(Row::Flags, agentInstallField), markers::agentInstalled,
                        markers::agentNotInstalled);
}

void saveAgentInstalled()
{
    store().write(Row::Flags, {{agentInstallField, QString(markers::agentInstalled)}});
}

ScreenFont defaultScreenFont()
{
    return {QStringLiteral("MS Sans Serif"), false, false, 8};
}

ScreenFont StoredFont::orDefault() const
{
    // Each field falls back on its own. For example, a stored size of 12 with an unreadable name
    // gives MS Sans Serif at 12 points.
    const ScreenFont fallback = defaultScreenFont();
    return {name.value_or(fallback.name), bold.value_or(fallback.bold), italic.value_or(fallback.italic),
            size.value_or(fallback.size)};
}

StoredFont screenFont()
{
    // Each of the four fields is read on its own, so one that fails gives only that field none.
    QStringList fields;
    for (const QString& field : fontFields)
        fields.append(settingText(field));
    return storedScreenFont(fields);
}

void saveScreenFont(const ScreenFont& font)
{
    // All four fields go through one write, so one update stores them together.
    store().write(Row::Settings, fontFieldValues(font));
}

void resetScreenFonts()
{
    saveScreenFont(defaultScreenFont());
}

std::optional<int> fontColor()
{
    return storedColor(settingText(fontColorField));
}

std::optional<int> canvasColor()
{
    return storedColor(settingText(canvasColorField));
}

void saveFontColor(int rgb)
{
    saveSetting(fontColorField, QString::number(rgb));
}

void saveCanvasColor(int rgb)
{
    saveSetting(canvasColorField, QString::number(rgb));
}

QSize screenSize()
{
    // Lives only on the store object, never in a row, so a new run starts invalid until measured.
    return store().screenSize;
}

void saveScreenSize(const QSize& size)
{
    store().screenSize = size;
}

} // namespace settings
