/*
 * Tests the Toolbar, StatusBar and Slider forms. BarsWindow builds one toolbar and one status bar
 * in a fixed order, so tests can look entries up either by key or by one-based index. Lookups that
 * fail are checked through errorNumberOf, which turns a thrown platform::RuntimeError into its
 * number. QSignalSpy checks that button presses, panel clicks and slider moves emit their signals
 * only when something really happens. A panel label's accessible interface is checked to follow
 * the panel's text.
 */
#include "platform/core/RuntimeError.h"
#include "platform/forms/Slider.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/Toolbar.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>

using namespace forms;

namespace {
// Returns the number of the platform::RuntimeError that the statement throws, or 0 if it finishes
// normally. A statement that does not throw therefore never matches a nonzero expected number.
// Exceptions of any other type pass out to the test framework.
int errorNumberOf(const std::function<void()>& statement)
{
    try {
        statement();
    } catch (const platform::RuntimeError& error) {
        return error.number();
    }
    return 0;
}
} // namespace

// A toolbar and status bar laid out like the question window's.
struct BarsWindow {
    // The window member is declared before both pointers, so it is already built when it is passed
    // as their parent. The window owns and deletes both bars. The order of adds fixes the indices:
    // New 1, separator 2, Unlock 3, Lock 4, hidden separator 5, Bold 6, the three align buttons 7
    // to 9, Check 10. The panels are Chapter 1, unnamed 2, Watch 3, Time 4, State 5.
    BarsWindow() : tbToolBar(new Toolbar(&window)), Status(new StatusBar(&window))
    {
        window.addToolBar(tbToolBar);
        window.setStatusBar(Status);
        tbToolBar->addButton(QStringLiteral("New"), QStringLiteral("New Test - Clears Score Box"), 1);
        tbToolBar->addSeparator();
        // Unlock starts hidden, so only one button of the Unlock/Lock pair shows at a time.
        tbToolBar->addButton(QStringLiteral("Unlock"), QStringLiteral("Lock Questions"), 13)->setVisible(false);
        tbToolBar->addButton(QStringLiteral("Lock"), QStringLiteral("Unlock Questions"), 14);
        tbToolBar->addSeparator()->setVisible(false);
        tbToolBar->addButton(QStringLiteral("Bold"), QStringLiteral("Bold"), 17);
        tbToolBar->addButton(QStringLiteral("Align Left"), QStringLiteral("Align Left"), 20, ToolButton::ButtonGroup);
        tbToolBar->addButton(QStringLiteral("Center"), QStringLiteral("Center"), 21, ToolButton::ButtonGroup);
        tbToolBar->addButton(QStringLiteral("Align Right"), QStringLiteral("Align Right"), 22, ToolButton::ButtonGroup);
        tbToolBar->addButton(QStringLiteral("Check"), QStringLiteral("Check"), 0, ToolButton::Check);

        // The arguments are key, text and tool tip. The unnamed panel below gets text but no key,
        // which panel lookups rely on.
        Status->addPanel(QStringLiteral("Chapter"), {}, QStringLiteral("Chapter Title"));
        Status->addPanel({}, QStringLiteral("Brisolt Software"));
        Status->addPanel(QStringLiteral("Watch"), {}, QStringLiteral("Stop Watch"));
        Status->addPanel(QStringLiteral("Time"), {}, QStringLiteral("Current System Time"));
        Status->addPanel(QStringLiteral("State"), {}, QStringLiteral("Use Answer Button"));
    }
    QMainWindow window;
    Toolbar* tbToolBar;
    StatusBar* Status;
};

class BarsTest : public QObject {
    Q_OBJECT

private slots:
    void buttonsByKeyAndIndex();
    void missingButtonsThrow_data();
    void missingButtonsThrow();
    void pressingRunsButtonClickWithTheKey();
    void hiddenOrDisabledButtonsCannotBePressed();
    void pressedStateByStyle();
    void buttonImagesComeFromTheImageList();
    void panelsByKeyAndIndex();
    void missingPanelsThrow();
    void clickOnAPanelGivesItsIndex();
    void panelTextReachesAssistiveTools_data();
    void panelTextReachesAssistiveTools();
    void sliderRangeAndChange();
};

