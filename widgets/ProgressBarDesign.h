#pragma once

#include <QRect>

class QWidget;
class XP_ProgressBar;

namespace widgets {

// What one window's design says of its bar; the rest of the design is the
// same in every window that carries one.
struct ProgressBarDesign {
    const char* accessibleName;
    QRect place; // in twips
    int scrolling;
    bool showText;
};

// The window's ProgressBar1 on `canvas`, read from its design: the window's
// place, style and text, and the blue, plain hatch and 8.25-point MS Sans
// Serif face every window gives its bar.
XP_ProgressBar* buildProgressBar(QWidget& canvas, const ProgressBarDesign& design);

} // namespace widgets
