/*
 * Tells assistive technology about an option button by reading the live control on every query:
 * caption and value from its properties, the pushed look from isPushed, and a press through the
 * control's own OnClick. Name and accelerator both come from the stored caption, so nothing here
 * needs updating when it changes.
 */
#include "controls/optionbutton/OptionAccessible.h"

#include "controls/optionbutton/CQv3dOptionCtrl.h"

#include <QStringDecoder>

namespace qv3dopt {

OptionAccessible::OptionAccessible(QWidget* window, CQv3dOptionCtrl& control)
    : QAccessibleWidget(window, QAccessible::RadioButton), control_(control)
{}

QString OptionAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        // A name the window placing the control gave it stands for a caption
        // that does not say what the option does.
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        // The caption as read: "&&" is an ampersand, a single "&" marks the mnemonic.
        QStringDecoder decoder("Windows-1252");
        // The caption is held as Windows-1252 bytes, so it is decoded before it is walked
        // character by character.
        const QString caption = decoder(control_.properties().caption);
        QString name;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            // An ampersand with a character after it is skipped and that character kept, so "Save
            // && &Quit" reads "Save & Quit"; a trailing lone ampersand is dropped.
            if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
                ++i;
            else if (caption.at(i) == QLatin1Char('&'))
                continue;
            name += caption.at(i);
        }
        return name;
    }
    case QAccessible::Accelerator: {
        const char mnemonic = CQv3dOptionCtrl::mnemonicOf(control_.properties().caption);
        return mnemonic ? QStringLiteral("Alt+") + QChar::fromLatin1(mnemonic) : QString();
    }
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State OptionAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = control_.properties().value == 1;
    s.pressed = control_.isPushed();
    return s;
}

QStringList OptionAccessible::actionNames() const
{
    return {pressAction()};
}

void OptionAccessible::doAction(const QString& action)
{
    // Ignored while disabled, as a mnemonic shortcut is.
    if (action == pressAction())
        if (control_.enabled())
            control_.OnClick();
}

QStringList OptionAccessible::keyBindingsForAction(const QString& action) const
{
    const QString keys = text(QAccessible::Accelerator);
    if (action == pressAction() && !keys.isEmpty())
        return {keys};
    return {};
}

} // namespace qv3dopt
