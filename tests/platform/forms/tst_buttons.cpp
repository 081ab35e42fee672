/*
 * Tests OptionButton, CheckBox and CommandButton: which changes emit click, how option buttons
 * exclude each other within the same parent widget, and which values a check box accepts. It also
 * checks how Return, Enter, Escape and Space reach the default, cancel and focused buttons.
 * OptionWindow puts three options on the widget and two inside a Frame, giving two independent
 * groups. AccessibleNews records whether accessibility updates are flowing at the moment each
 * signal fires. A keyPress handler can consume a key by setting it to zero.
 */
#include "platform/core/RuntimeError.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "support/AccessibleNews.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace forms;

// Three options on the window and two more in a frame: two groups.
struct OptionWindow {
    // widget and frame are declared before the options parented to them, so each parent exists
    // before its children are built. The moves keep the options apart, so a mouse click at x 5
    // lands only on b.
    OptionWindow()
        : a(new OptionButton(&widget, QStringLiteral("Level &1"))),
          b(new OptionButton(&widget, QStringLiteral("Level &2"))),
          c(new OptionButton(&widget, QStringLiteral("Both"))),
          frame(new Frame(&widget, QStringLiteral("Side"))),
          front(new OptionButton(frame, QStringLiteral("Front"))),
          back(new OptionButton(frame, QStringLiteral("Back")))
    {
        b->move(0, 30);
        c->move(0, 60);
        frame->setGeometry(150, 0, 140, 100);
        front->move(10, 20);
        back->move(10, 50);
        widget.resize(300, 120);
    }
    QWidget widget;
    OptionButton* a;
    OptionButton* b;
    OptionButton* c;
    Frame* frame;
    OptionButton* front;
    OptionButton* back;
};

class ButtonsTest : public QObject {
    Q_OBJECT

private slots:
    void optionClickRunsOnceWhenSetByCode();
    void optionsExcludeEachOtherWithinTheirParent();
    void optionClearedByCodeRunsNothing();
    void optionSelectedByTheUser();
    void optionNewsTheWindowTellsItself_data();
    void optionNewsTheWindowTellsItself();
    void checkBoxValues_data();
    void checkBoxValues();
    void checkBoxUserClickToggles();
    void checkBoxRefusesOtherValues();
    void defaultAndCancelButtonsTakeEnterAndEscape();
    void focusedButtonTakesEnterAndTheDefaultStays_data();
    void focusedButtonTakesEnterAndTheDefaultStays();
    void hiddenDefaultButtonDoesNothing();
    void buttonKeyPressCanSwallow();
};

void ButtonsTest::optionClickRunsOnceWhenSetByCode()
{
    OptionWindow window;
    QSignalSpy clicks(window.b, &OptionButton::click);
    window.b->setValue(true);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(window.b->value());
    // Selecting an option that is already selected emits no second click.
    window.b->setValue(true); // already selected: no second click
    QCOMPARE(clicks.count(), 1);
}

void ButtonsTest::optionsExcludeEachOtherWithinTheirParent()
{
    OptionWindow window;
    QStringList steps;
    for (auto* option : {window.a, window.b, window.c, window.front, window.back})
        connect(option, &OptionButton::click, option, [&steps, option] { steps << option->caption(); });

    // Tracing the calls: a, then front, then c (which clears a), then back (which clears front).
    // Only the four newly selected options add a step; options cleared by exclusion add none.
    window.a->setValue(true);
    window.front->setValue(true);
    QVERIFY(window.a->value()); // the frame's group leaves the window's alone
    QVERIFY(window.front->value());

    window.c->setValue(true);
    QVERIFY(!window.a->value());
    QVERIFY(!window.b->value());
    QVERIFY(window.c->value());
    QVERIFY(window.front->value());

    window.back->setValue(true);
    QVERIFY(!window.front->value());
    QVERIFY(window.c->value());

    // Only the option that became selected ran its step.
    QCOMPARE(steps, QStringList({"Level &1", "Front", "Both", "Back"}));
}

