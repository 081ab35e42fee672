#include "platform/forms/BlockedByBox.h"

#include <QApplication>
#include <QWidget>

namespace forms {

namespace {

// Across windows too: a box and the windows it opens are children of the
// window they were opened from.
bool descendsFrom(const QWidget& widget, const QWidget& ancestor)
{
    for (const QWidget* w = &widget; w; w = w->parentWidget()) {
        if (w == &ancestor)
            return true;
    }
    return false;
}

} // namespace

bool blockedByBox(const QWidget& widget)
{
    // The box on top decides, as it does for the window system's input.
    const QWidget* box = QApplication::activeModalWidget();
    if (!box)
        return false;
    const QWidget& window = *widget.window();
    if (descendsFrom(window, *box))
        return false;
    if (box->windowModality() == Qt::WindowModal)
        return descendsFrom(*box, window);
    return true;
}

} // namespace forms
