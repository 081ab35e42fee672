/*
 * Tests the forms Menu wrapper on Qt menus. MenuWindow builds a View menu over a TextBox, holding
 * a plain item, a separator and an item with Ctrl+A. Each slot checks one behaviour: captions and
 * separators, check marks the code sets rather than Qt's toggling, disabled or hidden items giving
 * no click, shortcuts winning over the focused box, items becoming submenus, a title's click when
 * it opens, ControlArray passing the index, and MenuKeyGuard keeping a menu open when a late Alt
 * press arrives. Each test builds its own window. The last test installs the guard on the
 * application before it builds its window.
 */
#include "platform/forms/ControlArray.h"
#include "platform/forms/Menu.h"
#include "platform/forms/MenuKeyGuard.h"
#include "platform/forms/TextBox.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace forms;

// A window with a View menu like the question window's.
struct MenuWindow {
    // Each Menu is parented to the Menu above it, so mnuChap, bar and mnuAll become the View
    // menu's three entries in that order; the caption "-" makes bar a separator.
    MenuWindow()
        : mnuView(new Menu(window.menuBar(), QStringLiteral("&View"))),
          mnuChap(new Menu(mnuView, QStringLiteral("Chapter Name And Question #"))),
          bar(new Menu(mnuView, QStringLiteral("-"))),
          mnuAll(new Menu(mnuView, QStringLiteral("All"))),
          box(new TextBox(&window))
    {
        // Ctrl+A is also the key a text box takes to select all, so the shortcut tests can tell
        // whether the menu or the box got it.
        mnuAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
        window.setCentralWidget(box);
    }
    // Returns false if the window does not become active within QTest's wait; key tests need an
    // active window for shortcuts to reach the menu bar.
    bool shownAndActive()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    QMainWindow window;
    Menu* mnuView;
    Menu* mnuChap;
    Menu* bar;
    Menu* mnuAll;
    TextBox* box;
};

class MenusTest : public QObject {
    Q_OBJECT

private slots:
    void captionsKeepTheirAccelerators();
    void checkMarkIsTheWindowsToSet();
    void separatorsAreBarsWithoutText();
    void disabledOrHiddenItemsRunNothing_data();
    void disabledOrHiddenItemsRunNothing();
    void shortcutRunsTheItemWhereverTheFocusIs();
    void hiddenItemsShortcutRunsNothing();
    void itemsBecomeSubmenus();
    void titleRunsItsStepWhenItOpens();
    void menuArrayDeliversTheIndex();
    void altPressHeldBackByTheScreenReaderLeavesTheMenuOpen();
};

void MenusTest::captionsKeepTheirAccelerators()
{
    MenuWindow w;
    QCOMPARE(w.mnuView->caption(), QStringLiteral("&View"));
    QCOMPARE(w.mnuView->menu()->title(), QStringLiteral("&View"));
    QVERIFY(w.window.menuBar()->actions().contains(w.mnuView->action()));
    QCOMPARE(w.mnuChap->action()->text(), QStringLiteral("Chapter Name And Question #"));
    QVERIFY(w.bar->isSeparator());
    QCOMPARE(w.bar->caption(), QStringLiteral("-"));
    // The three entries are the chapter item, the separator and All.
    QCOMPARE(w.mnuView->menu()->actions().size(), 3);

    w.mnuChap->setCaption(QStringLiteral("&Chapter"));
    QCOMPARE(w.mnuChap->caption(), QStringLiteral("&Chapter"));
    QVERIFY(!w.mnuChap->isSeparator());
}

// A separator's text would be drawn beside its bar as a stray "-".
void MenusTest::separatorsAreBarsWithoutText()
{
    MenuWindow w;
    QVERIFY(w.bar->action()->isSeparator());
    QVERIFY(w.bar->action()->text().isEmpty());
    QVERIFY(w.bar->action()->iconText().isEmpty());

    // An item turned into a separator loses its text, and gets it back.
    w.mnuChap->setCaption(QStringLiteral("-"));
    QVERIFY(w.mnuChap->isSeparator());
    QCOMPARE(w.mnuChap->caption(), QStringLiteral("-"));
    // While it is a separator, caption() still reports "-" but the action's text is empty.
    QVERIFY(w.mnuChap->action()->text().isEmpty());
    w.mnuChap->setCaption(QStringLiteral("&Chapter"));
    QVERIFY(!w.mnuChap->isSeparator());
    QCOMPARE(w.mnuChap->action()->text(), QStringLiteral("&Chapter"));
}

// The Menu keeps the check state itself: triggering the action emits click once, and the mark
// stays as the code last set it.
void MenusTest::checkMarkIsTheWindowsToSet()
{
    MenuWindow w;
    QSignalSpy clicks(w.mnuChap, &Menu::click);
    w.mnuChap->setChecked(true);
    QVERIFY(w.mnuChap->action()->isChecked());

    w.mnuChap->action()->trigger(); // as the user's choice arrives
    QCOMPARE(clicks.count(), 1);
    QVERIFY(w.mnuChap->checked()); // Qt's own toggling is undone
    QVERIFY(w.mnuChap->action()->isChecked());

    w.mnuChap->setChecked(false);
    w.mnuChap->action()->trigger();
    QVERIFY(!w.mnuChap->checked());
    QVERIFY(!w.mnuChap->action()->isChecked());
    QVERIFY(!w.mnuChap->action()->isCheckable()); // no empty box beside it
}

