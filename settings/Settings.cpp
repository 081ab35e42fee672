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

QString settingText(const QString& field)
{
    return store().text(Row::Settings, field);
}

void saveSetting(const QString& field, const QString& text)
{
    store().write(Row::Settings, {{field, text}});
}

} // namespace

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
    const ScreenFont fallback = defaultScreenFont();
    return {name.value_or(fallback.name), bold.value_or(fallback.bold), italic.value_or(fallback.italic),
            size.value_or(fallback.size)};
}

StoredFont screenFont()
{
    QStringList fields;
    for (const QString& field : fontFields)
        fields.append(settingText(field));
    return storedScreenFont(fields);
}

void saveScreenFont(const ScreenFont& font)
{
    const QStringList texts = screenFontTexts(font);
    std::vector<std::pair<QString, QVariant>> values;
    for (qsizetype index = 0; index < texts.size(); ++index)
        values.emplace_back(fontFields[index], texts[index]);
    store().write(Row::Settings, values);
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
    return store().screenSize;
}

void saveScreenSize(const QSize& size)
{
    store().screenSize = size;
}

} // namespace settings
