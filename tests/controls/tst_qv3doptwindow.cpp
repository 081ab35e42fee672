// Option buttons on a form: the mouse, the keys and the focus, the groups
// they keep exclusive among themselves, their mnemonics, and what assistive
// technology is told of them.
#include "controls/dateinput/QvindatClasses.h"
#include "controls/optionbutton/Qv3doptClasses.h"
#include "platform/com/Registration.h"
#include "support/ControlForm.h"
#include "support/TestContainer.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QTest>

using namespace com;
using testsupport::ControlForm;
using testsupport::TestContainer;

namespace {

namespace ev = qv3dopt::event;

// A control of another class that has a Group and a Value of its own.
class ForeignControl final : public Object<Dispatch, OleObject> {
public:
    // Read and written through invoke as dispatch id 1; starting at 0 puts the control in the same
    // Group as option buttons 0 to 2 until a test changes it.
    std::int16_t group = 0;
    // Dispatch id 2, and also any id other than 1. It starts at 1 so a test can see a button clear
    // it to 0.
    std::int16_t value = 1;
    // Handed out by clientSite, which fails while this is null; the test sets it only after
    // addObject has given the control an index.
    ControlSite* site = nullptr;

    // Answers only the two names "Group" (1) and "Value" (2). Any other name yields kDispIdUnknown
    // with kUnknownName.
    Result idOfName(const QString& name, DispId* id) override
    {
        *id = name == QLatin1String("Group") ? 1 : name == QLatin1String("Value") ? 2 : kDispIdUnknown;
        return *id == kDispIdUnknown ? kUnknownName : kOk;
    }
    // A Put converts args[0] to a 16-bit integer straight into the chosen member and returns that
    // conversion's result. Any other kind returns the member's current value.
    Result invoke(DispId id, InvokeKind kind, std::span<Variant> args, Variant* result, ErrorInfo*) override
    {
        std::int16_t& member = id == 1 ? group : value;
        if (kind == InvokeKind::Put)
            return args[0].toI2(&member);
        *result = Variant::i2(member);
        return kOk;
    }
    // Adds a reference before handing the site out, since a COM out-pointer belongs to the caller.
    Result clientSite(ControlSite** out) override
    {
        *out = site;
        if (site)
            site->addRef();
        return site ? kOk : kFailed;
    }
    Result userType(QString* out) override
    {
        *out = QStringLiteral("Foreign Control");
        return kOk;
    }
    // The control has no widget, so a caller asking for its window is refused.
    Result getWindow(QWidget**) override { return kFailed; }
};

} // namespace

// Each test builds a fresh form through makeForm. init runs before each test and registers both
// libraries, and cleanup runs after it. Controls are read and written only through their Value,
// Group, Caption, TabStop and Enabled properties. A Value of -1 means selected and 0 means clear;
// writing 1 reads back as -1.
class tst_Qv3dOptWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buttonsOfOneGroupClearEachOther();
    void aControlOfAnotherClassInTheGroupIsCleared();
    void aPlainContainerStillKeepsTheGroup();
    void aButtonAloneSelectsItself();
    void aMouseClickFiresOneClick();
    void spaceSelectsWithoutAClick();
    void tabReachesTheCheckedButton();
    void arrowsMoveWithinTheGroupAndWrap_data();
    void arrowsMoveWithinTheGroupAndWrap();
    void aKeyDownHandlerCannotStopTheMove();
    void keyEventsReportThePcKeyCodes_data();
    void keyEventsReportThePcKeyCodes();
    void activatingTheFormFocusesTheCheckedButton();
    void focusMovingToAnotherHostedControlKeepsTheChoice();
    void mnemonics_data();
    void mnemonics();
    void aNewCaptionReplacesTheMnemonic();
    void assistiveTechnologySeesARadioButton_data();
    void assistiveTechnologySeesARadioButton();

