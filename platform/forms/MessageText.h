#pragma once

#include <QLabel>

class QTextLayout;

namespace forms {

// A message box's text. It wraps at blanks as a label does, and a word longer
// than a line (a long path, a keyword of hundreds of letters) breaks where the
// line ends, so the box keeps its width and every letter shows. text() stays
// the message exactly as given: what a user selects and copies, and what a
// screen reader reads, is the message itself.
class MessageText : public QLabel {
    Q_OBJECT
public:
    explicit MessageText(const QString& text, QWidget* parent = nullptr);

    // The widest a line grows before the text wraps, in pixels.
    void setLineLimit(int pixels);
    // Whether the user may select the text with the mouse and copy it.
    void setSelectable(bool selectable);

    // The part the user selected, as it stands in text().
    QString selection() const;
    void selectAll();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Lays the text out in lines of the given width; returns their height.
    qreal layOut(QTextLayout& layout, qreal width) const;
    // Lays the text out inside the label; returns where its first line starts.
    QPointF layOutInside(QTextLayout& layout) const;
    int positionAt(QPointF point) const;
    int naturalWidth() const;
    QMargins padding() const;
    void select(int anchor, int cursor);

    int lineLimit_ = QWIDGETSIZE_MAX;
    bool selectable_ = false;
    int anchor_ = 0;
    int cursor_ = 0;
};

} // namespace forms