void ButtonsTest::optionClearedByCodeRunsNothing()
{
    OptionWindow window;
    window.a->setValue(true);
    QSignalSpy clicks(window.a, &OptionButton::click);
    // Clearing from code leaves the group with nothing selected and emits no click.
    window.a->setValue(false);
    QVERIFY(!window.a->value());
    QVERIFY(!window.b->value() && !window.c->value()); // the group has no choice now
    QCOMPARE(clicks.count(), 0);

    window.b->setValue(true); // the group still excludes afterwards
    window.c->setValue(true);
    QVERIFY(!window.b->value());
}

void ButtonsTest::optionSelectedByTheUser()
{
    OptionWindow window;
    window.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.widget));
    window.a->setValue(true);
    QSignalSpy aClicks(window.a, &OptionButton::click);
    QSignalSpy bClicks(window.b, &OptionButton::click);
    bool aClearedFirst = false;
    // Records, at the moment b's click fires, whether a has already been cleared.
    connect(window.b, &OptionButton::click, window.b, [&] { aClearedFirst = !window.a->value(); });

    QTest::mouseClick(window.b, Qt::LeftButton, {}, QPoint(5, window.b->height() / 2));
    QVERIFY(window.b->value());
    QCOMPARE(bClicks.count(), 1);
    QVERIFY(aClearedFirst); // the step sees the group's new state
    QCOMPARE(aClicks.count(), 0);

    // b is already selected, so this second press changes nothing.
    QTest::mouseClick(window.b, Qt::LeftButton, {}, QPoint(5, window.b->height() / 2));
    QCOMPARE(bClicks.count(), 1); // selecting the selected option runs nothing
}

// A screen reader is told a choice's selection unless the window tells what
// it did: a pick the window judges at once (its step still runs, with the
// news flowing again for what it tells), or the focused choice cleared for
// the next question.
void ButtonsTest::optionNewsTheWindowTellsItself_data()
{
    QTest::addColumn<bool>("toldByWindow");
    QTest::addColumn<bool>("picked"); // else cleared by the window
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("heard");
    // Columns: toldByWindow, picked, focused, heard.
    QTest::newRow("a pick") << false << true << true << true;
    QTest::newRow("a pick the window tells") << true << true << true << false;
    QTest::newRow("the focused choice cleared") << false << false << true << false;
    QTest::newRow("a choice cleared away from the focus") << false << false << false << true;
}

void ButtonsTest::optionNewsTheWindowTellsItself()
{
    QFETCH(bool, toldByWindow);
    QFETCH(bool, picked);
    QFETCH(bool, focused);
    QFETCH(bool, heard);
    OptionWindow window;
    window.widget.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    window.b->setPickToldByWindow(toldByWindow);
    // For the cleared rows, b is selected first so that clearing it is a real change. This happens
    // before the news recorder and the connections exist, so it is not counted.
    if (!picked)
        window.b->setValue(true);
    (focused ? window.b : window.a)->setFocus();

    // Created after the setup, so it sees only the change under test.
    const testsupport::AccessibleNews news;
    QList<bool> toggles;
    QList<bool> steps;
    // Records, for each toggle of b, whether accessibility news was flowing at that moment.
    connect(window.b, &QAbstractButton::toggled, window.b, [&] { toggles << news.flowing(); });
    connect(window.b, &OptionButton::click, window.b, [&] { steps << news.flowing(); });
    if (picked)
        QTest::keyClick(window.b, Qt::Key_Space);
    else
        window.b->setValue(false);

    QCOMPARE(window.b->value(), picked);
    // Exactly one toggle, with news flowing only in the rows where it is heard.
    QCOMPARE(toggles, QList<bool>{heard});
    // Only a pick runs the step, and news flows during the step even when the toggle was muted.
    QCOMPARE(steps, picked ? QList<bool>{true} : QList<bool>{});
    // News flows again once the change is done.
    QVERIFY(news.flowing());
}

