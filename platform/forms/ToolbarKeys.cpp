#include "platform/forms/ToolbarKeys.h"

#include "platform/forms/WindowKey.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolBar>
#include <QToolButton>

namespace forms {

ToolbarKeys::ToolbarKeys(QToolBar& bar) : QObject(&bar), bar_(bar)
{
    // Only while the toolbar is shown: a hidden one takes no keys.
    key_ = windowKey(bar, {QKeySequence(Qt::Key_F6)}, [this] { enter(); });
}

QList<QToolButton*> ToolbarKeys::stops() const
{
    QList<QToolButton*> buttons;
    for (QAction* action : bar_.actions()) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        auto* button = qobject_cast<QToolButton*>(bar_.widgetForAction(action));
        if (button && button->isVisible())
            buttons << button;
    }
    return buttons;
}

void ToolbarKeys::enter()
{
    if (inside_)
        return;
    const QList<QToolButton*> buttons = stops();
    if (buttons.isEmpty())
        return;
    QWidget* focused = QApplication::focusWidget();
    origin_ = focused && focused->window() == bar_.window() ? focused : nullptr;
    inside_ = true;
    for (QToolButton* button : bar_.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        button->installEventFilter(this);
    // The focus shows as it does after Tab, however the window was reached.
    bar_.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    focusStop(buttons.first());
}

// The button takes the focus as a menu does, so the control the keys came
// from is not left. While the keys stand on it, it tells assistive tools it
// can hold the focus; a click, though, never gives it the focus.
void ToolbarKeys::focusStop(QToolButton* button)
{
    button->setFocusPolicy(Qt::ClickFocus);
    button->setFocus(Qt::PopupFocusReason);
}

void ToolbarKeys::moveAlong(QToolButton* from, int step)
{
    const QList<QToolButton*> buttons = stops();
    if (buttons.isEmpty()) {
        leave();
        return;
    }
    const int count = int(buttons.size());
    const int at = int(buttons.indexOf(from));
    focusStop(buttons[at < 0 ? 0 : (at + step + count) % count]);
}

void ToolbarKeys::leave()
{
    inside_ = false;
    QWidget* back = origin_;
    origin_ = nullptr;
    if (back && back->isVisible() && back->isEnabled() && back->window() == bar_.window()) {
        back->setFocus(Qt::PopupFocusReason);
        return;
    }
    if (QWidget* focused = QApplication::focusWidget(); focused && focused->parentWidget() == &bar_)
        focused->clearFocus();
}

// The command runs once the keys are back, as a click's does; it may close
// the window, so nothing of the toolbar is touched after it.
void ToolbarKeys::press(QToolButton* button)
{
    QPointer<QAction> action = button->defaultAction();
    leave();
    if (action && action->isEnabled() && action->isVisible())
        action->trigger();
}

bool ToolbarKeys::handlesKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F6:
        return true;
    default:
        return false;
    }
}

bool ToolbarKeys::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button || button->parentWidget() != &bar_)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool windowKey = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!inside_ || !button->hasFocus() || windowKey || !handlesKey(key->key()))
            return false;
        event->accept();
        if (event->type() == QEvent::ShortcutOverride)
            return true;
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            moveAlong(button, -1);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            moveAlong(button, 1);
            break;
        case Qt::Key_Home:
        case Qt::Key_End:
            if (const QList<QToolButton*> buttons = stops(); !buttons.isEmpty())
                focusStop(key->key() == Qt::Key_Home ? buttons.first() : buttons.last());
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!key->isAutoRepeat())
                press(button);
            break;
        default:
            leave();
            break;
        }
        return true;
    }
    case QEvent::MouseButtonPress:
        // A click while the keys are in the toolbar acts where they came from.
        if (inside_)
            leave();
        return false;
    case QEvent::FocusOut: {
        // Focus that goes with the window comes back to the button with it.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
            return false;
        button->setFocusPolicy(Qt::NoFocus);
        QWidget* now = QApplication::focusWidget();
        if (inside_ && !(now && now->parentWidget() == &bar_)) {
            inside_ = false;
            origin_ = nullptr;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace forms