private:
    // Buttons 0 to 2 are group 0, button 3 group 1; an edit box before and
    // one after them.
    void makeForm(ControlForm::Offers offers = ControlForm::Offers::Controls);
    // The status of getProperty is ignored, so a failed read returns an empty Variant, which
    // compares unequal to any typed value.
    Variant get(int index, const char* name);
    // QCOMPARE in a void helper only returns from the helper, so the calling test goes on after a
    // failed put.
    void put(int index, const char* name, const Variant& value);
    // Counts the Click events recorded for the control at this index since the last clearEvents.
    int clicks(int index) const { return form_->count(index, ev::Click); }

    // The loader the form is built from comes from here, so this must outlive form_.
    std::unique_ptr<TestContainer> container_;
    std::unique_ptr<ControlForm> form_;
    QLineEdit* before_ = nullptr;
    QLineEdit* after_ = nullptr;
};

void tst_Qv3dOptWindow::init()
{
    // A new container per test, so no registration or loaded library carries over from an earlier
    // test.
    container_ = std::make_unique<TestContainer>();
    // The option button library and the date input library; only
    // focusMovingToAnotherHostedControlKeepsTheChoice places a date input.
    // assistiveTechnologySeesARadioButton calls init again after unloading.
    QCOMPARE(registerLibrary(QStringLiteral(DRILLBOOK_QV3DOPT)), kOk);
    QCOMPARE(registerLibrary(QStringLiteral(DRILLBOOK_QVINDAT)), kOk);
}

void tst_Qv3dOptWindow::cleanup()
{
    // The form goes first because it was made from the container's loader.
    form_.reset();
    container_.reset();
}

void tst_Qv3dOptWindow::makeForm(ControlForm::Offers offers)
{
    // offers decides what the form offers its controls. The tests use Controls, Objects and
    // Nothing to see how grouping behaves under each.
    form_ = std::make_unique<ControlForm>(container_->loader(), offers);
    before_ = new QLineEdit;
    // Added before the buttons, so Tab from here enters the group.
    form_->addPlain(before_, QRect(10, 10, 100, 20));
    // Each caption marks a mnemonic with &, giving Alt+1, Alt+2, Alt+B and Alt+T.
    const char* captions[] = {"Show Question Bank &1", "Show Question Bank &2", "Show All Question &Banks",
                              "Custom &Title"};
    for (int i = 0; i < 4; ++i) {
        // Plain widgets take no index, so although before_ was added first, the buttons get 0 to 3
        // in the order they are added.
        const int index = form_->add(qv3dopt::controlClass, qv3dopt::eventsInterface, QRect(10, 40 + 30 * i, 200, 24),
                                     QStringLiteral("opt%1").arg(i));
        QCOMPARE(index, i);
        put(i, "Caption", Variant::string(QString::fromLatin1(captions[i])));
    }
    // Button 3 is left alone in group 1; the arrow-key tests use this to check a group of one.
    put(3, "Group", Variant::i2(1));
    after_ = new QLineEdit;
    form_->addPlain(after_, QRect(10, 170, 100, 20));
    // The window must really be active for focus, key clicks and mnemonics to reach the buttons.
    QVERIFY(form_->showActive());
    // The Caption and Group puts above may have fired events; clearing them makes every count in a
    // test start at zero.
    form_->clearEvents();
}

Variant tst_Qv3dOptWindow::get(int index, const char* name)
{
    Variant value;
    getProperty(form_->extended(index), QString::fromLatin1(name), &value);
    return value;
}

void tst_Qv3dOptWindow::put(int index, const char* name, const Variant& value)
{
    QCOMPARE(putProperty(form_->extended(index), QString::fromLatin1(name), value), kOk);
}

