/*
 * Makes a push button whose clicks, default-button Enter and cancel-button Escape all lead to one
 * click() signal, through QAbstractButton::clicked. The Enter and Escape keys are window shortcuts
 * made by windowKey, which exist only while the button is default or cancel. A press from the
 * keyboard runs only while the button is visible and enabled. A typed key is first offered to
 * keyPress handlers, which may swallow it.
 */
#include "platform/forms/CommandButton.h"

#include "platform/forms/Captions.h"
#include "platform/forms/KeyAscii.h"
#include "platform/forms/WindowKey.h"

#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>

namespace forms {

CommandButton::CommandButton(QWidget* parent, const QString& caption) : QPushButton(parent)
{
    // Enter is handled by this class alone, so the focused button must not turn itself into the
    // dialog's default as an auto-default button would.
    setAutoDefault(false);
    setCaption(caption);
    // The click signal hides QAbstractButton::click(), so every route that calls the base click(),
    // by mouse, keyboard or shortcut, reaches it through clicked.
    connect(this, &QAbstractButton::clicked, this, &CommandButton::click);
}

void CommandButton::setCaption(const QString& caption)
{
    setText(caption);
    applyCaptionAccessibleName(*this, caption);
}

void CommandButton::pressFromKeyboard()
{
    if (isVisible() && isEnabled())
        QAbstractButton::click();
}

void CommandButton::setDefault(bool on)
{
    QPushButton::setDefault(on);
    // isDefault() here means that a shortcut exists. When the state is unchanged, nothing is made
    // or deleted, so a button never holds two shortcuts.
    if (on == isDefault())
        return;
    if (on) {
        defaultKey_ = windowKey(*this, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
                                [this] { pressFromKeyboard(); });
    } else {
        delete defaultKey_;
        defaultKey_ = nullptr;
    }
}

void CommandButton::setCancel(bool on)
{
    if (on == isCancel())
        return;
    if (on) {
        cancelKey_ = windowKey(*this, {QKeySequence(Qt::Key_Escape)}, [this] { pressFromKeyboard(); });
    } else {
        delete cancelKey_;
        cancelKey_ = nullptr;
    }
}

// Enter on the focused button presses it, not the window's default button:
// the default takes Enter only where the focus is on no button.
bool CommandButton::event(QEvent* event)
{
    // Accepting the override sends Enter to this button as a key press, ahead of the default
    // button's window shortcut.
    if (event->type() == QEvent::ShortcutOverride && isEnterKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    const int typed = keyAsciiOf(*event);
    if (typed != 0) {
        int keyAscii = typed;
        // A keyPress handler may delete the button, for example by closing its form. The QPointer
        // sees that before any member is touched.
        QPointer<CommandButton> alive(this);
        emit keyPress(keyAscii);
        // When a handler sets keyAscii to 0, the key goes no further, not even to Enter or the
        // base handler.
        if (!alive || keyAscii == 0)
            return;
    }
    if (isEnterKey(*event)) {
        pressFromKeyboard();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace forms
