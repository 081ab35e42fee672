/*
 * Draws its text itself with a QTextLayout instead of letting QLabel paint it, so long words break
 * anywhere while text() stays unchanged, and lets the user select and copy part of it. layOut
 * builds the lines at a given width, and layOutInside places them in the padded area by the
 * vertical alignment. Painting, hit testing and the size hints each build a fresh layout from the
 * current text, so no layout state is kept between calls. Selection is the pair anchor_/cursor_ of
 * positions that serve both text() and the layout.
 */
#include "platform/forms/MessageText.h"

#include "platform/forms/Clipboard.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

namespace forms {

namespace {

// The text as the layout draws it: each line end a line separator, "\r\n" a
// single one. Every character keeps its place, so positions in the layout
// are positions in the text.
QString shownText(const QString& text)
{
    QString shown = text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // For "a\r\nb" the '\r' becomes a zero-width space and the '\n' a line separator on the
        // next pass: one break, and the string keeps its four characters.
        if (shown[i] == u'\r' && i + 1 < shown.size() && shown[i + 1] == u'\n')
            shown[i] = QChar(0x200B); // the '\n' after it makes the break
        else if (shown[i] == u'\r' || shown[i] == u'\n')
            shown[i] = QChar::LineSeparator;
    }
    return shown;
}

} // namespace

MessageText::MessageText(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setText(text);
}

void MessageText::setLineLimit(int pixels)
{
    // A limit of zero or less becomes 1 pixel; updateGeometry makes the layout ask for the new
    // size hints.
    lineLimit_ = qMax(pixels, 1);
    updateGeometry();
}

void MessageText::setSelectable(bool selectable)
{
    selectable_ = selectable;
    setFocusPolicy(selectable ? Qt::ClickFocus : Qt::NoFocus);
    setCursor(selectable ? Qt::IBeamCursor : Qt::ArrowCursor);
    // Collapsing both ends to 0 leaves an empty selection, so nothing is highlighted or copied.
    if (!selectable)
        select(0, 0);
}

QString MessageText::selection() const
{
    // Works for a drag either way: anchor 7 and cursor 3 give mid(3, 4).
    return text().mid(qMin(anchor_, cursor_), qAbs(cursor_ - anchor_));
}

void MessageText::selectAll()
{
    select(0, int(text().size()));
}

void MessageText::select(int anchor, int cursor)
{
    anchor_ = anchor;
    cursor_ = cursor;
    update();
}

QMargins MessageText::padding() const
{
    // The same inset QLabel draws inside: frame and margin on every side, on top of the contents
    // margins.
    const int around = frameWidth() + margin();
    return contentsMargins() + QMargins(around, around, around, around);
}

qreal MessageText::layOut(QTextLayout& layout, qreal width) const
{
    // The vertical bits are masked off because layOutInside places the block vertically itself.
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    layout.setText(shownText(text()));
    layout.setFont(font());
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A padding wider than the widget would leave a zero or negative width; lines keep at
        // least 1.
        line.setLineWidth(qMax(width, 1.0));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

QPointF MessageText::layOutInside(QTextLayout& layout) const
{
    const QRectF area = QRectF(rect()).marginsRemoved(padding());
    const qreal height = layOut(layout, area.width());
    qreal top = area.top();
    // With an area 100 high and text 40 high, centring moves the first line down by 30.
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += area.height() - height;
    return {area.left(), top};
}

int MessageText::naturalWidth() const
{
    QTextLayout layout;
    // At this width lines end only at the text's own breaks, so the widest of them is the width it
    // needs unwrapped.
    layOut(layout, QWIDGETSIZE_MAX);
    qreal widest = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        widest = qMax(widest, layout.lineAt(i).naturalTextWidth());
    return int(std::ceil(widest));
}

int MessageText::heightForWidth(int width) const
{
    const QMargins pad = padding();
    QTextLayout layout;
    // The width given includes padding: it is taken off before the lines are laid out and added
    // back to their height.
    return int(std::ceil(layOut(layout, width - pad.left() - pad.right()))) + pad.top() + pad.bottom();
}

QSize MessageText::sizeHint() const
{
    return minimumSizeHint();
}

QSize MessageText::minimumSizeHint() const
{
    const QMargins pad = padding();
    // A natural width of 900 with a limit of 400 and 6 pixels of padding a side gives 412, and the
    // height the text takes at 412.
    const int width = qMin(naturalWidth(), lineLimit_) + pad.left() + pad.right();
    return {width, heightForWidth(width)};
}

void MessageText::paintEvent(QPaintEvent* event)
{
    // QFrame's paint draws only the frame; QLabel's would draw the text a second time.
    QFrame::paintEvent(event);
    QPainter painter(this);
    QTextLayout layout;
    const QPointF origin = layOutInside(layout);
    QList<QTextLayout::FormatRange> selections;
    if (anchor_ != cursor_) {
        QTextLayout::FormatRange selected;
        selected.start = qMin(anchor_, cursor_);
        selected.length = qAbs(cursor_ - anchor_);
        selected.format.setBackground(palette().brush(QPalette::Highlight));
        selected.format.setForeground(palette().brush(QPalette::HighlightedText));
        selections.append(selected);
    }
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, origin, selections);
}

int MessageText::positionAt(QPointF point) const
{
    QTextLayout layout;
    const QPointF inLayout = point - layOutInside(layout);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // A point below the last line falls into the last line, one above the first into the
        // first.
        if (inLayout.y() < line.y() + line.height() || i == layout.lineCount() - 1)
            return line.xToCursor(inLayout.x());
    }
    // Reached only when the layout has no lines.
    return 0;
}

void MessageText::mousePressEvent(QMouseEvent* event)
{
    if (!selectable_ || event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    const int at = positionAt(event->position());
    // A press collapses the selection at the point; dragging then moves only the cursor end from
    // this anchor.
    select(at, at);
}

void MessageText::mouseMoveEvent(QMouseEvent* event)
{
    if (!selectable_ || !(event->buttons() & Qt::LeftButton))
        return QLabel::mouseMoveEvent(event);
    select(anchor_, positionAt(event->position()));
}

void MessageText::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!selectable_ || event->button() != Qt::LeftButton)
        return QLabel::mouseDoubleClickEvent(event);
    QTextLayout layout; // for its word boundaries, which do not depend on the lines
    layOut(layout, QWIDGETSIZE_MAX);
    const int at = positionAt(event->position());
    const int end = layout.nextCursorPosition(at, QTextLayout::SkipWords);
    // Starting the backward search one past the click, within the word, finds the start of the
    // clicked word even when the click lands on its first letter.
    select(layout.previousCursorPosition(qMin(at + 1, end), QTextLayout::SkipWords), end);
}

void MessageText::keyPressEvent(QKeyEvent* event)
{
    if (selectable_ && event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (selectable_ && event->matches(QKeySequence::Copy) && anchor_ != cursor_) {
        clipboard::setText(selection());
    } else {
        // Nothing selected: the box copies itself whole.
        return QLabel::keyPressEvent(event);
    }
    // Accepted so the handled key goes no further.
    event->accept();
}

void MessageText::contextMenuEvent(QContextMenuEvent* event)
{
    if (!selectable_)
        return QLabel::contextMenuEvent(event);
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("&Copy"), this, [this] { clipboard::setText(selection()); });
    // With nothing selected the Copy item shows but cannot be chosen.
    copy->setEnabled(anchor_ != cursor_);
    menu.addAction(tr("Select All"), this, &MessageText::selectAll);
    menu.exec(event->globalPos());
}

} // namespace forms
