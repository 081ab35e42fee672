#include "appearance/StyleMenus.h"

#include "appearance/QuestionStyle.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/StoreFailureReport.h"
#include "platform/forms/TextBox.h"
#include "settings/Settings.h"

#include <functional>
#include <optional>

namespace appearance {

namespace {

// The font the user accepts, or none when the dialog was cancelled. The
// dialog opens on the font the question window has now and comes back until
// the choice names a face.
std::optional<forms::FontChoice> chooseScreenFont()
{
    const settings::ScreenFont now = settings::screenFont().orDefault();
    const forms::FontChoice initial{now.name, now.size, now.bold, now.italic};
    for (;;) {
        std::optional<forms::FontChoice> chosen = forms::fontDialog(QStringLiteral("Change Screen Fonts"), initial);
        if (!chosen || !chosen->name.isEmpty())
            return chosen;
        forms::msgBox(QStringLiteral("Please Choose A Font Name Before Closing."), forms::vbExclamation,
                      QStringLiteral("Brisolt Software"));
    }
}

// Runs an item; a read or store the file refuses ends it before anything is
// shown, and is told in the words of every refused step: the choice was not
// stored, and the question window keeps the look the file still holds.
void changeOrTell(const QString& notDone, const std::function<void()>& item)
{
    try {
        item();
    } catch (const platform::RuntimeError& error) {
        forms::tellRefused(notDone, error, QStringLiteral("The questions keep the look they had."));
    }
}

using StoredColor = std::optional<int> (*)();
using ShowColor = void (*)(int);
using SaveColor = void (*)(int);

// The dialog opens on the stored colour, black when none is stored. The
// choice is stored before it is shown: a store the file refuses shows
// nothing, so the window keeps the colour the next start will show.
void changeColor(StoredColor stored, ShowColor show, SaveColor save)
{
    const int now = stored().value_or(0);
    const std::optional<int> chosen = forms::colorDialog(now);
    if (!chosen)
        return;
    save(*chosen);
    show(*chosen);
}

} // namespace

// Stored first, then shown, as the colours are.
void changeScreenFonts()
{
    changeOrTell(QStringLiteral("The screen fonts were not changed"), [] {
        const std::optional<forms::FontChoice> chosen = chooseScreenFont();
        if (!chosen)
            return;
        const settings::ScreenFont font{chosen->name, chosen->bold, chosen->italic, chosen->size};
        settings::saveScreenFont(font);
        showScreenFont(font);
    });
}

// Stored first, then shown: the question window, when this loads it, takes
// the stored style itself.
void resetScreenFonts()
{
    changeOrTell(QStringLiteral("The screen fonts were not reset"), [] {
        settings::resetScreenFonts();
        showScreenFont(settings::defaultScreenFont());
    });
}

void changeFontColor()
{
    changeOrTell(QStringLiteral("The font color was not changed"),
                 [] { changeColor(&settings::fontColor, &showFontColor, &settings::saveFontColor); });
}

void changeCanvasColor()
{
    changeOrTell(QStringLiteral("The canvas color was not changed"),
                 [] { changeColor(&settings::canvasColor, &showCanvasColor, &settings::saveCanvasColor); });
}

} // namespace appearance