void BarsTest::buttonsByKeyAndIndex()
{
    BarsWindow w;
    // The count includes both separators, whether visible or hidden.
    QCOMPARE(w.tbToolBar->buttonCount(), 10);
    ToolButton* lock = w.tbToolBar->button(QStringLiteral("Lock"));
    QCOMPARE(lock->toolTipText(), QStringLiteral("Unlock Questions"));
    // Indices start at 1: Lock is the fourth entry added.
    QCOMPARE(lock->index(), 4);
    QCOMPARE(w.tbToolBar->button(4), lock);
    QCOMPARE(w.tbToolBar->button(QStringLiteral("lock")), lock); // lookups ignore case
    QCOMPARE(lock->key(), QStringLiteral("Lock"));                // the key keeps it
    QVERIFY(!w.tbToolBar->button(QStringLiteral("Unlock"))->visible());
    QCOMPARE(w.tbToolBar->button(2)->style(), ToolButton::Separator);
    QVERIFY(!w.tbToolBar->button(5)->visible());
    // Hiding an entry also hides the QAction that the toolbar actually displays.
    QVERIFY(!w.tbToolBar->button(5)->action()->isVisible());

    // The lock pair swaps as the lock steps do.
    lock->setVisible(false);
    w.tbToolBar->button(QStringLiteral("Unlock"))->setVisible(true);
    QVERIFY(!lock->action()->isVisible());
    QVERIFY(w.tbToolBar->button(3)->action()->isVisible());
}

void BarsTest::missingButtonsThrow_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("number");
    // An unknown key gives 35601. Index 0 (below the first entry) and 11 (one past the ten
    // entries) both give 35600.
    QTest::newRow("unknown key") << "Paste" << 0 << 35601;
    QTest::newRow("index 0") << QString() << 0 << 35600;
    QTest::newRow("past the end") << QString() << 11 << 35600;
}

void BarsTest::missingButtonsThrow()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(int, number);
    BarsWindow w;
    // An empty key in the data row selects the lookup by index instead of by key.
    QCOMPARE(errorNumberOf([&] { key.isEmpty() ? w.tbToolBar->button(index) : w.tbToolBar->button(key); }),
             number);
    // "NEW" collides with the existing key "New" because keys compare without case, so adding it
    // throws 35602.
    QCOMPARE(errorNumberOf([&] { w.tbToolBar->addButton(QStringLiteral("NEW")); }), 35602);
}

void BarsTest::pressingRunsButtonClickWithTheKey()
{
    BarsWindow w;
    w.window.show();
    // widgetForAction only finds a widget once the toolbar is laid out, so the window must be
    // exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QSignalSpy clicks(w.tbToolBar, &Toolbar::buttonClick);
    QWidget* newButton = w.tbToolBar->widgetForAction(w.tbToolBar->button(QStringLiteral("New"))->action());
    QVERIFY(newButton);
    QTest::mouseClick(newButton, Qt::LeftButton);
    // Clicking from code emits the same buttonClick as a mouse press, with the button's key as its
    // first argument.
    w.tbToolBar->button(QStringLiteral("Lock"))->click();
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(clicks.at(0).at(0).toString(), QStringLiteral("New"));
    QCOMPARE(clicks.at(1).at(0).toString(), QStringLiteral("Lock"));
}

void BarsTest::hiddenOrDisabledButtonsCannotBePressed()
{
    BarsWindow w;
    QSignalSpy clicks(w.tbToolBar, &Toolbar::buttonClick);
    ToolButton* bold = w.tbToolBar->button(QStringLiteral("Bold"));
    bold->setEnabled(false);
    bold->click();
    w.tbToolBar->button(QStringLiteral("Unlock"))->click();
    // Neither the disabled Bold nor the hidden Unlock emitted anything.
    QCOMPARE(clicks.count(), 0);

    bold->setVisible(false);
    QVERIFY(!bold->enabled());
    // Visibility and enabled state are kept separately.
    bold->setVisible(true); // showing it again does not enable it
    QVERIFY(!bold->action()->isEnabled());
}

