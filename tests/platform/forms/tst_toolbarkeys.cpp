#include "platform/forms/CommandButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"

#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace forms;

namespace {

// A window like the question window: a toolbar with separators, a hidden and
// a disabled key above a text box with a word selected and two buttons.
struct ToolbarWindow {
    ToolbarWindow() : bar(new Toolbar(&window))
    {
        window.addToolBar(bar);
        bar->addButton(QStringLiteral("New"), QStringLiteral("New Test - Clears Score Box"));
        bar->addButton(QStringLiteral("Open"), QStringLiteral("Open Saved Test To Print"));
        bar->addSeparator();
        bar->addButton(QStringLiteral("Unlock"), QStringLiteral("Lock Questions"))->setVisible(false);
        bar->addButton(QStringLiteral("Bold"), QStringLiteral("Bold"))->setEnabled(false);
        bar->addButton(QStringLiteral("Print"), QStringLiteral("Print Current Test Without Answers"));
        bar->addSeparator();
        bar->addButton(QStringLiteral("Fonts"), QStringLiteral("Thesaurus"));

        auto* centre = new QWidget(&window);
        auto* column = new QVBoxLayout(centre);
        box = new TextBox(centre);
        first = new CommandButton(centre, QStringLiteral("First"));
        next = new CommandButton(centre, QStringLiteral(">Next>"));
        column->addWidget(box);
        column->addWidget(first);
        column->addWidget(next);
        window.setCentralWidget(centre);
        box->setText(QStringLiteral("recieve the fuel"));
    }

    // The window shown and active, the word "the" selected in the box.
    bool show()
    {
        window.resize(800, 300);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        box->setFocus();
        box->setSelStart(8);
        box->setSelLength(3);
        return box->editor()->hasFocus();
    }

    QToolButton* buttonOf(const QString& key) const
    {
        return qobject_cast<QToolButton*>(bar->widgetForAction(bar->button(key)->action()));
    }
    // The keys stand on a button of the toolbar.
    bool inBar() const
    {
        QWidget* focused = QApplication::focusWidget();
        return focused && focused->parentWidget() == bar;
    }
    QString focusedKey() const
    {
        for (int i = 1; i <= bar->buttonCount(); ++i) {
            ToolButton* button = bar->button(i);
            if (bar->widgetForAction(button->action()) == QApplication::focusWidget())
                return button->key();
        }
        return {};
    }
    // The controls Tab reaches, in order, from the box round to it.
    QList<QWidget*> tabStops() const
    {
        box->setFocus(Qt::TabFocusReason);
        QList<QWidget*> stops;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops << QApplication::focusWidget();
        }
        return stops;
    }

    QMainWindow window;
    Toolbar* bar;
    TextBox* box = nullptr;
    CommandButton* first = nullptr;
    CommandButton* next = nullptr;
};

void press(const QString& keys)
{
    const QKeySequence sequence(keys);
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination key = sequence[i];
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }
}

} // namespace

