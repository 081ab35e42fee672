/*
 * A Label that acts as a button: it paints its "&" caption with the access letter underlined, and
 * turns Alt plus that letter, Escape when it is the cancel button, Space, Enter and a left release
 * into the click signal. setCaption keeps the raw caption for painting and gives the Label the
 * stripped text. It also swaps the grabbed shortcut that event() matches by id. setLook only
 * changes the frame style. The mouse handlers forward each press, move and release as signals
 * carrying MouseArgs.
 */
#include "platform/forms/FlatButton.h"

#include "platform/core/Errors.h"
#include "platform/forms/Captions.h"
#include "platform/forms/KeyAscii.h"
#include "platform/forms/WindowKey.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QShortcutEvent>
#include <QStyle>

namespace forms {

FlatButton::FlatButton(QWidget* parent, const QString& caption) : Label(parent)
{
    setAlignment(Qt::AlignCenter);
    // Tracking makes mouseMoveEvent run with no button held, so the window gets moves for its
    // hover look.
    setMouseTracking(true);
    // The width shapes the raised and sunken panels setLook picks.
    setLineWidth(2);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFocusFramedInside(true);
    setCaption(caption);
}

void FlatButton::setCaption(const QString& caption)
{
    caption_ = caption;
    Label::setCaption(stripMnemonic(caption));
    // Zero stands for no grabbed shortcut; the old grab is released first so the previous letter
    // stops clicking the button.
    if (accessKeyId_ != 0) {
        releaseShortcut(accessKeyId_);
        accessKeyId_ = 0;
    }
    // A caption without "&" gives an empty key, and no shortcut is grabbed.
    if (const QKeySequence key = accessKeyOf(caption); !key.isEmpty())
        accessKeyId_ = grabShortcut(key, Qt::WindowShortcut);
}

void FlatButton::setCancel(bool on)
{
    // Without this check, turning it on twice would make a second Escape object.
    if (on == isCancel())
        return;
    if (on) {
        cancelKey_ = windowKey(*this, {QKeySequence(Qt::Key_Escape)}, [this] { emit click(); });
    } else {
        delete cancelKey_;
        cancelKey_ = nullptr;
    }
}

bool FlatButton::event(QEvent* event)
{
    // Only this button's own shortcut id is taken; other shortcuts go on to Label.
    if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->shortcutId() == accessKeyId_) {
        emit click();
        return true;
    }
    return Label::event(event);
}

// Drawn as a label draws its plain text, with the access letter underlined:
// the text the label holds, which assistive tools read, has no "&".
void FlatButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // visualAlignment mirrors left and right in a right-to-left layout, and TextShowMnemonic draws
    // "&S" as an underlined S.
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextShowMnemonic;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), caption_, foregroundRole());
    if (hasFocus())
        drawFocusFrame(painter);
}

void FlatButton::keyPressEvent(QKeyEvent* event)
{
    // Only bare Space clicks; Shift+Space and other combinations go to Label.
    const bool space = event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier;
    if (space || isEnterKey(*event)) {
        emit click();
        return;
    }
    Label::keyPressEvent(event);
}

void FlatButton::setLook(int look)
{
    // The range is checked before look_ changes, so a value such as 3 throws and leaves the look
    // as it was.
    if (look < Plain || look > Hover)
        throw platform::errors::invalidPropertyValue();
    look_ = look;
    switch (look) {
    case Pressed:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case Hover:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    default:
        setFrameStyle(QFrame::NoFrame);
        break;
    }
}

void FlatButton::mousePressEvent(QMouseEvent* event)
{
    Label::mousePressEvent(event);
    emit mouseDown(mouseArgsOf(*event));
}

// Taken here: passed on, a move over the button would reach the frame
// around it as a move over the frame.
void FlatButton::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMove(mouseArgsOf(*event));
}

void FlatButton::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseUp(mouseArgsOf(*event));
    Label::mouseReleaseEvent(event); // the click comes after the release, as on every button
}

} // namespace forms