void BarsTest::pressedStateByStyle()
{
    BarsWindow w;
    // A plain button shows the state the window gives it; pressing keeps it.
    ToolButton* bold = w.tbToolBar->button(QStringLiteral("Bold"));
    bold->setValue(1);
    QVERIFY(bold->action()->isChecked());
    // A plain button keeps the value set from code; a press emits a click but does not change the
    // value.
    bold->click();
    QCOMPARE(bold->value(), 1);
    bold->setValue(0);
    bold->click();
    QCOMPARE(bold->value(), 0);
    QVERIFY(!bold->action()->isChecked());

    // A check button toggles.
    ToolButton* check = w.tbToolBar->button(QStringLiteral("Check"));
    check->click();
    QCOMPARE(check->value(), 1);
    check->click();
    QCOMPARE(check->value(), 0);

    // A group button goes down and releases the others, by press or by code.
    ToolButton* left = w.tbToolBar->button(QStringLiteral("Align Left"));
    ToolButton* center = w.tbToolBar->button(QStringLiteral("Center"));
    ToolButton* right = w.tbToolBar->button(QStringLiteral("Align Right"));
    // Left is pressed, then Center releases it. Pressing Center again keeps it down, and setting
    // Right from code releases Center.
    left->click();
    center->click();
    QCOMPARE(left->value(), 0);
    QCOMPARE(center->value(), 1);
    QVERIFY(!left->action()->isChecked());
    center->click(); // pressing the pressed one keeps it down
    QCOMPARE(center->value(), 1);
    right->setValue(1);
    QCOMPARE(center->value(), 0);
    QCOMPARE(right->value(), 1);
    QCOMPARE(bold->value(), 0); // other buttons are not part of the group

    // A plain button refuses the value 2 with error number 380.
    QCOMPARE(errorNumberOf([&] { bold->setValue(2); }), 380);
}

void BarsTest::buttonImagesComeFromTheImageList()
{
    Toolbar bar;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QPixmap blue(16, 16);
    blue.fill(Qt::blue);
    // Image numbers start at 1, so image 2 selects the blue icon, which the pixel check at (4, 4)
    // confirms.
    bar.setImageList({QIcon(red), QIcon(blue)});
    ToolButton* button = bar.addButton(QStringLiteral("Help"), QStringLiteral("Help"), 2);
    QCOMPARE(button->image(), 2);
    QCOMPARE(button->action()->icon().pixmap(16, 16).toImage().pixelColor(4, 4), QColor(Qt::blue));
    // With only two images, number 9 clears the icon instead of throwing.
    button->setImage(9); // no such picture: no icon, no failure
    QVERIFY(button->action()->icon().isNull());
    QCOMPARE(button->action()->text(), QStringLiteral("Help")); // assistive tools still have a name
}

void BarsTest::panelsByKeyAndIndex()
{
    BarsWindow w;
    QCOMPARE(w.Status->panelCount(), 5);
    // setStatusBar installed the StatusBar itself as the window's status bar.
    QCOMPARE(w.window.statusBar(), w.Status);
    Panel* time = w.Status->panel(QStringLiteral("Time"));
    QCOMPARE(time->index(), 4);
    QCOMPARE(time->toolTipText(), QStringLiteral("Current System Time"));
    // Time was added with an empty text.
    QCOMPARE(time->text(), QString());
    time->setText(QStringLiteral("10:15:00"));
    QCOMPARE(w.Status->panel(4)->text(), QStringLiteral("10:15:00"));
    // The panel writes its text through to its QLabel, which is what gets shown.
    QCOMPARE(w.Status->panel(4)->label()->text(), QStringLiteral("10:15:00"));

    Panel* unnamed = w.Status->panel(2);
    QCOMPARE(unnamed->key(), QString());
    QCOMPARE(unnamed->text(), QStringLiteral("Brisolt Software"));
    // The lookup "state" ignores case and finds State at index 5.
    QCOMPARE(w.Status->panel(QStringLiteral("state"))->index(), 5);
}