void tst_Qv3dOptWindow::buttonsOfOneGroupClearEachOther()
{
    makeForm();
    // When a button's Click arrives, the rest of its group is already clear.
    std::vector<int> selectedAtClick;
    // Runs inside the Click that each selection fires, so the Values it reads are those the
    // control holds at that moment.
    form_->onEvent = [&](int control, DispId id, std::span<Variant>) {
        if (id != ev::Click)
            return;
        int selected = 0;
        for (int i = 0; i < 3; ++i)
            selected += get(i, "Value") != Variant::i2(0);
        QCOMPARE(get(control, "Value"), Variant::i2(-1));
        selectedAtClick.push_back(selected);
    };
    // Trace: selecting button 3 (group 1) clicks it while none of buttons 0 to 2 is set, pushing
    // 0. Selecting button 0 then pushes 1 (itself). Writing -1 to button 1 clears button 0 before
    // button 1's Click, pushing 1 again.
    put(3, "Value", Variant::i2(1));
    put(0, "Value", Variant::i2(1));
    QCOMPARE(get(0, "Value"), Variant::i2(-1));
    QCOMPARE(get(3, "Value"), Variant::i2(-1)); // another group
    put(1, "Value", Variant::i2(-1));

    // Only the selected button of each group keeps TabStop true, so Tab visits one button per
    // group.
    const int values[] = {0, -1, 0, -1};
    const bool tabStops[] = {false, true, false, true};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(get(i, "Value"), Variant::i2(std::int16_t(values[i])));
        QCOMPARE(get(i, "TabStop"), Variant::boolean(tabStops[i]));
    }
    // Each selection by Value fired its button's Click once, after the
    // others were cleared.
    QCOMPARE(clicks(0), 1);
    QCOMPARE(clicks(1), 1);
    QCOMPARE(clicks(2), 0);
    QCOMPARE(selectedAtClick, (std::vector<int>{0, 1, 1}));
}

// The button clears a control of any class that answers Group and Value, as long as its Group
// matches.
void tst_Qv3dOptWindow::aControlOfAnotherClassInTheGroupIsCleared()
{
    makeForm();
    auto foreign = com::make<ForeignControl>();
    const int index = form_->addObject(Ptr<Dispatch>(foreign.get()), QStringLiteral("foreign"));
    foreign->site = form_->site(index);
    put(0, "Value", Variant::i2(1));
    QCOMPARE(foreign->value, std::int16_t(0));

    // Re-armed with Value 1 but Group 5, so selecting button 1 in group 0 must leave it alone.
    foreign->value = 1;
    foreign->group = 5;
    put(1, "Value", Variant::i2(1));
    QCOMPARE(foreign->value, std::int16_t(1));
    // The raw site pointer is dropped before cleanup destroys the form.
    foreign->site = nullptr;
}

// With only Objects offered, selecting button 2 still clears button 0 and takes its TabStop away.
void tst_Qv3dOptWindow::aPlainContainerStillKeepsTheGroup()
{
    makeForm(ControlForm::Offers::Objects);
    put(0, "Value", Variant::i2(1));
    put(2, "Value", Variant::i2(1));
    QCOMPARE(get(0, "Value"), Variant::i2(0));
    QCOMPARE(get(2, "Value"), Variant::i2(-1));
    QCOMPARE(get(0, "TabStop"), Variant::boolean(false));
}

// With Nothing offered there is no group, so each button selects itself and both stay at -1 while
// the Click still fires.
void tst_Qv3dOptWindow::aButtonAloneSelectsItself()
{
    makeForm(ControlForm::Offers::Nothing);
    put(0, "Value", Variant::i2(1));
    put(1, "Value", Variant::i2(1));
    QCOMPARE(get(0, "Value"), Variant::i2(-1));
    QCOMPARE(get(1, "Value"), Variant::i2(-1));
    QCOMPARE(clicks(1), 1);
}