void ButtonsTest::checkBoxValues_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("clicks");
    // Values are 0 unchecked, 1 checked, 2 grayed. Each real change emits one click; setting the
    // same value emits none.
    QTest::newRow("check") << 0 << 1 << 1;
    QTest::newRow("uncheck") << 1 << 0 << 1;
    QTest::newRow("gray") << 0 << 2 << 1;
    QTest::newRow("gray to checked") << 2 << 1 << 1;
    QTest::newRow("same value") << 1 << 1 << 0;
}

void ButtonsTest::checkBoxValues()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, clicks);
    CheckBox box(nullptr, QStringLiteral("Answers"));
    // The start value is set before the spy exists, so only the change to the target value is
    // counted.
    box.setValue(from);
    QSignalSpy spy(&box, &CheckBox::click);
    box.setValue(to);
    QCOMPARE(box.value(), to);
    QCOMPARE(spy.count(), clicks); // code changes run the step like the user's
}

void ButtonsTest::checkBoxUserClickToggles()
{
    QWidget widget;
    auto* box = new CheckBox(&widget, QStringLiteral("Results"));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // From grayed, clicks go 1, 0, 1, and each click emits.
    box->setValue(CheckBox::Grayed);
    QSignalSpy clicks(box, &CheckBox::click);
    const QPoint inside(5, box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, inside);
    QCOMPARE(box->value(), 1);
    QTest::mouseClick(box, Qt::LeftButton, {}, inside);
    QCOMPARE(box->value(), 0);
    QTest::mouseClick(box, Qt::LeftButton, {}, inside);
    QCOMPARE(box->value(), 1); // a click never grays
    QCOMPARE(clicks.count(), 3);
}

void ButtonsTest::checkBoxRefusesOtherValues()
{
    CheckBox box;
    box.setValue(1);
    try {
        // 3 is outside 0 to 2, so setting it throws 380 and the value stays 1.
        box.setValue(3);
        QFAIL("value 3 was taken");
    } catch (const platform::RuntimeError& error) {
        QCOMPARE(error.number(), 380);
    }
    QCOMPARE(box.value(), 1);
}

void ButtonsTest::defaultAndCancelButtonsTakeEnterAndEscape()
{
    QWidget widget;
    auto* box = new TextBox(&widget);
    auto* ok = new CommandButton(&widget, QStringLiteral("&Create"));
    auto* cancel = new CommandButton(&widget, QStringLiteral("Cancel"));
    ok->move(0, 40);
    cancel->move(100, 40);
    ok->setDefault(true);
    cancel->setCancel(true);
    widget.show();
    widget.activateWindow();
    // The window must be active for Return and Escape to reach the default and cancel buttons.
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    QSignalSpy okClicks(ok, &CommandButton::click);
    QSignalSpy cancelClicks(cancel, &CommandButton::click);

    box->setFocus();
    // Keys go to the TextBox's inner editor. Return there presses the default button.
    QTest::keyClick(box->editor(), Qt::Key_Return);
    QCOMPARE(okClicks.count(), 1);
    QTest::keyClick(box->editor(), Qt::Key_Escape);
    QCOMPARE(cancelClicks.count(), 1);

    ok->setDefault(false);
    // With no default button left, Return presses nothing.
    QTest::keyClick(box->editor(), Qt::Key_Return);
    QCOMPARE(okClicks.count(), 1);
}

