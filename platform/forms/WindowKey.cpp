/*
 * Registers window-wide shortcuts, owned by a widget, that act only while that widget is shown and
 * enabled.
 */
#include "platform/forms/WindowKey.h"

#include <QShortcut>
#include <QWidget>

#include <utility>

namespace forms {

QShortcut* windowKey(QWidget& owner, const QList<QKeySequence>& keys, std::function<void()> step)
{
    auto* shortcut = new QShortcut(&owner);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &owner, [&owner, step = std::move(step)] {
        // Tested at each press, not when the shortcut is made.
        if (owner.isVisible() && owner.isEnabled())
            step();
    });
    return shortcut;
}

} // namespace forms
