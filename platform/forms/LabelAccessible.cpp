#include "platform/forms/LabelAccessible.h"

#include "platform/forms/AccessibleFactory.h"
#include "platform/forms/Captions.h"
#include "platform/forms/FlatButton.h"

namespace forms {

LabelAccessible::LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

Label* LabelAccessible::label() const
{
    return static_cast<Label*>(widget());
}

bool LabelAccessible::readAsField() const
{
    return !label()->isClickable() && (label()->focusPolicy() & Qt::TabFocus) && !label()->accessibleName().isEmpty();
}

QAccessible::Role LabelAccessible::role() const
{
    if (label()->isClickable())
        return QAccessible::Button;
    return readAsField() ? QAccessible::EditableText : QAccessible::StaticText;
}

QAccessible::State LabelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (readAsField())
        state.readOnly = true;
    return state;
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface && readAsField())
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

// One run of one look, as a field's text is told.
QString LabelAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void LabelAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

QString LabelAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = label()->caption();
    if (endOffset < 0)
        endOffset = int(shown.size());
    return shown.mid(startOffset, endOffset - startOffset);
}

int LabelAccessible::characterCount() const
{
    return int(label()->caption().size());
}

// Named by the window for its role, or else by the text it shows.
QString LabelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString name = label()->accessibleName();
        return name.isEmpty() ? label()->text() : name;
    }
    // Read as a field, the text shown is its value: as a description too it
    // would be read twice.
    if (t == QAccessible::Description && readAsField())
        return {};
    return QAccessibleWidget::text(t);
}

QStringList LabelAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (label()->isClickable() && label()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void LabelAccessible::doAction(const QString& actionName)
{
    // The press runs from the event loop, as a button's click does: a step
    // that opens a box must not hold the reader's call until the box closes.
    if (actionName == pressAction() && label()->isClickable() && label()->isEnabled())
        QMetaObject::invokeMethod(label(), &Label::press, Qt::QueuedConnection);
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList LabelAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction()) {
        if (const auto* button = qobject_cast<const FlatButton*>(label())) {
            const QKeySequence key = accessKeyOf(button->caption());
            if (!key.isEmpty())
                return {key.toString()};
        }
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void installLabelAccessibility()
{
    installAccessibleFactory<Label, LabelAccessible>();
}

} // namespace forms
