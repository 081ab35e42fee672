#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace settings {

// The settings face: the one way the windows read and write what the user
// chose. The values live in the settings and flags rows of the question
// database and are read from there and written there at once
// (settings/SettingsStore.h), so no window needs to be loaded for them.
//
// A reader gives what the row holds in the setting's own type; a stored text
// that is no such value, and a row that cannot be read, give none (or the
// default, where the comment says so), as such a text chooses nothing.
// A writer stores its value before it returns and throws RuntimeError when it
// cannot; the row then stays as it was.

// ---- The answer mode
enum class AnswerMode {
    UseAnswer, // judged by the Answer button
    Bypass,    // judged and spoken at the pick
    Turbo,     // judged at the pick, verdict in the Turbo box
    HideScore, // judged at the pick, score hidden
    ReadAloud, // the character reads and waits for the answer
    FlashCard, // no verdict: the Answer button turns the card
};
std::optional<AnswerMode> answerMode();
void saveAnswerMode(AnswerMode mode);

// ---- The skin of the tables of contents, the question window and the help
// A name; one that is no skin leaves a window as it looks.
QString skinName();
void saveSkin(const QString& skinName);
// The name as skinName reads it, for a window that would show a row it
// could not read as no skin: throws RuntimeError when the row cannot be read.
QString readSkinName();

// ---- The speaking character: its balloon and the presentation's pictures
std::optional<bool> balloonShown();
void saveBalloonShown(bool shown);
std::optional<bool> imagesShown();
void saveImagesShown(bool shown);

// ---- The speech components: installed, not installed, or none of the two
std::optional<bool> agentInstalled();
// Recorded once the installers have run; never taken back.
void saveAgentInstalled();

// ---- The question window's text style
struct ScreenFont {
    QString name;
    bool bold;
    bool italic;
    double size; // points
};
// What "Reset Screen Fonts" goes back to: MS Sans Serif, regular, 8 points.
ScreenFont defaultScreenFont();
// The font as stored, field by field: none where a field does not read.
struct StoredFont {
    std::optional<QString> name;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<double> size;
    // The default's value where a field does not read, so a dialog always
    // opens on a font.
    ScreenFont orDefault() const;
};
StoredFont screenFont();
void saveScreenFont(const ScreenFont& font);
// Stores the default screen font; the colours stay as they are.
void resetScreenFonts();
// RGB numbers, 0 to 0xFFFFFF.
std::optional<int> fontColor();
std::optional<int> canvasColor();
void saveFontColor(int rgb);
void saveCanvasColor(int rgb);

// ---- The screen size, as the main table of contents measured it last
// (invalid until it has); measured anew each run, so kept for the run only.
QSize screenSize();
void saveScreenSize(const QSize& size);

} // namespace settings