void tst_Qv3dOptWindow::aMouseClickFiresOneClick()
{
    makeForm();
    before_->setFocus();
    // (30, 12) lies inside the 200 by 24 button. The click must move focus from before_ to the
    // button as well as select it.
    QTest::mouseClick(form_->window(1), Qt::LeftButton, {}, QPoint(30, 12));
    QCOMPARE(form_->window(1), QApplication::focusWidget());
    QCOMPARE(get(1, "Value"), Variant::i2(-1));
    QCOMPARE(clicks(1), 1);
    QCOMPARE(form_->count(1, ev::MouseDown), 1);
    QCOMPARE(form_->count(1, ev::MouseUp), 1);

    // Again on the selected button, and then on another one.
    QTest::mouseClick(form_->window(1), Qt::LeftButton, {}, QPoint(30, 12));
    QCOMPARE(clicks(1), 2);
    QTest::mouseClick(form_->window(2), Qt::LeftButton, {}, QPoint(30, 12));
    QCOMPARE(clicks(2), 1);
    QCOMPARE(clicks(1), 2);
    QCOMPARE(get(1, "Value"), Variant::i2(0));
    QCOMPARE(get(2, "Value"), Variant::i2(-1));

    // Released outside the button: no click.
    QTest::mousePress(form_->window(0), Qt::LeftButton, {}, QPoint(30, 12));
    // The release falls outside button 0's bounds, so the press alone neither selects it nor fires
    // Click.
    QTest::mouseRelease(form_->window(0), Qt::LeftButton, {}, QPoint(500, 300));
    QCOMPARE(clicks(0), 0);
}

void tst_Qv3dOptWindow::spaceSelectsWithoutAClick()
{
    makeForm();
    // Focus is given before button 1 is selected, to show that selecting by Value does not steal
    // focus.
    form_->window(0)->setFocus(Qt::OtherFocusReason);
    put(1, "Value", Variant::i2(1));
    QCOMPARE(QApplication::focusWidget(), form_->window(0));
    QCOMPARE(get(0, "Value"), Variant::i2(0));
    form_->clearEvents();

    QTest::keyClick(form_->window(0), Qt::Key_Space);
    QCOMPARE(get(0, "Value"), Variant::i2(-1));
    QCOMPARE(get(1, "Value"), Variant::i2(0));
    QCOMPARE(clicks(0), 0);
    QCOMPARE(form_->count(0, ev::KeyDown), 1);
    QCOMPARE(form_->count(0, ev::KeyUp), 1);
    // Events were cleared just before the key, so the front event is the KeyDown, whose first
    // argument carries the space's key code.
    QCOMPARE(form_->events().front().args.at(0), Variant::i2(0x20));
}

void tst_Qv3dOptWindow::tabReachesTheCheckedButton()
{
    makeForm();
    put(1, "Value", Variant::i2(1));
    before_->setFocus();
    form_->clearEvents();

    // Tab from outside lands on the checked button 1, skipping button 0 whose TabStop is false.
    // Arriving there selects it and fires Click.
    QTest::keyClick(before_, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->window(1));
    // Tabbing in from inside the form selects and clicks.
    QCOMPARE(clicks(1), 1);
    QCOMPARE(get(1, "Value"), Variant::i2(-1));

    // Buttons 0 and 2 are not tab stops, so the next Tab goes to group 1's only button. Selecting
    // it leaves button 1 set, since that is another group.
    QTest::keyClick(form_->window(1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->window(3));
    QCOMPARE(get(3, "Value"), Variant::i2(-1));
    QCOMPARE(get(1, "Value"), Variant::i2(-1));
}

void tst_Qv3dOptWindow::arrowsMoveWithinTheGroupAndWrap_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    QTest::newRow("right") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("down") << 1 << int(Qt::Key_Down) << 2;
    QTest::newRow("left") << 2 << int(Qt::Key_Left) << 1;
    QTest::newRow("up") << 1 << int(Qt::Key_Up) << 0;
    QTest::newRow("right past the last wraps") << 2 << int(Qt::Key_Right) << 0;
    QTest::newRow("left past the first wraps") << 0 << int(Qt::Key_Left) << 2;
    QTest::newRow("alone in its group") << 3 << int(Qt::Key_Right) << 3;
}