void BarsTest::missingPanelsThrow()
{
    BarsWindow w;
    QCOMPARE(errorNumberOf([&] { w.Status->panel(QStringLiteral("Clock")); }), 35601);
    // An empty key does not match the unnamed panel.
    QCOMPARE(errorNumberOf([&] { w.Status->panel(QString()); }), 35601); // the unnamed panel has no key
    // Index 6 is one past the five panels, and index 0 is below the first.
    QCOMPARE(errorNumberOf([&] { w.Status->panel(6); }), 35600);
    QCOMPARE(errorNumberOf([&] { w.Status->panel(0); }), 35600);
}

void BarsTest::clickOnAPanelGivesItsIndex()
{
    BarsWindow w;
    // The wider window gives each panel label room, so the click lands on the State label.
    w.window.resize(600, 300);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QSignalSpy clicks(w.Status, &StatusBar::panelClick);
    QTest::mouseClick(w.Status->panel(QStringLiteral("State"))->label(), Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    // panelClick carries the one-based index of the clicked panel: State is 5.
    QCOMPARE(clicks.first().first().toInt(), 5);
}

void BarsTest::panelTextReachesAssistiveTools_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("text");
    // The role becomes the label's accessible name before any text is set.
    QTest::newRow("chapter or last action") << "Chapter" << "Chapter or last action" << "Memory Cleared";
    QTest::newRow("answer mode") << "State" << "Answer mode" << "Turbo Mode";
    // An empty role sets no accessible name, so the description expected is the tool tip, "Current
    // System Time".
    QTest::newRow("clock, named by its tip") << "Time" << "" << "10:41:07";
}

// A screen reader reads the bar as the eye does: each panel by the text it
// shows, in step with every change, its role told beside it; a panel that
// shows nothing is read by its role.
void BarsTest::panelTextReachesAssistiveTools()
{
    QFETCH(QString, key);
    QFETCH(QString, role);
    QFETCH(QString, text);
    BarsWindow w;
    Panel* panel = w.Status->panel(key);
    if (!role.isEmpty())
        panel->label()->setAccessibleName(role);
    // The description expected: the given role, or otherwise the tool tip.
    const QString name = role.isEmpty() ? panel->toolTipText() : role;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(panel->label());
    QVERIFY(accessible);

    panel->setText(text);
    QCOMPARE(accessible->text(QAccessible::Name), text);
    // The shown text is the accessible Name, and the role moves to the Description.
    QCOMPARE(accessible->text(QAccessible::Description), name);

    panel->setText(QStringLiteral("Answers Checked At Once"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Answers Checked At Once"));
    // With the text cleared, the Name falls back to the role, and the Description must not keep
    // the old text.
    panel->setText(QString());
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY(!accessible->text(QAccessible::Description).contains(QStringLiteral("Answers")));
}

void BarsTest::sliderRangeAndChange()
{
    Slider slider;
    // Range 1 to 15 with a page step of 5.
    slider.setMin(1);
    slider.setMax(15);
    slider.setLargeChange(5);
    QSignalSpy changes(&slider, &Slider::change);
    slider.setValue(6);
    QCOMPARE(changes.count(), 1);
    // Setting the same value again emits no change.
    slider.setValue(6);
    QCOMPARE(changes.count(), 1);
    // 40 is clamped to 15. This is a real change, so the count reaches 2.
    slider.setValue(40); // kept inside the range
    QCOMPARE(slider.value(), 15);
    QCOMPARE(slider.min(), 1);
    QCOMPARE(slider.largeChange(), 5);

    slider.setFocus();
    QTest::keyClick(&slider, Qt::Key_PageDown); // a large step by the user
    // PageDown steps down by the large change, 15 to 10, giving the third change signal.
    QCOMPARE(slider.value(), 10);
    QCOMPARE(changes.count(), 3);
}

QTEST_MAIN(BarsTest)
#include "tst_bars.moc"
