#include "platform/forms/MenuKeyGuard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace forms {

namespace {
// The modifier a key is, if it is one that closes an open menu.
Qt::KeyboardModifiers menuModifier(int key)
{
    switch (key) {
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}
} // namespace

bool MenuKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    // A key reaches a menu itself only once the screen reader has let it go:
    // the held key is given to the window first and passed on from there.
    switch (event->type()) {
    case QEvent::Show:
        if (qobject_cast<QMenu*>(watched))
            heldSinceOpen_[watched] = QGuiApplication::keyboardModifiers() & (Qt::AltModifier | Qt::MetaModifier);
        break;
    case QEvent::Hide:
        heldSinceOpen_.erase(watched);
        break;
    case QEvent::KeyRelease:
        if (const Qt::KeyboardModifiers released = menuModifier(static_cast<QKeyEvent*>(event)->key()))
            for (auto& [menu, held] : heldSinceOpen_)
                held &= ~released;
        break;
    case QEvent::KeyPress: {
        const auto menu = heldSinceOpen_.find(watched);
        const Qt::KeyboardModifiers pressed = menuModifier(static_cast<QKeyEvent*>(event)->key());
        if (menu != heldSinceOpen_.end() && pressed && (menu->second & pressed))
            return true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace forms
