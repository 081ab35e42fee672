#include "platform/forms/AssistiveGuard.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Menu.h"
#include "platform/forms/NewsSent.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusServer>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>

namespace {

const QString accessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString actionInterface = QStringLiteral("org.a11y.atspi.Action");

QString pathOf(QAccessibleInterface* object)
{
    return accessiblePath + QLatin1Char('/') + QString::number(QAccessible::uniqueId(object));
}

QString pathOf(QObject* object)
{
    return pathOf(QAccessible::queryAccessibleInterface(object));
}

// The toolkit's object on the accessibility bus, as far as these tests need
// it: it carries out a call on the accessible object the path names, as the
// toolkit's own does, and answers true.
class ToolkitObject : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection& connection) override
    {
        QAccessibleInterface* object =
            QAccessible::accessibleInterface(call.path().section(QLatin1Char('/'), -1).toUInt());
        if (!object)
            return false;
        const QString member = call.member();
        const QVariantList args = call.arguments();
        QVariant answer = true;
        if (member == QLatin1String("DoAction")) {
            const QStringList names = object->actionInterface()->actionNames();
            object->actionInterface()->doAction(names.value(args.value(0).toInt()));
        } else if (member == QLatin1String("GrabFocus")) {
            object->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        } else if (member == QLatin1String("SetTextContents")) {
            object->editableTextInterface()->replaceText(0, object->textInterface()->characterCount(),
                                                         args.value(0).toString());
        } else if (member == QLatin1String("Set")) { // the value, the one property set here
            object->valueInterface()->setCurrentValue(args.value(2).value<QDBusVariant>().variant());
            connection.send(call.createReply());
            return true;
        } else if (member == QLatin1String("GetName")) {
            answer = object->text(QAccessible::Name);
        } else {
            return false;
        }
        connection.send(call.createReply(answer));
        return true;
    }
};

// A window of controls that assistive technology acts on.
struct Window {
    Window()
        : canvas(new QWidget(&window)), button(new forms::CommandButton(canvas, QStringLiteral("&Next"))),
          check(new forms::CheckBox(canvas, QStringLiteral("Level 1"))), text(new forms::TextBox(canvas)),
          slider(new forms::Slider(canvas)), tabs(new forms::TabControl(canvas)),
          title(window.menuBar(), QStringLiteral("&File")), item(&title, QStringLiteral("&Next Question"))
    {
        window.setCentralWidget(canvas);
        check->move(0, 40);
        text->setGeometry(0, 80, 100, 30);
        slider->setGeometry(0, 120, 100, 30);
        slider->setMax(10);
        tabs->setGeometry(0, 160, 200, 100);
        tabs->addPage(QStringLiteral("Picture"));
        tabs->addPage(QStringLiteral("Video"));
        QObject::connect(button, &forms::CommandButton::click, [this] { ++clicks; });
        QObject::connect(&item, &forms::Menu::click, [this] { ++chosen; });
        window.resize(300, 300);
        window.show();
    }

    QMainWindow window;
    QWidget* canvas;
    forms::CommandButton* button;
    forms::CheckBox* check;
    forms::TextBox* text;
    forms::Slider* slider;
    forms::TabControl* tabs;
    forms::Menu title;
    forms::Menu item;
    int clicks = 0;
    int chosen = 0;
};

// What a call does: where it goes, and what it changes in the window.
struct Action {
    std::function<QString(Window&)> path;
    QString interface;
    QString member;
    QVariantList args;
    std::function<QString(Window&)> state;
};

} // namespace

Q_DECLARE_METATYPE(Action)

