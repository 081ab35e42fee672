#pragma once

#include <QObject>

#include <map>

namespace forms {

// A menu opened by Alt and a letter closes when Alt is pressed again, as the
// desktop's menus do. With a screen reader running, the toolkit holds each key
// until the screen reader has looked at it, while the letter opens the menu at
// once: on a busy machine the held Alt press, made before the letter, reached
// the menu after it opened and closed it again, and the candidate's next keys
// moved the answers instead.
//
// Watching the whole program (install it on the application), the guard keeps
// a menu open against the press of a modifier held since it opened: that
// press came before the menu did. Once the modifier is released, its next
// press closes the menu as before.
class MenuKeyGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // For each menu on screen, the modifiers held when it opened and not
    // released since.
    std::map<const QObject*, Qt::KeyboardModifiers> heldSinceOpen_;
};

} // namespace forms
