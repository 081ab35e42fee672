#include "platform/forms/OptionButton.h"

#include "platform/forms/Captions.h"

#include <QAccessible>
#include <QFocusEvent>

#include <optional>
#include <utility>

namespace forms {

namespace {

// Holds back Qt's news to assistive tools while it lives, for a change of
// state the window tells in words of its own.
class QuietNews {
public:
    QuietNews() : tells_(QAccessible::installUpdateHandler([](QAccessibleEvent*) {})) {}
    ~QuietNews() { QAccessible::installUpdateHandler(tells_); }
    QuietNews(const QuietNews&) = delete;
    QuietNews& operator=(const QuietNews&) = delete;

private:
    QAccessible::UpdateHandler tells_;
};

} // namespace

OptionButton::OptionButton(QWidget* parent, const QString& caption) : QRadioButton(parent)
{
    setCaption(caption);
    connect(this, &QAbstractButton::toggled, this, [this](bool selected) {
        if (!selected)
            return;
        if (picking_)
            clickWaiting_ = true;
        else
            emit click();
    });
}

void OptionButton::setCaption(const QString& caption)
{
    setText(caption);
    applyCaptionAccessibleName(*this, caption);
}

void OptionButton::setValue(bool selected)
{
    if (selected) {
        setChecked(true);
        return;
    }
    // An exclusive group refuses to clear its selected button; the windows
    // clear a group's choice, so lift the exclusion for this one change.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    // A window clears the focused choice as it moves on to another question
    // or record, which it tells itself: the screen reader would read the
    // cleared state over that news as "not selected".
    std::optional<QuietNews> quiet;
    if (hasFocus())
        quiet.emplace();
    setChecked(false);
    setAutoExclusive(exclusive);
}

void OptionButton::setPickToldByWindow(bool told)
{
    pickToldByWindow_ = told;
}

// The user's pick, by key or mouse. Its step runs once the selection is
// made and its news held back, so that what the step tells is not held back
// with it.
void OptionButton::nextCheckState()
{
    if (!pickToldByWindow_) {
        QRadioButton::nextCheckState();
        return;
    }
    {
        const QuietNews quiet;
        picking_ = true;
        QRadioButton::nextCheckState();
        picking_ = false;
    }
    if (std::exchange(clickWaiting_, false))
        emit click();
}

void OptionButton::setKeepsTabStop(bool keeps)
{
    keepsTabStop_ = keeps;
    if (keeps)
        setFocusPolicy(Qt::FocusPolicy(focusPolicy() | Qt::TabFocus));
}

// Qt takes the Tab stop from the rest of the group when one of its buttons
// gets the focus; the ones that keep theirs get it back.
void OptionButton::focusInEvent(QFocusEvent* event)
{
    QRadioButton::focusInEvent(event);
    if (!parentWidget())
        return;
    for (OptionButton* button : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->keepsTabStop_)
            button->setFocusPolicy(Qt::FocusPolicy(button->focusPolicy() | Qt::TabFocus));
    }
}

} // namespace forms
