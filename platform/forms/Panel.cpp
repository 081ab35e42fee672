/*
 * Backs a status-bar panel with a QLabel placed on the bar, while the Panel object, also the bar's
 * child, holds the key and forwards text, tip, visibility and width to the label. Assistive tools
 * see the label through PanelAccessible, which works out name and description from the shown text
 * and the label's accessible name that setToolTipText keeps as the tip or key.
 */
#include "platform/forms/Panel.h"

#include "platform/forms/AccessibleFactory.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/Twips.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace forms {

namespace {

// A panel's label, known to assistive tools by its class.
class PanelLabel : public QLabel {
    Q_OBJECT
public:
    explicit PanelLabel(QWidget* bar) : QLabel(bar) {}
};

class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(PanelLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const QLabel*>(widget());
        const QString shown = label->text();
        // The role becomes the description only when there is text, so it is not read twice.
        if (t == QAccessible::Name)
            return shown.isEmpty() ? label->accessibleName() : shown;
        if (t == QAccessible::Description)
            return shown.isEmpty() ? QString() : label->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

Panel::Panel(StatusBar* bar, const QString& key) : QObject(bar), bar_(bar), label_(new PanelLabel(bar)), key_(key)
{
    installAccessibleFactory<PanelLabel, PanelAccessible>();
    label_->setTextFormat(Qt::PlainText);
    label_->setFrameShape(QFrame::StyledPanel);
    label_->setFrameShadow(QFrame::Sunken);
}

int Panel::index() const
{
    return bar_->indexOf(this);
}

QString Panel::text() const
{
    return label_->text();
}

// The label's accessible name holds the panel's role (its tip or its own
// name); what assistive tools read is worked out from it and the text.
void Panel::setText(const QString& text)
{
    // An unchanged text sends no news.
    if (text == label_->text())
        return;
    label_->setText(text);
    // The accessible name follows the text, so its change is announced.
    QAccessibleEvent changed(label_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QString Panel::toolTipText() const
{
    return label_->toolTip();
}

void Panel::setToolTipText(const QString& tip)
{
    label_->setToolTip(tip);
    // With no tip the key names the panel.
    label_->setAccessibleName(tip.isEmpty() ? key_ : tip);
}

bool Panel::visible() const
{
    // isHidden reports the panel's own setting, even while the bar or window is hidden.
    return !label_->isHidden();
}

void Panel::setVisible(bool visible)
{
    label_->setVisible(visible);
}

int Panel::minWidth() const
{
    // The label holds pixels; callers see twips.
    return toTwips(label_->minimumWidth());
}

void Panel::setMinWidth(int twips)
{
    label_->setMinimumWidth(toPixels(twips));
}

} // namespace forms

#include "Panel.moc"
