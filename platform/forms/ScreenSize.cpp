/*
 * Builds the " width x height" text the windows compare, either from a given size or from the
 * primary screen's geometry.
 */
#include "platform/forms/ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>

namespace forms {

QString screenSizeText(const QSize& size)
{
    return QStringLiteral(" %1 x %2").arg(size.width()).arg(size.height());
}

QString screenSizeText()
{
    // Without a screen this gives " -1 x -1", because an invalid QSize holds -1 for both sides.
    return screenSizeText(primaryScreenSize());
}

QSize primaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

} // namespace forms