void tst_Qv3dOptWindow::arrowsMoveWithinTheGroupAndWrap()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    makeForm();
    // The start button is selected and focused first, so it holds the group's TabStop before the
    // key.
    put(from, "Value", Variant::i2(1));
    form_->window(from)->setFocus(Qt::OtherFocusReason);
    form_->clearEvents();

    QTest::keyClick(form_->window(from), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), form_->window(to));
    QCOMPARE(get(to, "Value"), Variant::i2(-1));
    // When focus stays on the same button, no Click or clearing is expected, so only its KeyDown
    // is checked.
    if (to != from) {
        QCOMPARE(get(from, "Value"), Variant::i2(0));
        QCOMPARE(clicks(to), 1);
    }
    QCOMPARE(form_->count(from, ev::KeyDown), 1);
}

void tst_Qv3dOptWindow::aKeyDownHandlerCannotStopTheMove()
{
    makeForm();
    form_->window(0)->setFocus(Qt::OtherFocusReason);
    // The handler writes 0 over the key code argument; the move to button 1 must happen anyway.
    form_->onEvent = [](int, DispId id, std::span<Variant> args) {
        if (id == ev::KeyDown)
            args[0] = Variant::i2(0);
    };
    QTest::keyClick(form_->window(0), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), form_->window(1));
}

void tst_Qv3dOptWindow::keyEventsReportThePcKeyCodes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<quint32>("keysym");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("shift");

    // The keys as the X server delivers them, its key symbol beside Qt's key.
    QTest::newRow("Home") << int(Qt::Key_Home) << 0xFF50u << 0 << 0x24 << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 0xFF57u << 0 << 0x23 << 0;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << 0xFF63u << 0 << 0x2D << 0;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0xFFFFu << 0 << 0x2E << 0;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 0xFF56u << 0 << 0x22 << 0;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0xFFBEu << 0 << 0x70 << 0;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0xFF08u << 0 << 0x08 << 0;
    QTest::newRow("keypad 5") << int(Qt::Key_5) << 0xFFB5u << int(Qt::KeypadModifier) << 0x65 << 0;
    QTest::newRow("comma") << int(Qt::Key_Comma) << 0x2Cu << 0 << 0xBC << 0;
    QTest::newRow("Ctrl+Shift+A") << int(Qt::Key_A) << 0x41u << int(Qt::ControlModifier | Qt::ShiftModifier) << 0x41
                                  << 3;
}

void tst_Qv3dOptWindow::keyEventsReportThePcKeyCodes()
{
    QFETCH(int, key);
    QFETCH(quint32, keysym);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QFETCH(int, shift);
    makeForm();
    QWidget* button = form_->window(0);
    button->setFocus(Qt::OtherFocusReason);
    form_->clearEvents();
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // Arguments are the key, the modifiers, a scan code of 0, the keysym as the native virtual
    // key, and native modifiers of 0.
    QKeyEvent press(QEvent::KeyPress, key, mods, 0, keysym, 0);
    QKeyEvent release(QEvent::KeyRelease, key, mods, 0, keysym, 0);
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
    QList<Variant> down, up;
    // If several KeyDown or KeyUp events arrive, the last of each kind is the one compared.
    for (const ControlForm::Event& event : form_->events()) {
        if (event.id == ev::KeyDown)
            down = QList<Variant>(event.args.begin(), event.args.end());
        else if (event.id == ev::KeyUp)
            up = QList<Variant>(event.args.begin(), event.args.end());
    }
    const QList<Variant> expected{Variant::i2(std::int16_t(code)), Variant::i2(std::int16_t(shift))};
    QCOMPARE(down, expected);
    QCOMPARE(up, expected);
}