// Enter presses the button the focus is on, as Space does, and never the
// default button behind it; elsewhere in the window the default takes Enter
// as before. Enter with Ctrl or Alt is the window's, not the button's.
void ButtonsTest::focusedButtonTakesEnterAndTheDefaultStays_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focused"); // "save", "create" (the default) or "box"
    QTest::addColumn<int>("savePresses");
    QTest::addColumn<int>("createPresses");
    QTest::newRow("return on a button") << int(Qt::Key_Return) << 0 << "save" << 1 << 0;
    // The keypad Enter key comes with KeypadModifier, as a real keyboard sends it.
    QTest::newRow("keypad enter on a button") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "save" << 1 << 0;
    QTest::newRow("space on a button") << int(Qt::Key_Space) << 0 << "save" << 1 << 0;
    QTest::newRow("return on the default") << int(Qt::Key_Return) << 0 << "create" << 0 << 1;
    QTest::newRow("return in a box") << int(Qt::Key_Return) << 0 << "box" << 0 << 1;
    // Ctrl+Return on a focused button presses neither button.
    QTest::newRow("ctrl+return on a button") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "save" << 0 << 0;
}

void ButtonsTest::focusedButtonTakesEnterAndTheDefaultStays()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focused);
    QFETCH(int, savePresses);
    QFETCH(int, createPresses);
    QWidget widget;
    auto* box = new TextBox(&widget);
    auto* save = new CommandButton(&widget, QStringLiteral("&Save"));
    auto* create = new CommandButton(&widget, QStringLiteral("Create &Test"));
    save->move(0, 40);
    create->move(100, 40);
    create->setDefault(true);
    widget.show();
    widget.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    QSignalSpy saves(save, &CommandButton::click);
    QSignalSpy creates(create, &CommandButton::click);

    // Maps the row's name to a widget. "box" means the TextBox's editor.
    QWidget* target = focused == QLatin1String("save") ? static_cast<QWidget*>(save)
                      : focused == QLatin1String("create") ? static_cast<QWidget*>(create)
                                                            : box->editor();
    // A tab focus reason gives the same focus that keyboard navigation would.
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(saves.count(), savePresses);
    QCOMPARE(creates.count(), createPresses);

    // The default stays the default: from the box, Enter presses it.
    QVERIFY(create->isDefault());
    box->setFocus(Qt::TabFocusReason);
    // Whatever the row did, Return from the box still presses create once more.
    QTest::keyClick(box->editor(), Qt::Key_Return);
    QCOMPARE(saves.count(), savePresses);
    QCOMPARE(creates.count(), createPresses + 1);
}

void ButtonsTest::hiddenDefaultButtonDoesNothing()
{
    QWidget widget;
    auto* box = new TextBox(&widget);
    auto* ok = new CommandButton(&widget, QStringLiteral("OK"));
    ok->setDefault(true);
    // The button is hidden before the window is shown, so Return reaches no visible default.
    ok->setVisible(false);
    widget.show();
    widget.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    QSignalSpy clicks(ok, &CommandButton::click);
    box->setFocus();
    QTest::keyClick(box->editor(), Qt::Key_Return);
    QCOMPARE(clicks.count(), 0);
}

void ButtonsTest::buttonKeyPressCanSwallow()
{
    QWidget widget;
    auto* button = new CommandButton(&widget, QStringLiteral(">Next>"));
    widget.show();
    widget.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    QList<int> keys;
    // keyPress passes the key by reference, so a handler can change it. Setting it to 0 consumes
    // it.
    connect(button, &CommandButton::keyPress, button, [&](int& keyAscii) {
        keys << keyAscii;
        keyAscii = 0; // the step took the key
    });
    QSignalSpy clicks(button, &CommandButton::click);
    button->setFocus();
    // With no Shift, the B key arrives as lowercase 'b'.
    QTest::keyClick(button, Qt::Key_B);
    QTest::keyClick(button, Qt::Key_Space); // swallowed: no press
    QCOMPARE(keys, QList<int>({'b', ' '}));
    // The handler consumed the Space key, so the button was not pressed.
    QCOMPARE(clicks.count(), 0);
}

QTEST_MAIN(ButtonsTest)
#include "tst_buttons.moc"
