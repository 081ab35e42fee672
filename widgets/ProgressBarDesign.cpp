#include "widgets/ProgressBarDesign.h"

#include "platform/forms/Twips.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/PropertyBag.h"
#include "widgets/XP_ProgressBar.h"

#include <QFont>

namespace widgets {

XP_ProgressBar* buildProgressBar(QWidget& canvas, const ProgressBarDesign& design)
{
    auto* bar = new XP_ProgressBar(&canvas);
    bar->setObjectName(QStringLiteral("ProgressBar1"));
    bar->setAccessibleName(QString::fromUtf8(design.accessibleName));
    const QRect& place = design.place;
    forms::setGeometryTwips(*bar, place.x(), place.y(), place.width(), place.height());

    // The face keeps its name; where the system has no such face it draws
    // the sans serif it has instead.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    // Read as a stored design is read, so the bar takes the values the way
    // it takes them from any design; Min, Max, Orientation, Value and Image
    // are the bar's own defaults and not stored.
    bar->UserControl_ReadProperties(gdi::PropertyBag({
        {QStringLiteral("Font"), font},
        {QStringLiteral("BrushStyle"), 0},
        {QStringLiteral("Color"), qint64(gdi::rgb(49, 106, 197))},
        {QStringLiteral("Scrolling"), design.scrolling},
        {QStringLiteral("ShowText"), design.showText},
    }));
    return bar;
}

} // namespace widgets
