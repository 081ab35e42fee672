#include "platform/forms/Label.h"

#include "platform/forms/Captions.h"
#include "platform/forms/LabelAccessible.h"

#include <QFocusFrame>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace forms {

namespace {

// The dotted frame around a focused label, drawn on the room the style keeps
// around a focused control, clear of the label's text. It follows the label
// and lets the mouse through to whatever lies under it.
class OutsideFocusFrame : public QFocusFrame {
public:
    explicit OutsideFocusFrame(Label& label) : QFocusFrame(label.parentWidget()), label_(label) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setPen(QPen(label_.palette().color(label_.foregroundRole()), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    Label& label_;
};

} // namespace

Label::Label(QWidget* parent, const QString& caption) : QLabel(parent)
{
    installLabelAccessibility();
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCaption(caption);
}

// A label the window named for its role ("Term", "Definition") shows a
// text that changes; that text is its description, kept in step with it, so
// a screen reader hears the meaning and not only the role (a Tab stop among
// them is read as a field instead: see LabelAccessible).
void Label::setCaption(const QString& caption)
{
    setText(caption);
    if (!applyCaptionAccessibleName(*this, caption) && accessibleDescription() != caption)
        setAccessibleDescription(caption);
}

bool Label::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Label::click));
}

Label::~Label()
{
    delete focusFrame_;
}

void Label::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    if (framedInside_)
        return;
    if (!focusFrame_)
        focusFrame_ = new OutsideFocusFrame(*this);
    focusFrame_->setWidget(this);
}

void Label::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    if (focusFrame_)
        focusFrame_->setWidget(nullptr);
}

// A dotted frame in the colour of the text: it shows on whatever the label
// stands on (a skin's picture too), as the text does.
void Label::drawFocusFrame(QPainter& painter) const
{
    painter.save();
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
    painter.restore();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit click();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit dblClick();
}

} // namespace forms
