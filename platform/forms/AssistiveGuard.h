#pragma once

#include <QAccessible>
#include <QObject>

class QDBusConnection;

namespace forms {

// Assistive technology reaches the windows through the toolkit's object on
// the accessibility bus, which acts on a control directly: the window system,
// which keeps clicks and keys from a window while a box is open over it,
// never sees the call. So a screen reader could press "Next" behind "Do You
// Really Want To Delete This User?", and Yes would then delete the next user.
//
// The guard stands in that object's place on the bus. A call that acts on a
// window a box blocks (a press or toggle, a text or value set, a selection, a
// caret move, taking the focus) is refused as a click there would be; reading
// goes on, and so does everything on the box itself and on the windows it
// does not block. An action it lets through (a press, a toggle, choosing a
// menu item or a tab) is answered at once and carried out from the event
// loop, as a click is, so a step that opens a box never holds the caller.
//
// Returns whether the toolkit's object on the connection is guarded now. The
// guard is a child of owner; the first call puts it in place, later ones find
// it there.
bool guardAssistiveCalls(const QDBusConnection& connection, QObject& owner);

// Guards the program's accessibility bus each time assistive technology is
// switched on (the toolkit sets its object up only then), for as long as it
// lives.
class AssistiveGuardian : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    explicit AssistiveGuardian(QObject* parent = nullptr);
    ~AssistiveGuardian() override;
    AssistiveGuardian(const AssistiveGuardian&) = delete;
    AssistiveGuardian& operator=(const AssistiveGuardian&) = delete;

private:
    void accessibilityActiveChanged(bool active) override;
    void guard();
};

} // namespace forms