// The keyboard reaches the toolbar as a desktop's toolbars are reached: F6
// into it, the arrows along the buttons shown and offered, Space or Enter to
// press one, Escape back to where the keys came from.
class ToolbarKeysTest : public QObject {
    Q_OBJECT

private slots:
    void f6TakesTheKeysToTheFirstButtonAsAMenuWould()
    {
        ToolbarWindow w;
        QVERIFY(w.show());
        QSignalSpy lost(w.box, &TextBox::lostFocus);
        QTest::keyClick(w.box->editor(), Qt::Key_F6);
        QCOMPARE(w.focusedKey(), QStringLiteral("New"));
        QVERIFY(w.inBar());
        // A screen reader hears the button by its tip, as a focused push button.
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(w.buttonOf(QStringLiteral("New")));
        QVERIFY(button);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("New Test - Clears Score Box"));
        QCOMPARE(button->role(), QAccessible::Button);
        QVERIFY(button->state().focusable);
        QVERIFY(button->state().focused);
        // The box the keys came from was not left: it keeps its selection.
        QCOMPARE(lost.count(), 0);
        QCOMPARE(w.box->selText(), QStringLiteral("the"));
    }

    void arrowsGoAlongTheButtonsShownAndOffered_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focused");
        QTest::newRow("right") << "Right"
                               << "Open";
        QTest::newRow("past a separator, a hidden and a disabled key") << "Right, Right"
                                                                       << "Print";
        QTest::newRow("to the last") << "Right, Right, Right"
                                     << "Fonts";
        QTest::newRow("round from the last") << "Right, Right, Right, Right"
                                             << "New";
        QTest::newRow("left round from the first") << "Left"
                                                   << "Fonts";
        QTest::newRow("down as right") << "Down, Down"
                                       << "Print";
        QTest::newRow("up as left") << "Up"
                                    << "Fonts";
        QTest::newRow("end") << "End"
                             << "Fonts";
        QTest::newRow("home") << "End, Home"
                              << "New";
    }
    void arrowsGoAlongTheButtonsShownAndOffered()
    {
        QFETCH(QString, keys);
        QFETCH(QString, focused);
        ToolbarWindow w;
        QVERIFY(w.show());
        QSignalSpy clicks(w.bar, &Toolbar::buttonClick);
        QTest::keyClick(w.box->editor(), Qt::Key_F6);
        press(keys);
        QCOMPARE(w.focusedKey(), focused);
        QCOMPARE(clicks.count(), 0);
        // Only the button the keys stand on can hold the focus.
        for (const QString& key : {"New", "Open", "Print", "Fonts"})
            QCOMPARE(w.buttonOf(key)->focusPolicy(), key == focused ? Qt::ClickFocus : Qt::NoFocus);
    }

    // The command runs where a click would run it: the keys are back in the
    // box, its selection whole, when the toolbar tells the press.
    void spaceAndEnterPressTheButtonFromWhereTheKeysCame_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void spaceAndEnterPressTheButtonFromWhereTheKeysCame()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ToolbarWindow w;
        QVERIFY(w.show());
        QStringList pressed;
        QWidget* focusAtPress = nullptr;
        QString selectedAtPress;
        connect(w.bar, &Toolbar::buttonClick, w.bar, [&](const QString& buttonKey) {
            pressed << buttonKey;
            focusAtPress = QApplication::focusWidget();
            selectedAtPress = w.box->selText();
        });
        QSignalSpy gained(w.box, &TextBox::gotFocus);
        QTest::keyClick(w.box->editor(), Qt::Key_F6);
        press(QStringLiteral("End"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(pressed, QStringList{QStringLiteral("Fonts")});
        QCOMPARE(focusAtPress, w.box->editor());
        QCOMPARE(selectedAtPress, QStringLiteral("the"));
        QCOMPARE(gained.count(), 0); // the box was never left
        QVERIFY(!w.inBar());
        QCOMPARE(w.buttonOf(QStringLiteral("Fonts"))->focusPolicy(), Qt::NoFocus);
    }

    void leavingKeysGoBackAndPressNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("escape") << "Esc";
        QTest::newRow("tab") << "Tab";
        QTest::newRow("shift+tab") << "Shift+Tab";
        QTest::newRow("f6 again") << "F6";
    }
    void leavingKeysGoBackAndPressNothing()
    {
        QFETCH(QString, key);
        ToolbarWindow w;
        QVERIFY(w.show());
        w.next->setFocus();
        QSignalSpy clicks(w.bar, &Toolbar::buttonClick);
        QSignalSpy nextPressed(w.next, &CommandButton::click);
        QTest::keyClick(w.next, Qt::Key_F6);
        press(QStringLiteral("Right"));
        QCOMPARE(w.focusedKey(), QStringLiteral("Open"));
        press(key);
        QCOMPARE(QApplication::focusWidget(), w.next);
        QVERIFY(!w.inBar());
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(nextPressed.count(), 0);
        QCOMPARE(w.buttonOf(QStringLiteral("Open"))->focusPolicy(), Qt::NoFocus);
    }

    // The toolbar is no Tab stop, before a visit, during it or after it.
    void theWindowsTabOrderStaysAsItWas()
    {
        ToolbarWindow w;
        QVERIFY(w.show());
        const QList<QWidget*> before = w.tabStops();
        QCOMPARE(before, (QList<QWidget*>{w.first, w.next, w.box->editor()}));
        for (const QString& key : {"Right", "Space", "Esc"}) {
            QTest::keyClick(w.box->editor(), Qt::Key_F6);
            QVERIFY(w.inBar());
            press(key);
            if (w.inBar())
                press(QStringLiteral("Esc"));
            QCOMPARE(QApplication::focusWidget(), w.box->editor());
            QCOMPARE(w.tabStops(), before);
        }
        press(QStringLiteral("Tab"));
        QCOMPARE(QApplication::focusWidget(), w.first);
        press(QStringLiteral("Shift+Tab"));
        QCOMPARE(QApplication::focusWidget(), w.box->editor());
    }

    // A click on a button while the keys are in the toolbar runs where the
    // keys came from, as any click does.
    void aClickLeavesTheToolbarFirst()
    {
        ToolbarWindow w;
        QVERIFY(w.show());
        QWidget* focusAtPress = nullptr;
        connect(w.bar, &Toolbar::buttonClick, w.bar, [&] { focusAtPress = QApplication::focusWidget(); });
        QTest::keyClick(w.box->editor(), Qt::Key_F6);
        QToolButton* print = w.buttonOf(QStringLiteral("Print"));
        QTest::mouseClick(print, Qt::LeftButton, {}, print->rect().center());
        QCOMPARE(focusAtPress, w.box->editor());
        QVERIFY(!w.inBar());
    }

    void aHiddenToolbarTakesNoKey()
    {
        ToolbarWindow w;
        QVERIFY(w.show());
        w.bar->hide();
        QTest::keyClick(w.box->editor(), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), w.box->editor());
        QVERIFY(!w.inBar());
    }
};

QTEST_MAIN(ToolbarKeysTest)
#include "tst_toolbarkeys.moc"