void tst_Qv3dOptWindow::activatingTheFormFocusesTheCheckedButton()
{
    makeForm();
    form_->window(0)->setFocus(Qt::OtherFocusReason);
    // Focus stays on button 0 while button 2 becomes the selected one.
    put(2, "Value", Variant::i2(1));
    QCOMPARE(QApplication::focusWidget(), form_->window(0));

    QWidget elsewhere;
    elsewhere.setWindowTitle(QStringLiteral("Another window"));
    elsewhere.show();
    elsewhere.activateWindow();
    // Waits until the other window really holds activation, so that showActive below reactivates
    // the form.
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    form_->clearEvents();

    QVERIFY(form_->showActive());
    // Reactivation puts focus on the checked button 2, not on button 0 which had focus before.
    // Button 0 is neither selected nor clicked.
    QCOMPARE(QApplication::focusWidget(), form_->window(2));
    QCOMPARE(get(0, "Value"), Variant::i2(0));
    QCOMPARE(get(2, "Value"), Variant::i2(-1));
    QCOMPARE(clicks(0), 0);
}

void tst_Qv3dOptWindow::focusMovingToAnotherHostedControlKeepsTheChoice()
{
    makeForm();
    // The date input is added after the buttons. Its index is only checked to be valid.
    const int date = form_->add(qvindat::controlClass, qvindat::eventsInterface, QRect(220, 40, 90, 24),
                                QStringLiteral("date"));
    QVERIFY(date >= 0);
    QTest::mouseClick(form_->window(1), Qt::LeftButton, {}, QPoint(30, 12));
    QCOMPARE(get(1, "Value"), Variant::i2(-1));

    QTest::mouseClick(form_->window(date), Qt::LeftButton, {}, QPoint(40, 12));
    QCOMPARE(QApplication::focusWidget(), form_->window(date));
    QCOMPARE(get(1, "Value"), Variant::i2(-1));
    // Focus leaving for another hosted control keeps both button 1's Value and its place as the
    // group's tab stop.
    QCOMPARE(get(1, "TabStop"), Variant::boolean(true));

    // And the group is still reached by Tab.
    before_->setFocus();
    QTest::keyClick(before_, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->window(1));

    // An ordinary widget of the form leaves it selected too.
    after_->setFocus();
    QCOMPARE(get(1, "Value"), Variant::i2(-1));
}

void tst_Qv3dOptWindow::mnemonics_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("accelerator");
    QTest::addColumn<int>("key");

    // "&&" is a literal ampersand, not a mnemonic. The last single & decides the key, and a
    // trailing & gives none. An empty accelerator means Alt plus the key must do nothing.
    QTest::newRow("letter") << "Show &lead 1 && more" << "Alt+L" << int(Qt::Key_L);
    QTest::newRow("the last one wins") << "&One or &zero" << "Alt+Z" << int(Qt::Key_Z);
    QTest::newRow("only doubled") << "Fire && Rescue" << "" << int(Qt::Key_F);
    QTest::newRow("a digit") << "Bank &3" << "Alt+3" << int(Qt::Key_3);
    QTest::newRow("at the end") << "Nothing after &" << "" << int(Qt::Key_N);
}

void tst_Qv3dOptWindow::mnemonics()
{
    QFETCH(QString, caption);
    QFETCH(QString, accelerator);
    QFETCH(int, key);
    makeForm();
    put(2, "Caption", Variant::string(caption));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form_->window(2));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Accelerator), accelerator);

    before_->setFocus();
    form_->clearEvents();
    // Sent to before_, so the mnemonic works from anywhere in the form, not only from the button.
    QTest::keyClick(before_, Qt::Key(key), Qt::AltModifier);
    QCOMPARE(clicks(2), accelerator.isEmpty() ? 0 : 1);
    QCOMPARE(get(2, "Value"), Variant::i2(accelerator.isEmpty() ? 0 : -1));
    if (!accelerator.isEmpty()) {
        // Clearing the Value first lets the second press with Shift select the button again and
        // fire a second Click.
        put(2, "Value", Variant::i2(0));
        QTest::keyClick(before_, Qt::Key(key), Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(clicks(2), 2);
    }
}

