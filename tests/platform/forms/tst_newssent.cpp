#include "platform/forms/NewsSent.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {

// What went on to the screen reader: the handler Qt delivered its news
// through before the count stood in, which hands every item on to it.
QList<QAccessible::Event> handedOn;
void handOn(QAccessibleEvent* event)
{
    handedOn << event->type();
}

// News sent through the handler in place, as Qt sends it; with no screen
// reader on the test's platform Qt never calls it itself.
void send(QAccessibleEvent& event)
{
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(handler);
    handler(&event);
}

} // namespace

// What the program sends assistive tools, and what it counts of it: a
// screen reader reads the news in order, and the program's own words wait
// until it has read what came before.
class tst_NewsSent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(&handOn);
        forms::news::watch();
    }
    void init() { handedOn.clear(); }

    // A text that changes where the focus is not goes unsent: a screen
    // reader reads it when it gets there, and each item of such news costs
    // it a round of questions and a place in its queue. The focused field's
    // text, and any control's name, go on as ever.
    void textNewsAwayFromTheFocusIsNotSent()
    {
        QWidget window;
        auto* typed = new QLineEdit(&window);
        auto* shown = new QLineEdit(&window);
        auto* label = new QLabel(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        typed->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), typed);

        QAccessibleTextInsertEvent insertedAway(shown, 0, QStringLiteral("next question"));
        QAccessibleTextCursorEvent caretAway(shown, 13);
        QAccessibleTextUpdateEvent updatedAway(shown, 0, QStringLiteral("old"), QStringLiteral("new"));
        for (QAccessibleEvent* away : std::initializer_list<QAccessibleEvent*>{&insertedAway, &caretAway, &updatedAway})
            send(*away);
        QCOMPARE(handedOn, QList<QAccessible::Event>{});

        QAccessibleTextInsertEvent insertedHere(typed, 0, QStringLiteral("f"));
        QAccessibleTextCursorEvent caretHere(typed, 1);
        QAccessibleEvent renamed(label, QAccessible::NameChanged);
        QAccessibleEvent described(shown, QAccessible::DescriptionChanged);
        for (QAccessibleEvent* kept :
             std::initializer_list<QAccessibleEvent*>{&insertedHere, &caretHere, &renamed, &described})
            send(*kept);
        QCOMPARE(handedOn, (QList<QAccessible::Event>{QAccessible::TextInserted, QAccessible::TextCaretMoved,
                                                      QAccessible::NameChanged, QAccessible::DescriptionChanged}));
    }

    // A window built hidden (one loaded only to be left a value) names and
    // fills its controls, and its menus' items, in the hundreds: none of it
    // is sent, as no screen reader has met the window, until it appears.
    void newsOfAWindowNotYetShownIsNotSent()
    {
        QWidget window;
        auto* button = new QLabel(&window);
        QAction item(&window);
        QAccessibleEvent named(button, QAccessible::NameChanged);
        QAccessible::State state;
        state.checked = true;
        QAccessibleStateChangeEvent checked(&item, state);
        send(named);
        send(checked);
        QCOMPARE(handedOn, QList<QAccessible::Event>{});

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.hide(); // met once, its news goes out however it stands
        send(named);
        send(checked);
        QCOMPARE(handedOn, (QList<QAccessible::Event>{QAccessible::NameChanged, QAccessible::StateChanged}));
    }

    // A window that goes (the question window Exit leaves) tells it once, by
    // its own news, not by a hundred items of its controls going with it
    // that a screen reader reads before it names the window in front. A
    // control hidden in a window that stays is told as ever.
    void newsOfControlsHiddenWithTheirWindowIsNotSent()
    {
        QWidget window;
        auto* staying = new QLabel(&window);
        auto* going = new QLabel(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        going->hide();
        QAccessibleEvent goingHidden(going, QAccessible::ObjectHide);
        send(goingHidden);
        QCOMPARE(handedOn, QList<QAccessible::Event>{QAccessible::ObjectHide});

        handedOn.clear();
        window.hide();
        QAccessibleEvent stayingHidden(staying, QAccessible::ObjectHide);
        QAccessibleEvent windowHidden(&window, QAccessible::ObjectHide);
        send(stayingHidden);
        send(windowHidden);
        QCOMPARE(handedOn, QList<QAccessible::Event>{QAccessible::ObjectHide});
    }

    // News of what is out of sight (a clock ticking in a window behind) is
    // sent, but is no part of a run the screen reader reads now.
    void newsOutOfSightIsSentUncounted()
    {
        QWidget window;
        auto* clock = new QLabel(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.hide();
        const long long before = forms::news::sent();
        QAccessibleEvent ticked(clock, QAccessible::NameChanged);
        send(ticked);
        QCOMPARE(handedOn, QList<QAccessible::Event>{QAccessible::NameChanged});
        QCOMPARE(forms::news::sent(), before);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(150); // past any run before
        send(ticked);
        QCOMPARE(forms::news::sent(), before + 1);
        QCOMPARE(forms::news::lastRun(), 1);
    }
};

QTEST_MAIN(tst_NewsSent)
#include "tst_newssent.moc"
