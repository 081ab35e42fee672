/*
 * Keeps a toolbar's buttons in the order they were added, with lookups by case-insensitive key or
 * 1-based index and a 1-based picture list. Every button is added through append, which numbers
 * runs of neighbouring ButtonGroup buttons; releaseGroup then clears the pressed value of a
 * group's other buttons.
 */
#include "platform/forms/Toolbar.h"

#include "platform/core/Errors.h"

#include <QAction>

namespace forms {

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent), keys_(new ToolbarKeys(*this))
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QIcon Toolbar::imageAt(int number) const
{
    // A number out of range, such as 0, gives an empty icon.
    return (number >= 1 && number <= images_.size()) ? images_[number - 1] : QIcon();
}

ToolButton* Toolbar::append(const QString& key, ToolButton::Style style)
{
    // Neighbouring ButtonGroup buttons form one group; any other button ends it.
    const bool grouped = style == ToolButton::ButtonGroup;
    // nextGroup_ starts at 1, so the first run gets 2 and 0 stays "no group": ButtonGroup,
    // ButtonGroup, Default, ButtonGroup give 2, 2, 0, 3.
    if (grouped && !lastWasGroup_)
        ++nextGroup_;
    lastWasGroup_ = grouped;
    auto* button = new ToolButton(this, key, style, grouped ? nextGroup_ : 0);
    buttons_.append(button);
    addAction(button->action());
    return button;
}

ToolButton* Toolbar::addButton(const QString& key, const QString& toolTipText, int image, ToolButton::Style style)
{
    // Checked before append, so a duplicate key throws with nothing added; buttons without a key
    // may repeat.
    if (!key.isEmpty() && hasButton(key))
        throw platform::errors::keyNotUnique();
    ToolButton* button = append(key, style);
    button->setToolTipText(toolTipText);
    if (image > 0)
        button->setImage(image);
    return button;
}

ToolButton* Toolbar::addSeparator()
{
    return append(QString(), ToolButton::Separator);
}

bool Toolbar::hasButton(const QString& key) const
{
    for (const ToolButton* button : buttons_) {
        if (!button->key().isEmpty() && button->key().compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

ToolButton* Toolbar::button(const QString& key) const
{
    for (ToolButton* button : buttons_) {
        if (!button->key().isEmpty() && button->key().compare(key, Qt::CaseInsensitive) == 0)
            return button;
    }
    throw platform::errors::elementNotFound();
}

ToolButton* Toolbar::button(int index) const
{
    if (index < 1 || index > buttons_.size())
        throw platform::errors::indexOutOfBounds();
    return buttons_[index - 1];
}

int Toolbar::indexOf(const ToolButton* button) const
{
    // A button not on this toolbar gives 0.
    return int(buttons_.indexOf(const_cast<ToolButton*>(button))) + 1;
}

void Toolbar::releaseGroup(int group, const ToolButton* except)
{
    for (ToolButton* button : buttons_) {
        // Only buttons that still hold a value are reset and redrawn.
        if (button != except && button->group_ == group && button->value_ != 0) {
            button->value_ = 0;
            button->showValue();
        }
    }
}

} // namespace forms
