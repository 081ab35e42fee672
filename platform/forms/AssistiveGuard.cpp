#include "platform/forms/AssistiveGuard.h"

#include "platform/forms/BlockedByBox.h"
#include "platform/forms/Log.h"
#include "platform/forms/NewsSent.h"

#include <QAbstractButton>
#include <QAccessibleInterface>
#include <QPushButton>
#include <QToolButton>
#include <QStringList>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QWidget>

namespace forms {

namespace {

// Where an application keeps its accessible objects on the accessibility bus,
// one path below it per object, named by the object's number.
const QString accessiblePath = QStringLiteral("/org/a11y/atspi/accessible");

// The calls that only read: they are answered whatever a box blocks, so a
// screen reader can still tell what lies behind the box.
bool onlyReads(const QDBusMessage& call)
{
    const QString interface = call.interface();
    const QString member = call.member();
    if (interface == QLatin1String("org.freedesktop.DBus.Properties"))
        return member != QLatin1String("Set");
    if (interface == QLatin1String("org.freedesktop.DBus.Introspectable")
        || interface == QLatin1String("org.a11y.atspi.Accessible")
        || interface == QLatin1String("org.a11y.atspi.Application")
        || interface == QLatin1String("org.a11y.atspi.Collection"))
        return true;
    return member.startsWith(QLatin1String("Get")) || member.startsWith(QLatin1String("Is"))
           || member == QLatin1String("Contains") || member == QLatin1String("CopyText");
}

// The object a call reaches, by the number the toolkit gave it in the call's
// path; none for the application itself or an object that is gone.
QAccessibleInterface* objectCalled(const QString& path)
{
    if (!path.startsWith(accessiblePath + QLatin1Char('/')))
        return nullptr;
    bool isNumber = false;
    const QAccessible::Id id = path.mid(accessiblePath.size() + 1).toUInt(&isNumber);
    QAccessibleInterface* object = isNumber ? QAccessible::accessibleInterface(id) : nullptr;
    return object && object->isValid() ? object : nullptr;
}

// The widget a call reaches: the object's own, or for the parts the toolkit
// describes without a widget of their own (a tab, a list's row, a menu item)
// the widget they belong to.
QWidget* widgetCalled(const QString& path)
{
    QAccessibleInterface* object = objectCalled(path);
    for (int depth = 0; object && object->isValid() && depth < 64; ++depth, object = object->parent()) {
        if (auto* widget = qobject_cast<QWidget*>(object->object()))
            return widget;
    }
    return nullptr;
}

// A button whose press shows its menu: the toolkit's press is that.
bool hasMenu(const QAbstractButton& button)
{
    if (const auto* push = qobject_cast<const QPushButton*>(&button))
        return push->menu();
    if (const auto* tool = qobject_cast<const QToolButton*>(&button))
        return tool->menu();
    return false;
}

// The actions the toolkit numbers a control's actions by: its own, then a
// step up and a step down for a control that holds a value, where it names
// none of its own.
int actionCount(QAccessibleInterface& object)
{
    QStringList names;
    if (QAccessibleActionInterface* actions = object.actionInterface())
        names = actions->actionNames();
    if (object.valueInterface()) {
        for (const QString& step :
             {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()}) {
            if (!names.contains(step))
                names << step;
        }
    }
    return int(names.size());
}

// Whether the call is one of a control's actions that the control can carry
// out: a press, a toggle, a step, showing a menu...
bool isDoableAction(const QDBusMessage& call)
{
    if (call.interface() != QLatin1String("org.a11y.atspi.Action") || call.member() != QLatin1String("DoAction"))
        return false;
    QAccessibleInterface* object = objectCalled(call.path());
    const int index = call.arguments().value(0).toInt();
    return object && index >= 0 && index < actionCount(*object);
}

class Guard : public QDBusVirtualObject {
    Q_OBJECT
public:
    Guard(QDBusVirtualObject& toolkit, QObject* parent) : QDBusVirtualObject(parent), toolkit_(&toolkit) {}

    QString introspect(const QString& path) const override { return toolkit_ ? toolkit_->introspect(path) : QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        news::asked();
        if (message.type() == QDBusMessage::MethodCallMessage && !onlyReads(message)) {
            if (refusedBehindBox(message)) {
                refuse(message, connection);
                return true;
            }
            if (isDoableAction(message)) {
                actLater(message, connection);
                return true;
            }
        }
        return toolkit_ && toolkit_->handleMessage(message, connection);
    }

private:
    static bool refusedBehindBox(const QDBusMessage& call)
    {
        const QWidget* widget = widgetCalled(call.path());
        if (!widget || !blockedByBox(*widget))
            return false;
        qCDebug(formsLog).noquote() << "Refused" << call.interface() << call.member() << "on" << widget << "of"
                                    << widget->window() << "behind a box";
        return true;
    }

