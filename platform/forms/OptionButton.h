#pragma once

#include "platform/forms/Appearance.h"

#include <QRadioButton>

namespace forms {

// One choice of a group: the option buttons with the same parent (the window
// or a frame) exclude each other. click() runs whenever the button becomes
// selected, by the user or by setValue(true); selecting a selected button and
// clearing one run nothing. (click() hides QAbstractButton::click().)
class OptionButton : public QRadioButton, public Appearance<OptionButton> {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr, const QString& caption = {});

    QString caption() const { return text(); }
    void setCaption(const QString& caption);

    bool value() const { return isChecked(); }
    // false clears the button and leaves the group with no selection.
    void setValue(bool selected);

    // The window tells what a pick does at once (a verdict, the next
    // question), which says the pick was taken: the screen reader is then
    // not told the choice's selection as well.
    void setPickToldByWindow(bool told);

    // Qt gives a group one Tab stop, the button that had the focus last;
    // a button that keeps its own stays one whichever of its group had the
    // focus, for choices that each say something of their own.
    void setKeepsTabStop(bool keeps);

signals:
    void click();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void nextCheckState() override;

private:
    bool keepsTabStop_ = false;
    bool pickToldByWindow_ = false;
    bool picking_ = false;      // the user's pick is being made
    bool clickWaiting_ = false; // its step runs once it is made
};

} // namespace forms