void tst_Qv3dOptWindow::aNewCaptionReplacesTheMnemonic()
{
    makeForm();
    for (const char* caption : {"&Xray", "&Yankee", "&Zulu"})
        put(0, "Caption", Variant::string(QString::fromLatin1(caption)));
    // The shortcuts of earlier captions are gone, not piled up.
    QCOMPARE(form_->window(0)->findChildren<QShortcut*>().size(), 2);
    before_->setFocus();
    // Alt+X belonged to the first caption and now fires nothing. Alt+Z, from the last caption,
    // clicks.
    QTest::keyClick(before_, Qt::Key_X, Qt::AltModifier);
    QCOMPARE(clicks(0), 0);
    QTest::keyClick(before_, Qt::Key_Z, Qt::AltModifier);
    QCOMPARE(clicks(0), 1);

    // A disabled button does not answer its mnemonic.
    put(0, "Value", Variant::i2(0));
    put(0, "Enabled", Variant::boolean(false));
    QTest::keyClick(before_, Qt::Key_Z, Qt::AltModifier);
    QCOMPARE(clicks(0), 1);
}

// Q_DECLARE_METATYPE lets Before be used as a QTest data column.
enum class Before { Nothing, FormClosed, LibraryUnloaded };
Q_DECLARE_METATYPE(Before)

void tst_Qv3dOptWindow::assistiveTechnologySeesARadioButton_data()
{
    QTest::addColumn<Before>("before");
    QTest::newRow("first form") << Before::Nothing;
    // The library stays loaded while its last window goes and the next comes.
    QTest::newRow("after a form was closed") << Before::FormClosed;
    QTest::newRow("after the library was unloaded") << Before::LibraryUnloaded;
}

void tst_Qv3dOptWindow::assistiveTechnologySeesARadioButton()
{
    QFETCH(Before, before);
    if (before != Before::Nothing) {
        makeForm();
        QCOMPARE(QAccessible::queryAccessibleInterface(form_->window(1))->role(), QAccessible::RadioButton);
        form_.reset();
    }
    if (before == Before::LibraryUnloaded) {
        // Only the form that was just reset used the library, so exactly one library is freed.
        // init then gives a fresh container and registers both libraries again.
        QCOMPARE(container_->loader().freeUnusedLibraries(), 1);
        container_.reset();
        init();
    }
    makeForm();
    put(1, "Caption", Variant::string(QStringLiteral("Show &Lead 1 && more")));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form_->window(1));
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::RadioButton);
    // The accessible name is the caption with the mnemonic & removed and "&&" turned into one
    // ampersand.
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Show Lead 1 & more"));
    // A name the window gives the control comes first; the caption drawn stays.
    form_->window(1)->setAccessibleName(QStringLiteral("Shows the lead"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Shows the lead"));
    form_->window(1)->setAccessibleName(QString());
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Show Lead 1 & more"));
    QVERIFY(accessible->state().checkable);
    QVERIFY(!accessible->state().checked);

    put(1, "Value", Variant::i2(1));
    QVERIFY(accessible->state().checked);
    // Selecting button 0 clears button 1, and the accessible checked state follows.
    put(0, "Value", Variant::i2(1));
    QVERIFY(!accessible->state().checked);

    // Pressing it through assistive technology clicks it.
    form_->clearEvents();
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions);
    // The press action's key binding is the caption's mnemonic. Doing the action selects button 1,
    // clears button 0 and fires one Click.
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"Alt+L"});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(accessible->state().checked);
    QCOMPARE(get(0, "Value"), Variant::i2(0));
    QCOMPARE(clicks(1), 1);
}

QTEST_MAIN(tst_Qv3dOptWindow)
#include "tst_qv3doptwindow.moc"
