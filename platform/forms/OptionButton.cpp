#include "platform/forms/OptionButton.h"

#include "platform/forms/Captions.h"

#include <QFocusEvent>

namespace forms {

OptionButton::OptionButton(QWidget* parent, const QString& caption) : QRadioButton(parent)
{
    setCaption(caption);
    connect(this, &QAbstractButton::toggled, this, [this](bool selected) {
        if (selected)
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
    setChecked(false);
    setAutoExclusive(exclusive);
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
