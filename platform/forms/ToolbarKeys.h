#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QShortcut;
class QToolBar;
class QToolButton;
class QWidget;

namespace forms {

// A toolbar reached from the keyboard, as a desktop's toolbars are: F6 takes
// the keys into it, on its first button (the key that moves between a
// window's parts on this desktop; F10 is the menu bar's); the arrows go along
// it, Home and End to its ends; Space or Enter presses the button; Escape,
// Tab, Shift+Tab or F6 again go back. Only the buttons shown and offered are
// stops. They stay out of the window's Tab order, and nothing of the toolbar
// is drawn otherwise than the focus on the button the keys stand on.
//
// The toolbar is visited as a menu is: the control the keys came from is
// not left (it keeps its selection and runs no step of losing the focus),
// and a pressed button hands the keys back to it before its command runs,
// so the command acts where a click on the button would.
class ToolbarKeys : public QObject {
    Q_OBJECT
public:
    explicit ToolbarKeys(QToolBar& bar);

    // Whether the keys are in the toolbar.
    bool inside() const { return inside_; }
    // The key into the toolbar.
    void enter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QToolButton*> stops() const;
    void focusStop(QToolButton* button);
    void moveAlong(QToolButton* from, int step);
    // Back to where the keys came from.
    void leave();
    void press(QToolButton* button);
    static bool handlesKey(int key);

    QToolBar& bar_;
    QShortcut* key_;
    QPointer<QWidget> origin_;
    bool inside_ = false;
};

} // namespace forms
