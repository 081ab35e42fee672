#include "platform/forms/NewsSent.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <atomic>

namespace forms::news {

namespace {

// News closer together than this belongs to one run.
constexpr std::chrono::milliseconds runGap{100};

// Qt sends its news through one handler per process; the count stands in
// it and hands every item on to the handler that was there, or to Qt's own
// delivery when there was none.
QAccessible::UpdateHandler handedOn = nullptr;
bool watching = false;
long long count = 0;
int run = 0;
QElapsedTimer last;
// Milliseconds on the steady clock; set from whichever thread a request
// is handled on.
std::atomic<long long> lastAsked{-1};

long long steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// News of a text that changed, or of a caret that moved, where the focus
// is not: a screen reader reads a text when it gets there, and speaks no
// such news, but each item costs it a round of questions to the program
// and a place in its queue; a step that fills a window's boxes would send
// it dozens, and a screen reader that falls behind drops what it is then
// told.
bool textAwayFromTheFocus(const QAccessibleEvent& event)
{
    switch (event.type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextAttributeChanged:
    case QAccessible::TextColumnChanged:
        break;
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(event.object());
    if (!widget)
        return false;
    const QWidget* focus = QApplication::focusWidget();
    return !focus || (widget != focus && !widget->isAncestorOf(focus) && !focus->isAncestorOf(widget));
}

// News of a window not yet put on screen: one built hidden (a window that
// another loads only to leave it a value, as the tables of contents load the
// question window) sends news of every control it names and fills, in the
// hundreds, that no screen reader can use: none has met the window, and it
// learns the window whole when it appears.
bool ofAWindowNotYetShown(const QAccessibleEvent& event)
{
    // A menu's item is an action the window owns.
    QObject* object = event.object();
    while (object && !object->isWidgetType())
        object = object->parent();
    return object && !static_cast<QWidget*>(object)->window()->testAttribute(Qt::WA_WState_Created);
}

// News that a control went out of sight because its whole window did: a
// window that goes (the question window Exit leaves) sends it for every
// control it holds, a hundred and more, ahead of the news of the window the
// user comes back to, and a screen reader asks the program about each item
// before it gets to that window and names it, seconds later on a busy
// machine. Its window's own news tells all of it; a control hidden in a
// window that stays is still told.
bool hiddenWithItsWindow(const QAccessibleEvent& event)
{
    if (event.type() != QAccessible::ObjectHide)
        return false;
    auto* widget = qobject_cast<QWidget*>(event.object());
    return widget && !widget->isWindow() && !widget->window()->isVisible();
}

// What stands out of sight is no news the screen reader reads now (a clock
// ticking in a window behind): it is sent, but not counted in a run.
bool outOfSight(const QAccessibleEvent& event)
{
    auto* widget = qobject_cast<QWidget*>(event.object());
    return widget && !widget->isVisible() && event.type() != QAccessible::ObjectHide;
}

void counted(QAccessibleEvent* event)
{
    if (textAwayFromTheFocus(*event) || ofAWindowNotYetShown(*event) || hiddenWithItsWindow(*event))
        return;
    if (!outOfSight(*event)) {
        if (!last.isValid() || last.elapsed() > runGap.count())
            run = 0;
        ++run;
        ++count;
        last.start();
    }
    if (handedOn) {
        handedOn(event);
        return;
    }
    // Qt delivers news itself only while no handler is in place.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&counted);
}

} // namespace

void watch()
{
    if (watching)
        return;
    watching = true;
    handedOn = QAccessible::installUpdateHandler(&counted);
}

long long sent()
{
    return count;
}

int lastRun()
{
    return run;
}

std::chrono::milliseconds sinceLast()
{
    if (!last.isValid())
        return std::chrono::hours(1);
    return std::chrono::milliseconds(last.elapsed());
}

void asked()
{
    lastAsked = steadyMs();
}

std::chrono::milliseconds sinceAsked()
{
    const long long at = lastAsked;
    if (at < 0)
        return std::chrono::hours(1);
    return std::chrono::milliseconds(steadyMs() - at);
}

} // namespace forms::news
