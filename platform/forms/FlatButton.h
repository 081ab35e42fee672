#pragma once

#include "platform/forms/Label.h"
#include "platform/forms/MouseArgs.h"

class QShortcut;

namespace forms {

// A flat label button: a caption that the window gives one of three looks
// in its mouse steps - 0 plain, 1 pressed, 2 under the mouse. The control
// only reports the mouse; moves are reported with no button held too.
//
// It is a Tab stop, so a user without a mouse reaches it: it then shows a
// focus frame, and Space or Enter clicks it. A click does not take the focus,
// so the mouse leaves it as it looked.
class FlatButton : public Label {
    Q_OBJECT
public:
    enum Look { Plain = 0, Pressed = 1, Hover = 2 };

    explicit FlatButton(QWidget* parent = nullptr, const QString& caption = {});

    // "&" marks the access letter; the caption shows it underlined, and Alt
    // with the letter clicks the button anywhere in its window.
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // Escape anywhere in its window clicks the button, as it does a cancel
    // command button.
    bool isCancel() const { return cancelKey_ != nullptr; }
    void setCancel(bool on);

    int look() const { return look_; }
    void setLook(int look); // 380 for a value other than 0, 1 and 2

signals:
    void mouseDown(const forms::MouseArgs& args);
    void mouseMove(const forms::MouseArgs& args);
    void mouseUp(const forms::MouseArgs& args);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    int look_ = Plain;
    int accessKeyId_ = 0;
    QShortcut* cancelKey_ = nullptr;
};

} // namespace forms