// Only the row that is both enabled and visible expects a click; either flag false expects none.
void MenusTest::disabledOrHiddenItemsRunNothing_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("clicks");
    QTest::newRow("enabled and shown") << true << true << 1;
    QTest::newRow("disabled") << false << true << 0;
    QTest::newRow("hidden") << true << false << 0;
}

void MenusTest::disabledOrHiddenItemsRunNothing()
{
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(int, clicks);
    MenuWindow w;
    w.mnuChap->setEnabled(enabled);
    w.mnuChap->setVisible(visible);
    QCOMPARE(w.mnuChap->enabled(), enabled);
    QCOMPARE(w.mnuChap->visible(), visible);
    QSignalSpy spy(w.mnuChap, &Menu::click);
    // The Menu's own trigger() is used, so the count shows the Menu refusing the click when
    // disabled or hidden.
    w.mnuChap->trigger();
    QCOMPARE(spy.count(), clicks);

    w.mnuChap->setVisible(true); // shown again, the item keeps its own enabled state
    QCOMPARE(w.mnuChap->action()->isEnabled(), enabled);
}

// The key is sent to the box's editor, yet mnuAll gets the click and the box selects nothing, so
// the menu shortcut wins over the editor's own Ctrl+A.
void MenusTest::shortcutRunsTheItemWhereverTheFocusIs()
{
    MenuWindow w;
    QVERIFY(w.shownAndActive());
    QSignalSpy clicks(w.mnuAll, &Menu::click);
    w.box->setText(QStringLiteral("Hydrant"));
    w.box->setFocus();
    QTest::keyClick(w.box->editor(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(w.box->selLength(), 0); // the box did not take Ctrl+A for itself
}

// A hidden item's shortcut gives no click even with the focus in the box.
void MenusTest::hiddenItemsShortcutRunsNothing()
{
    MenuWindow w;
    w.mnuAll->setVisible(false);
    QVERIFY(w.shownAndActive());
    QSignalSpy clicks(w.mnuAll, &Menu::click);
    w.box->setFocus();
    QTest::keyClick(w.box->editor(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(clicks.count(), 0);
}

// An item has no QMenu until a Menu is created under it; from then on its action carries that
// QMenu. Deleting the child removes its action.
void MenusTest::itemsBecomeSubmenus()
{
    MenuWindow w;
    QVERIFY(w.mnuChap->menu() == nullptr);
    auto* sub = new Menu(w.mnuChap, QStringLiteral("Level 1"));
    QVERIFY(w.mnuChap->menu() != nullptr);
    QCOMPARE(w.mnuChap->action()->menu<QMenu*>(), w.mnuChap->menu());
    QVERIFY(w.mnuChap->menu()->actions().contains(sub->action()));

    delete sub; // unloading an item takes it off its menu
    QVERIFY(w.mnuChap->menu()->actions().isEmpty());
}

// Opening the menu (aboutToShow) emits click once, and trigger() on the title emits it again, so
// the count goes 1 then 2.
void MenusTest::titleRunsItsStepWhenItOpens()
{
    MenuWindow w;
    QSignalSpy clicks(w.mnuView, &Menu::click);
    emit w.mnuView->menu()->aboutToShow();
    QCOMPARE(clicks.count(), 1);
    w.mnuView->trigger();
    QCOMPARE(clicks.count(), 2);
}

// The handler given to on() also reaches an item added after it, and each item hands its own
// index: triggering 1 then 0 records {1, 0}.
void MenusTest::menuArrayDeliversTheIndex()
{
    MenuWindow w;
    ControlArray<Menu> mnuStart;
    mnuStart.add(0, new Menu(w.mnuView, QStringLiteral("Start Stop Watch")));
    QList<int> indexes;
    mnuStart.on(&Menu::click, [&](int index) { indexes << index; });
    mnuStart.add(1, new Menu(w.mnuView, QStringLiteral("Stop Stop Watch"))); // joins the step
    mnuStart[1]->trigger();
    mnuStart[0]->trigger();
    QCOMPARE(indexes, QList<int>({1, 0}));
    QCOMPARE(mnuStart[1]->caption(), QStringLiteral("Stop Stop Watch"));
}

// With a screen reader, the toolkit gives a key to the program only once the
// reader has seen it, while Alt+V opens the menu at once: the Alt press made
// before the V arrives after the menu opened.
void MenusTest::altPressHeldBackByTheScreenReaderLeavesTheMenuOpen()
{
    MenuKeyGuard guard;
    qApp->installEventFilter(&guard);
    MenuWindow w;
    QVERIFY(w.shownAndActive());
    QWindow* window = w.window.windowHandle();
    QMenu* menu = w.mnuView->menu();

    // Alt+V opens the menu first; the lone Alt press is then posted afterwards, as a held-back key
    // would arrive, and must not close the menu.
    QTest::keyPress(window, Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    QCoreApplication::processEvents();
    QVERIFY(menu->isVisible());
    // Releasing V and the late Alt release leave the menu open as well.
    QTest::keyRelease(window, Qt::Key_V, Qt::AltModifier);
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier));
    QCoreApplication::processEvents();
    QVERIFY(menu->isVisible());

    // Alt pressed anew closes the menu, as on the desktop.
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    // QTRY_VERIFY waits until the fresh Alt press has closed the menu.
    QTRY_VERIFY(!menu->isVisible());
}

QTEST_MAIN(MenusTest)
#include "tst_menus.moc"
