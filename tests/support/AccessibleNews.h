#pragma once

#include <QAccessible>

namespace testsupport {

// Watches whether Qt's news to assistive tools flows at a given moment. With
// no screen reader on the test's platform Qt sends no news at all, so the
// watch stands in a handler of its own and asks, from inside a step, whether
// that handler is still the one in place: a window that holds news back puts
// another in its stead while it does.
class AccessibleNews {
public:
    AccessibleNews() : before_(QAccessible::installUpdateHandler(&heard)) {}
    ~AccessibleNews() { QAccessible::installUpdateHandler(before_); }
    AccessibleNews(const AccessibleNews&) = delete;
    AccessibleNews& operator=(const AccessibleNews&) = delete;

    static bool flowing()
    {
        const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
        QAccessible::installUpdateHandler(current);
        return current == &heard;
    }

private:
    static void heard(QAccessibleEvent*) {}
    QAccessible::UpdateHandler before_;
};

} // namespace testsupport
