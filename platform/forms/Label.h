#pragma once

#include "platform/forms/Appearance.h"

#include <QLabel>
#include <QPointer>

class QFocusFrame;

namespace forms {

// A caption shown as plain text (so "<" and "&" show as typed), wrapped to
// the label's width.
class Label : public QLabel, public Appearance<Label> {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr, const QString& caption = {});
    ~Label() override;

    QString caption() const { return text(); }
    void setCaption(const QString& caption);

    // Whether the program answers clicks on the label.
    bool isClickable() const;
    // A click given without the mouse, as a screen reader gives it.
    void press() { emit click(); }

signals:
    void click();
    void dblClick();

protected:
    // A label the window made a Tab stop shows where the focus is, as the
    // window's buttons do, with a dotted frame in its text's colour just
    // outside it: its text starts at its very edge, and a frame inside would
    // touch it. No other label ever has the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // A button drawn as a label, its caption well inside its edges, draws
    // the same frame inside itself instead.
    void setFocusFramedInside(bool inside) { framedInside_ = inside; }
    void drawFocusFrame(QPainter& painter) const;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPointer<QFocusFrame> focusFrame_; // made at the first focus; a sibling, so it can lie outside
    bool framedInside_ = false;
};

} // namespace forms