class tst_AssistiveGuard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(server_.isConnected());
        connect(&server_, &QDBusServer::newConnection, this, [this](const QDBusConnection& c) { caller_ = c; });
        toolkitSide_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToPeer(server_.address(), QStringLiteral("toolkit side")));
        QVERIFY(toolkitSide_->isConnected());
        QTRY_VERIFY(caller_.isConnected());
        QVERIFY(toolkitSide_->registerVirtualObject(accessiblePath, &toolkit_, QDBusConnection::SubPath));
        QVERIFY(forms::guardAssistiveCalls(*toolkitSide_, guards_));
        QVERIFY(forms::guardAssistiveCalls(*toolkitSide_, guards_)); // found in place
        forms::Dialogs::setCurrent(&dialogs_);
    }

    void cleanupTestCase()
    {
        forms::Dialogs::setCurrent(nullptr);
        toolkitSide_.reset();
        QDBusConnection::disconnectFromPeer(QStringLiteral("toolkit side"));
    }

    // Behind a box, a call that would act on the window is answered as not
    // done and changes nothing, while the window can still be read and the
    // box's own buttons work; once the box has gone the same call acts.
    void actionsBehindABoxAreRefused_data()
    {
        QTest::addColumn<Action>("action");
        const auto pathTo = [](auto member) {
            return [member](Window& w) { return pathOf(w.*member); };
        };
        const QVariantList first = {0};
        QTest::newRow("press a button")
            << Action{pathTo(&Window::button), actionInterface, QStringLiteral("DoAction"), first,
                      [](Window& w) { return QString::number(w.clicks); }};
        QTest::newRow("toggle a check box")
            << Action{pathTo(&Window::check), actionInterface, QStringLiteral("DoAction"), first,
                      [](Window& w) { return QString::number(w.check->value()); }};
        QTest::newRow("set a text")
            << Action{[](Window& w) { return pathOf(w.text->findChild<QLineEdit*>()); },
                      QStringLiteral("org.a11y.atspi.EditableText"), QStringLiteral("SetTextContents"),
                      {QStringLiteral("typed")}, [](Window& w) { return w.text->text(); }};
        QTest::newRow("set a value")
            << Action{pathTo(&Window::slider), QStringLiteral("org.freedesktop.DBus.Properties"),
                      QStringLiteral("Set"),
                      {QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue"),
                       QVariant::fromValue(QDBusVariant(7.0))},
                      [](Window& w) { return QString::number(w.slider->value()); }};
        QTest::newRow("choose a tab")
            << Action{[](Window& w) { return pathOf(QAccessible::queryAccessibleInterface(w.tabs->tabBar())->child(1)); },
                      actionInterface, QStringLiteral("DoAction"), first,
                      [](Window& w) { return QString::number(w.tabs->currentIndex()); }};
        QTest::newRow("choose a menu item")
            << Action{[](Window& w) { return pathOf(QAccessible::queryAccessibleInterface(w.title.menu())->child(0)); },
                      actionInterface, QStringLiteral("DoAction"), first,
                      [](Window& w) { return QString::number(w.chosen); }};
        QTest::newRow("take the focus")
            << Action{pathTo(&Window::button), QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus"),
                      {}, [](Window& w) { return w.window.focusWidget() == w.button ? "button" : "elsewhere"; }};
    }
    void actionsBehindABoxAreRefused()
    {
        QFETCH(Action, action);
        Window w;
        w.check->setFocus();
        const QString path = action.path(w);
        const QString before = action.state(w);
        QDBusMessage refusal;
        QString stateBehindBox;
        QString nameBehindBox;
        QTimer::singleShot(50, [&] {
            refusal = call(path, action.interface, action.member, action.args);
            QTest::qWait(300); // a press clicks a moment later
            stateBehindBox = action.state(w);
            nameBehindBox = call(path, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetName"))
                                .arguments()
                                .value(0)
                                .toString();
            pressBoxButton(QMessageBox::No);
        });
        const int answer = forms::msgBox(QStringLiteral("Do You Really Want To Delete This User?"),
                                         forms::vbYesNoCancel);
        QCOMPARE(answer, forms::vbNo);
        QCOMPARE(stateBehindBox, before);
        if (action.member == QLatin1String("Set"))
            QCOMPARE(refusal.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
        else
            QCOMPARE(refusal.arguments(), QVariantList{false});
        QCOMPARE(nameBehindBox, QAccessible::accessibleInterface(path.section(QLatin1Char('/'), -1).toUInt())
                                    ->text(QAccessible::Name));

        QCOMPARE(call(path, action.interface, action.member, action.args).type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY(action.state(w) != before);
    }

    // Every request from assistive tools, a read as much as an act, tells the
    // program that a screen reader is at work on what it was sent.
    void everyRequestIsNotedAsTheReaderAsking()
    {
        using namespace std::chrono_literals;
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTest::qWait(300);
        QVERIFY(forms::news::sinceAsked() >= 250ms);
        call(pathOf(w.button), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
             {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
        QVERIFY(forms::news::sinceAsked() < 250ms);
    }

    // A box over one window of its own holds that window only.
    void aWindowABoxDoesNotBlockActs()
    {
        Window held;
        Window other;
        QDialog box(&held.window);
        box.setWindowModality(Qt::WindowModal);
        box.open();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QVariantList first = {0};
        QCOMPARE(call(pathOf(held.button), actionInterface, QStringLiteral("DoAction"), first).arguments(),
                 QVariantList{false});
        QCOMPARE(call(pathOf(other.button), actionInterface, QStringLiteral("DoAction"), first).arguments(),
                 QVariantList{true});
        QTRY_COMPARE(other.clicks, 1);
        QTest::qWait(300);
        QCOMPARE(held.clicks, 0);
    }

    // A press whose step opens a box is answered before the box is, and is
    // carried out once, whichever control it reaches.
    void aPressThatOpensABoxAnswersAtOnce_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("button") << QStringLiteral("button");
        QTest::newRow("check box") << QStringLiteral("check");
        QTest::newRow("toolbar button") << QStringLiteral("toolbar");
        QTest::newRow("menu item") << QStringLiteral("menu");
    }
    void aPressThatOpensABoxAnswersAtOnce()
    {
        QFETCH(QString, control);
        Window w;
        auto* bar = new forms::Toolbar(&w.window);
        w.window.addToolBar(bar);
        forms::ToolButton* unlock = bar->addButton(QStringLiteral("Unlock"));
        unlock->setCaption(QStringLiteral("Unlock Questions"));
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        int steps = 0;
        const auto step = [&steps] {
            ++steps;
            forms::msgBox(QStringLiteral("Sorry, you can not unlock questions."), forms::vbOKOnly);
        };
        QString path;
        if (control == QLatin1String("button")) {
            connect(w.button, &forms::CommandButton::click, this, step);
            path = pathOf(w.button);
        } else if (control == QLatin1String("check")) {
            connect(w.check, &forms::CheckBox::click, this, step);
            path = pathOf(w.check);
        } else if (control == QLatin1String("toolbar")) {
            connect(bar, &forms::Toolbar::buttonClick, this, step);
            path = pathOf(bar->widgetForAction(unlock->action()));
        } else {
            connect(&w.item, &forms::Menu::click, this, step);
            path = pathOf(QAccessible::queryAccessibleInterface(w.title.menu())->child(0));
        }

        QDBusPendingCall pending = press(path);
        bool answeredBeforeTheBox = false;
        QVariantList answer;
        const auto watch = onBox([&](QMessageBox& box) {
            answeredBeforeTheBox = QTest::qWaitFor([&] { return pending.isFinished(); }, 1000);
            answer = pending.reply().arguments();
            box.button(QMessageBox::Ok)->click();
        });
        QTRY_VERIFY(pending.isFinished());
        QTRY_VERIFY(!watch->isActive());
        QVERIFY(answeredBeforeTheBox);
        QCOMPARE(answer, QVariantList{true});
        QTest::qWait(300);
        QCOMPARE(steps, 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A press that comes in while the step of the one before has yet to open
    // its box is refused by the box, as it would be had the box been open:
    // Delete and then Next pressed at once delete nothing but what was shown.
    void aPressAfterOneThatOpensABoxIsRefused_data()
    {
        QTest::addColumn<bool>("firstIsAButton");
        QTest::addColumn<bool>("secondIsAButton");
        QTest::newRow("a menu item, then a check box") << false << false;
        QTest::newRow("a button, then a check box") << true << false;
        QTest::newRow("a button, then a button") << true << true;
    }

    void aPressAfterOneThatOpensABoxIsRefused()
    {
        QFETCH(bool, firstIsAButton);
        QFETCH(bool, secondIsAButton);
        Window w;
        auto* erase = new forms::CommandButton(w.canvas, QStringLiteral("&Delete"));
        erase->move(120, 0);
        erase->show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const auto ask = [] {
            forms::msgBox(QStringLiteral("Do You Really Want To Delete This User?"), forms::vbYesNo);
        };
        connect(erase, &forms::CommandButton::click, this, ask);
        connect(&w.item, &forms::Menu::click, this, ask);
        const auto changed = [&] { return w.check->value() * 10 + w.clicks; };
        const int before = changed();
        QDBusPendingCall first =
            press(firstIsAButton ? pathOf(erase) : pathOf(QAccessible::queryAccessibleInterface(w.title.menu())->child(0)));
        QDBusPendingCall second = press(secondIsAButton ? pathOf(w.button) : pathOf(w.check));
        QThread::msleep(200); // both come in before either is carried out
        int behindBox = -1;
        const auto watch = onBox([&](QMessageBox& box) {
            QTest::qWait(300);
            behindBox = changed();
            box.button(QMessageBox::No)->click();
        });
        QTRY_VERIFY(first.isFinished() && second.isFinished());
        QTRY_VERIFY(!watch->isActive());
        QCOMPARE(behindBox, before);
        QTest::qWait(300);
        QCOMPARE(changed(), before);
    }

private:
    // A call from assistive technology, and its answer once it has come.
    QDBusMessage call(const QString& path, const QString& interface, const QString& member,
                      const QVariantList& args = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(QString(), path, interface, member);
        message.setArguments(args);
        QDBusPendingCall pending = caller_.asyncCall(message);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }))
            return {};
        return pending.reply();
    }

    // A press from assistive technology, its answer to come.
    QDBusPendingCall press(const QString& path)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(QString(), path, actionInterface, QStringLiteral("DoAction"));
        message.setArguments({0});
        return caller_.asyncCall(message);
    }

    // Once a box is open, runs then from within it; the watch stops then.
    std::unique_ptr<QTimer> onBox(std::function<void(QMessageBox&)> then)
    {
        auto watch = std::make_unique<QTimer>();
        QTimer* timer = watch.get();
        connect(timer, &QTimer::timeout, this, [timer, then = std::move(then)] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                timer->stop();
                then(*box);
            }
        });
        timer->start(20);
        return watch;
    }

    void pressBoxButton(QMessageBox::StandardButton which)
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        call(pathOf(box->button(which)), actionInterface, QStringLiteral("DoAction"), {0});
    }

    QDBusServer server_;
    QDBusConnection caller_{QString()};
    std::unique_ptr<QDBusConnection> toolkitSide_;
    ToolkitObject toolkit_;
    QObject guards_;
    forms::Dialogs dialogs_;
};

QTEST_MAIN(tst_AssistiveGuard)
#include "tst_assistiveguard.moc"
