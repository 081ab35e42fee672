#include "platform/forms/NewsSent.h"

#include <QAccessible>
#include <QElapsedTimer>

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

void counted(QAccessibleEvent* event)
{
    if (!last.isValid() || last.elapsed() > runGap.count())
        run = 0;
    ++run;
    ++count;
    last.start();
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

} // namespace forms::news
