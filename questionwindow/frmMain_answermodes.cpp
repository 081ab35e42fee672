// The five answer modes of the question window: each stores itself in the
// settings row at once (a store the file refuses changes nothing and is
// told), names itself in the status bar, gives the set the mode code the
// answer steps read and arranges the window's controls for the mode. Each
// activation shows the stored mode again without storing it.

#include "questionwindow/frmMain.h"

#include "platform/core/RuntimeError.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/FailureRegimes.h"
#include "platform/forms/Panel.h"
#include "platform/forms/StoreFailureReport.h"
#include "platform/speech/CharacterControl.h"
#include "settings/Markers.h"
#include "settings/Settings.h"

#include <optional>

namespace questionwindow {

namespace {

// A control's state under a mode; none leaves what the previous mode left.
using Setting = std::optional<bool>;
constexpr std::nullopt_t unchanged = std::nullopt;

struct ModeLayout {
    settings::AnswerMode stored; // in the settings row
    QString panelText;           // status panel "State"
    QString code;                // the set's answer mode (txtBe)
    bool silencesCharacter;
    forms::Menu* frmMain::*ownItem;

    Setting readButtonOn;    // cmdNuvia (always shown)
    Setting presentationOn;  // cmdReadAll
    Setting answerButton;    // cmdAnswer shown
    Setting peekButton;      // cmdScore shown
    Setting hideScoreButton; // cmdCheat shown
    Setting transportOn;     // cmdAdd
    Setting turboVerdict;    // fraSpeed shown
    Setting turboFrame;      // fraTurbo shown
    Setting paceSlider;      // Slider1 shown
    Setting scoreBoxes;      // txtCorrect, txtIncorrect, txtTotal, txtScore shown
    Setting answerChoices;   // txtA..txtD, optA..optD, lblA shown
    Setting readAloudItem;   // mnuReadNuvia on
};

void setShown(QWidget* control, Setting shown)
{
    if (shown)
        control->setVisible(*shown);
}

void setOn(QWidget* control, Setting on)
{
    if (on)
        control->setEnabled(*on);
}

void applyLayout(frmMain& w, const ModeLayout& mode)
{
    w.questionSet().setAnswerMode(mode.code);
    // A pick judged at once is told by what the window says of it.
    for (forms::OptionButton* choice : {w.optA, w.optB, w.optC, w.optD})
        choice->setPickToldByWindow(markers::judgedAtPick(mode.code));

    w.cmdNuvia->setVisible(true);
    setOn(w.cmdNuvia, mode.readButtonOn);
    w.cmdNuviaStop->setVisible(false);
    setOn(w.cmdReadAll, mode.presentationOn);
    setShown(w.cmdAnswer, mode.answerButton);
    setShown(w.cmdScore, mode.peekButton);
    setShown(w.cmdCheat, mode.hideScoreButton);
    setOn(w.cmdAdd, mode.transportOn);
    setShown(w.fraSpeed, mode.turboVerdict);
    setShown(w.fraTurbo, mode.turboFrame);
    setShown(w.Slider1, mode.paceSlider);
    for (QWidget* box : {static_cast<QWidget*>(w.txtCorrect), static_cast<QWidget*>(w.txtIncorrect),
                         static_cast<QWidget*>(w.txtTotal), static_cast<QWidget*>(w.txtScore)})
        setShown(box, mode.scoreBoxes);
    for (QWidget* choice : {static_cast<QWidget*>(w.txtA), static_cast<QWidget*>(w.txtB), static_cast<QWidget*>(w.txtC),
                            static_cast<QWidget*>(w.txtD), static_cast<QWidget*>(w.optA), static_cast<QWidget*>(w.optB),
                            static_cast<QWidget*>(w.optC), static_cast<QWidget*>(w.optD)})
        setShown(choice, mode.answerChoices);
    for (int index : w.lblA.indexes())
        setShown(w.lblA[index], mode.answerChoices);

    // Each mode's own item is unavailable while it is active.
    for (forms::Menu* item : {w.mnuUse, w.mnuBypass, w.mnuSpeed, w.mnuTell, w.mnuFlash})
        item->setEnabled(item != w.*mode.ownItem);
    if (mode.readAloudItem)
        w.mnuReadNuvia->setEnabled(*mode.readAloudItem);
}

// The mode's names, the character silenced and the layout; nothing stored.
void showMode(frmMain& w, const ModeLayout& mode)
{
    w.showAnswerMode(mode.panelText, w.*mode.ownItem);
    // The read-aloud mode's pause ends with it: left running, it would tell
    // an answer and start the read-aloud mode over the one just chosen.
    w.Timer3->setEnabled(false);
    if (mode.silencesCharacter) {
        // Without speech components there is nobody to silence; the mode
        // still changes.
        if (speech::Character* merlin = w.character()) {
            merlin->stop();
            merlin->hide();
        }
    }
    applyLayout(w, mode);
}

// The layouts by the mode the settings row names; the read-aloud mode has
// a step of its own.
const ModeLayout* layoutOf(settings::AnswerMode stored)
{
    using settings::AnswerMode;
    // clang-format off
    static const ModeLayout layouts[] = {
        {AnswerMode::UseAnswer, QStringLiteral("Using Answer Button"), markers::useAnswerCode, false, &frmMain::mnuUse,
         true, true, true, false, false, true, false, false, false, true, true, true},
        {AnswerMode::Bypass, QStringLiteral("Bypassing Answer Button"), markers::bypassCode, false, &frmMain::mnuBypass,
         true, true, false, false, false, true, false, false, false, true, true, true},
        {AnswerMode::Turbo, QStringLiteral("Turbo Answer"), markers::turboCode, true, &frmMain::mnuSpeed,
         false, false, false, false, false, false, unchanged, true, unchanged, true, unchanged, true},
        {AnswerMode::HideScore, QStringLiteral("Hiding Score"), markers::hideScoreCode, true, &frmMain::mnuTell,
         false, false, false, true, unchanged, false, false, false, false, false, true, unchanged},
        {AnswerMode::FlashCard, QStringLiteral("Flash Card Mode"), markers::flashCardCode, false, &frmMain::mnuFlash,
         true, true, true, false, false, true, false, false, false, true, false, true},
    };
    // clang-format on
    for (const ModeLayout& layout : layouts) {
        if (layout.stored == stored)
            return &layout;
    }
    return nullptr;
}

// A mode the user chooses is stored first: a file that refuses it leaves
// the mode shown as it was, and says so.
void switchMode(frmMain& w, settings::AnswerMode chosen)
{
    if (!w.storeAnswerMode(chosen))
        return;
    if (const ModeLayout* layout = layoutOf(chosen))
        showMode(w, *layout);
}

} // namespace

// The first mode the window shows, and the same mode shown again (each
// activation replays the stored one, the read-aloud cycle its own at every
// question), are no change to tell.
void frmMain::showAnswerMode(const QString& name, forms::Menu* item)
{
    for (forms::Menu* mode : {mnuUse, mnuBypass, mnuSpeed, mnuTell, mnuReadNuvia, mnuFlash})
        mode->setChoice(mode == item);
    forms::Panel* state = Status->panel(markers::statePanel);
    const QString before = state->text();
    state->setText(name);
    if (!before.isEmpty() && before != name)
        announcer->say(name);
}

void frmMain::mnuUse_Click()
{
    switchMode(*this, settings::AnswerMode::UseAnswer);
}

void frmMain::mnuBypass_Click()
{
    switchMode(*this, settings::AnswerMode::Bypass);
}

void frmMain::mnuSpeed_Click()
{
    switchMode(*this, settings::AnswerMode::Turbo);
}

void frmMain::mnuTell_Click()
{
    switchMode(*this, settings::AnswerMode::HideScore);
}

void frmMain::mnuFlash_Click()
{
    switchMode(*this, settings::AnswerMode::FlashCard);
}

bool frmMain::storeAnswerMode(settings::AnswerMode mode)
{
    try {
        settings::saveAnswerMode(mode);
        return true;
    } catch (const platform::RuntimeError& error) {
        const QString shown = Status->panel(markers::statePanel)->text();
        forms::tellRefused(
            QStringLiteral("The answer mode was not changed"), error,
            QStringLiteral("The answer mode stays %1.").arg(shown.isEmpty() ? QStringLiteral("as it was") : shown));
        return false;
    }
}

// The stored answer mode is shown again at every activation, as it was
// chosen, without storing it again: what was read stays right however the
// file is held. A mode the row does not name leaves the window as it is.
void frmMain::replayAnswerMode()
{
    std::optional<settings::AnswerMode> stored;
    forms::bestEffort({[&] { stored = settings::answerMode(); }});
    if (!stored)
        return;
    // The read-aloud mode runs from its menu item's click, which stores
    // nothing for the mode already stored.
    if (*stored == settings::AnswerMode::ReadAloud) {
        forms::leaveOnError([&] { emit mnuReadNuvia->click(); });
        return;
    }
    if (const ModeLayout* layout = layoutOf(*stored))
        forms::leaveOnError([&] { showMode(*this, *layout); });
}

} // namespace questionwindow
