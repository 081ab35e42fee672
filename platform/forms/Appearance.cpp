/*
 * Translates between the windows' 24-bit colour values and Qt colours through gdi::ColorRef, and
 * sets a control's colours and font attributes. Every setter checks its value before touching the
 * control, so a refused value throws invalidPropertyValue and leaves the palette or font
 * unchanged. Each font setter copies the font, changes one attribute and sets the font back.
 */
#include "platform/forms/Appearance.h"

#include "platform/core/Errors.h"
#include "platform/gdi/Color.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

namespace forms {

QColor colorFromValue(int value)
{
    // Only 0 through 0xFFFFFF pass: -1 or 16777216 throws before any conversion.
    if (value < 0 || value > 0xFFFFFF)
        throw platform::errors::invalidPropertyValue();
    return gdi::toQColor(gdi::ColorRef(value));
}

int valueFromColor(const QColor& color)
{
    return int(gdi::fromQColor(color));
}

int foreColorOf(const QWidget& control)
{
    return valueFromColor(control.palette().color(control.foregroundRole()));
}

void setForeColorOf(QWidget& control, int value)
{
    const QColor color = colorFromValue(value);
    // The palette is changed as a copy and set once, so all three roles change together.
    QPalette palette = control.palette();
    // Labels paint with WindowText, edits with Text, buttons with ButtonText.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    control.setPalette(palette);
}

int backColorOf(const QWidget& control)
{
    return valueFromColor(control.palette().color(control.backgroundRole()));
}

void setBackColorOf(QWidget& control, int value)
{
    const QColor color = colorFromValue(value);
    QPalette palette = control.palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, color);
    control.setPalette(palette);
    // Without this a child widget does not paint its Window colour, and a label would go on
    // showing its parent's background.
    control.setAutoFillBackground(true);
}

void setFontNameOf(QWidget& control, const QString& name)
{
    if (name.trimmed().isEmpty())
        throw platform::errors::invalidPropertyValue();
    QFont font = control.font();
    font.setFamily(name);
    control.setFont(font);
}

void setFontSizeOf(QWidget& control, double points)
{
    // The negated test also refuses NaN: 0 and 2160.5 throw, while 2160 is taken.
    if (!(points > 0.0) || points > largestFontSize)
        throw platform::errors::invalidPropertyValue();
    QFont font = control.font();
    font.setPointSizeF(points);
    control.setFont(font);
}

void setFontBoldOf(QWidget& control, bool on)
{
    QFont font = control.font();
    font.setBold(on);
    control.setFont(font);
}

void setFontItalicOf(QWidget& control, bool on)
{
    QFont font = control.font();
    font.setItalic(on);
    control.setFont(font);
}

void setFontUnderlineOf(QWidget& control, bool on)
{
    QFont font = control.font();
    font.setUnderline(on);
    control.setFont(font);
}

} // namespace forms