    // An action is answered as done at once and carried out from the event
    // loop, as a click is: a press whose step opens a box would otherwise
    // hold the caller until the box is answered, and a screen reader waiting
    // for it would hang. A box opened meanwhile (the step of a press called
    // just before) refuses it then, as it would have on arrival.
    void actLater(const QDBusMessage& call, const QDBusConnection& connection)
    {
        if (call.isReplyRequired())
            connection.send(call.createReply(true));
        QMetaObject::invokeMethod(
            this,
            [this, call] {
                if (!toolkit_ || refusedBehindBox(call))
                    return;
                if (clickedAtOnce(call))
                    return;
                // The caller has its answer: the toolkit's goes nowhere.
                toolkit_->handleMessage(call, QDBusConnection(QStringLiteral("answered already")));
            },
            Qt::QueuedConnection);
    }

    // The toolkit presses a button a tenth of a second later, unasked whether
    // a box opened meanwhile: a press called just after one whose step opens
    // a box would land behind that box. A button's press or toggle is its
    // click, so it is clicked here, now that no box blocks it.
    static bool clickedAtOnce(const QDBusMessage& call)
    {
        QAccessibleInterface* object = objectCalled(call.path());
        auto* button = object ? qobject_cast<QAbstractButton*>(object->object()) : nullptr;
        if (!button || !object->actionInterface() || hasMenu(*button))
            return false;
        const QStringList names = object->actionInterface()->actionNames();
        const QString name = names.value(call.arguments().value(0).toInt());
        if (name != QAccessibleActionInterface::pressAction() && name != QAccessibleActionInterface::toggleAction())
            return false;
        button->click();
        return true;
    }

    // Answered as a call the object could not carry out: the acting calls
    // answer false, a property that cannot be set answers an error.
    static void refuse(const QDBusMessage& call, const QDBusConnection& connection)
    {
        if (!call.isReplyRequired())
            return;
        if (call.interface() == QLatin1String("org.freedesktop.DBus.Properties"))
            connection.send(call.createErrorReply(QDBusError::AccessDenied,
                                                  QStringLiteral("The window waits for the answer to its box.")));
        else
            connection.send(call.createReply(false));
    }

    QPointer<QDBusVirtualObject> toolkit_;
};

} // namespace

bool guardAssistiveCalls(const QDBusConnection& connection, QObject& owner)
{
    if (!connection.isConnected())
        return false;
    QObject* registered = connection.objectRegisteredAt(accessiblePath);
    if (qobject_cast<Guard*>(registered))
        return true;
    auto* toolkit = qobject_cast<QDBusVirtualObject*>(registered);
    if (!toolkit)
        return false;
    QDBusConnection bus(connection);
    bus.unregisterObject(accessiblePath);
    auto* guard = new Guard(*toolkit, &owner);
    if (bus.registerVirtualObject(accessiblePath, guard, QDBusConnection::SubPath))
        return true;
    // Left as it was rather than without any object.
    delete guard;
    bus.registerVirtualObject(accessiblePath, toolkit, QDBusConnection::SubPath);
    return false;
}

AssistiveGuardian::AssistiveGuardian(QObject* parent) : QObject(parent)
{
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, &AssistiveGuardian::guard, Qt::QueuedConnection);
}

AssistiveGuardian::~AssistiveGuardian()
{
    QAccessible::removeActivationObserver(this);
}

void AssistiveGuardian::accessibilityActiveChanged(bool active)
{
    // The toolkit puts its object on the bus right after it says so.
    if (active)
        QMetaObject::invokeMethod(this, &AssistiveGuardian::guard, Qt::QueuedConnection);
}

void AssistiveGuardian::guard()
{
    // The toolkit's own connection to the accessibility bus, by its name. Its
    // object is there once it says assistive technology is on; without it a
    // screen reader could act behind a box again.
    if (guardAssistiveCalls(QDBusConnection(QStringLiteral("a11y")), *this))
        qCDebug(formsLog) << "Assistive calls on windows behind a box are refused";
    else
        qCWarning(formsLog) << "Assistive technology is on, but its calls on windows behind a box cannot be refused:"
                            << "the accessibility bus holds no object of the toolkit to guard";
}

} // namespace forms

#include "AssistiveGuard.moc"
