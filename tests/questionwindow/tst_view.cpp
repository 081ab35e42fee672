/*
 * Drives the question window through Qt Test slots that check its View menu toggles, the text box
 * widths for each saved screen size, where the notes palette sits, the stop watch, the clock, the
 * status bar, the menus, the toolbar and the accessible names. Before each test, init builds a
 * fresh QuestionWindowFixture, and cleanup drops it afterwards. Tests that need real focus,
 * painting or clicks show a chapter through the fixture; the others just take the window from
 * form<frmMain>(). viewItems pairs each View entry with the widgets it toggles and its click
 * handler, so data-driven rows can call the handler through a member pointer. A saved setting such
 * as the screen size is stored before the window method that reads it is called.
 */
#include "support/FileQuery.h"
#include "support/QuestionWindowFixture.h"

#include "contents/frmContents.h"
#include "platform/forms/Panel.h"
#include "platform/forms/ScreenSize.h"
#include "platform/forms/Twips.h"
#include "questionwindow/frmMain.h"
#include "settings/Settings.h"
#include "widgets/XP_ProgressBar.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>

using contents::frmContents;
using forms::form;
using questionwindow::frmMain;
using testsupport::executeSql;
using testsupport::queryValue;

// View options, widths, the notes palette, the stop watch, the clock, the
// status bar, the menu bar and the toolbar of the question window.
class tst_View : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::QuestionWindowFixture> fixture;

    // One View menu entry, the widgets its click shows or hides, and its click handler as a
    // pointer to a frmMain member, called as (w.*step)().
    struct ViewItem {
        forms::Menu* item;
        QList<QWidget*> elements;
        void (frmMain::*step)();
    };

    // Builds the list from the live window's member pointers on every call, so it needs an
    // existing window. The order of its eight rows must match the names in
    // viewItemPressedTwiceRestoresItsRow_data, because a row number indexes both.
    static QList<ViewItem> viewItems(frmMain& w)
    {
        return {
            {w.mnuChap, {w.Label1, w.Label2, w.txtChapter, w.txtNum}, &frmMain::mnuChap_Click},
            {w.mnuData, {w.Label3, w.txtCall}, &frmMain::mnuData_Click},
            {w.mnuUser1, {w.Label4, w.txtUser}, &frmMain::mnuUser1_Click},
            {w.mnuLevel, {w.Label5, w.txtLevel}, &frmMain::mnuLevel_Click},
            {w.mnuScore,
             {w.Label6, w.Label7, w.Label8, w.Label9, w.Label10, w.txtCorrect, w.txtIncorrect, w.txtTotal, w.txtScore,
              w.txtCount},
             &frmMain::mnuScore_Click},
            {w.mnuProgress, {w.ProgressBar1}, &frmMain::mnuProgress_Click},
            {w.mnuTool, {w.tbToolBar}, &frmMain::mnuTool_Click},
            {w.mnuStatus, {w.Status}, &frmMain::mnuStatus_Click},
        };
    }

    // Widths here are in pixels, so twips values from the data are passed through forms::toPixels
    // before they are compared.
    static int widthOf(const QWidget* box) { return box->width(); }

private slots:
    // Qt Test calls init before every test function and cleanup after it, so no test sees the
    // fixture state of another.
    void init() { fixture = std::make_unique<testsupport::QuestionWindowFixture>(); }
    void cleanup() { fixture.reset(); }

    void viewItemPressedTwiceRestoresItsRow_data()
    {
        QTest::addColumn<int>("row");
        const char* names[] = {"Chapter Name And Question #", "Database Number", "User", "Level", "Score",
                               "Progress Bar", "Tool Bar", "Status Bar"};
        // The bound 8 is the count of names above and of entries in viewItems; a View entry added
        // to one list must be added to the other.
        for (int row = 0; row < 8; ++row)
            QTest::newRow(names[row]) << row;
    }
    void viewItemPressedTwiceRestoresItsRow()
    {
        QFETCH(int, row);
        auto& w = form<frmMain>();
        const ViewItem view = viewItems(w).at(row);
        // With only the first element hidden, the group starts in a mixed state. In the Database
        // Number row, for example, Label3 is hidden while txtCall is shown. After one click Label3
        // must show, txtCall must hide and the tick must go, which a handler that set the whole
        // group to one value would fail.
        view.elements.first()->setVisible(false); // each element is inverted on its own
        (w.*view.step)();
        QVERIFY(!view.item->checked());
        QVERIFY(!view.elements.first()->isHidden());
        for (int i = 1; i < view.elements.size(); ++i)
            QVERIFY(view.elements.at(i)->isHidden());
        (w.*view.step)();
        QVERIFY(view.item->checked());
        QVERIFY(view.elements.first()->isHidden());
        for (int i = 1; i < view.elements.size(); ++i)
            QVERIFY(!view.elements.at(i)->isHidden());
    }

    void allAfterOneItemInvertsEverything()
    {
        auto& w = form<frmMain>();
        // Turning Database Number off first makes it the one entry that differs. The All click
        // then flips every entry, so Database Number comes back on, all the others go off, and All
        // itself ends unticked.
        w.mnuData_Click();
        w.mnuAll_Click();
        for (const ViewItem& view : viewItems(w)) {
            const bool data = view.item == w.mnuData;
            QCOMPARE(view.item->checked(), data);
            for (QWidget* element : view.elements)
                QCOMPARE(element->isHidden(), !data);
        }
        QVERIFY(!w.mnuAll->checked());
    }

    // What a mode hid comes back with "All".
    void allShowsWhatAnotherStepHid()
    {
        auto& w = form<frmMain>();
        // Hides only the four score boxes, not the whole Score group, to stand for what another
        // step may have hidden.
        for (forms::TextBox* score : {w.txtCorrect, w.txtIncorrect, w.txtTotal, w.txtScore})
            score->setVisible(false);
        w.mnuAll_Click();
        for (forms::TextBox* score : {w.txtCorrect, w.txtIncorrect, w.txtTotal, w.txtScore})
            QVERIFY(!score->isHidden());
        // All brings the four boxes back while Label9 and txtCount, also in the Score group, stay
        // hidden.
        QVERIFY(w.Label9->isHidden());
        QVERIFY(w.txtCount->isHidden());
    }

    void ctrlATogglesAllWhereverTheFocusIs()
    {
        // A shown, active window is needed so that the key clicks below reach the widget with
        // focus.
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.txtQuestion->setFocus();
        QTRY_VERIFY(w.txtQuestion->editor()->hasFocus());
        // Ctrl+A typed in the question editor must toggle All rather than select text. This first
        // press turns All off and hides Label1; the press on cmdNext turns it back on.
        QTest::keyClick(w.txtQuestion->editor(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!w.mnuAll->checked());
        QVERIFY(w.Label1->isHidden());
        w.cmdNext->setFocus();
        QTest::keyClick(w.cmdNext, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(w.mnuAll->checked());
        QVERIFY(!w.Label1->isHidden());
    }

    void widthsFollowTheScreenSize_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("openQuestion");
        QTest::addColumn<int>("openAnswers");
        QTest::addColumn<int>("closedQuestion");
        QTest::addColumn<int>("closedAnswers");
        // Each row gives the widths in twips with the palette open (checked after size1) and
        // closed (checked after size2); the question and the answers have separate widths.
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 10600 << 9800 << 14250 << 13500;
        QTest::newRow("800 x 600") << QSize(800, 600) << 8185 << 7695 << 11100 << 10455;
        // The canvas keeps the 1024 x 768 layout on every other screen.
        QTest::newRow("another size takes the 1024 widths") << QSize(1280, 1024) << 10600 << 9800 << 14250 << 13500;
        // An invalid QSize stands for a screen size that was never stored; it gets the same widths
        // as 1024 x 768.
        QTest::newRow("not measured yet") << QSize() << 10600 << 9800 << 14250 << 13500;
    }
    void widthsFollowTheScreenSize()
    {
        QFETCH(QSize, screen);
        QFETCH(int, openQuestion);
        QFETCH(int, openAnswers);
        QFETCH(int, closedQuestion);
        QFETCH(int, closedAnswers);
        auto& w = form<frmMain>();
        // The size is saved before size1 and size2 run, because the widths depend on the stored
        // screen size.
        settings::saveScreenSize(screen);
        // The preset widths of 300 and 280 are what expect returns for a twips value of 0. For
        // example, expect(0, 300) is 300, so a zero row would assert that the width did not
        // change.
        w.txtQuestion->resize(300, w.txtQuestion->height());
        for (forms::TextBox* answer : {w.txtA, w.txtB, w.txtC, w.txtD})
            answer->resize(280, answer->height());
        const auto expect = [](int twips, int unchanged) { return twips ? forms::toPixels(twips) : unchanged; };
        w.size1();
        QCOMPARE(widthOf(w.txtQuestion), expect(openQuestion, 300));
        for (forms::TextBox* answer : {w.txtA, w.txtB, w.txtC, w.txtD})
            QCOMPARE(widthOf(answer), expect(openAnswers, 280));
        w.size2();
        QCOMPARE(widthOf(w.txtQuestion), expect(closedQuestion, 300));
        for (forms::TextBox* answer : {w.txtA, w.txtB, w.txtC, w.txtD})
            QCOMPARE(widthOf(answer), expect(closedAnswers, 280));
    }

    // Whatever the screen, the open palette lies beside the question and
    // the answers, never over them.
    void notesPaletteCoversNothing_data()
    {
        QTest::addColumn<QSize>("screen");
        for (const QSize screen : {QSize(1024, 768), QSize(800, 600), QSize(1920, 1080), QSize(1280, 1024),
                                   QSize(1366, 768), QSize(2560, 1440), QSize(640, 480), QSize(1024, 600), QSize()})
            QTest::newRow(screen.isValid() ? qPrintable(forms::screenSizeText(screen)) : "no size yet") << screen;
    }
    void notesPaletteCoversNothing()
    {
        QFETCH(QSize, screen);
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        settings::saveScreenSize(screen);
        const QList<forms::TextBox*> boxes = {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD};
        // Round 0 opens the palette from the menu and round 1 from cmdShowNotes, so both ways of
        // opening must place it clear of the boxes.
        for (int round = 0; round < 2; ++round) {
            if (round == 0)
                w.mnuAddNotes_Click();
            else
                w.cmdShowNotes_Click();
            QVERIFY(!w.fraNotes->isHidden());
            for (forms::TextBox* box : boxes) {
                // Geometries are relative to the parent, so the overlap check means something only
                // when both widgets share one parent.
                QCOMPARE(box->parentWidget(), w.fraNotes->parentWidget());
                // QRect::right() is inclusive, hence the +1: a box whose right edge is at 500,
                // under a palette whose left edge is at 495, reports 6 pixels.
                QVERIFY2(!box->geometry().intersects(w.fraNotes->geometry()),
                         qPrintable(QStringLiteral("%1 reaches %2 pixels under the palette")
                                        .arg(box->objectName())
                                        .arg(box->geometry().right() - w.fraNotes->geometry().left() + 1)));
            }
            // Closing through cmdNotes must hide the palette in both rounds before the widths are
            // checked.
            w.cmdNotes_Click();
            QVERIFY(w.fraNotes->isHidden());
            // Closed, the question takes the room back.
            QCOMPARE(widthOf(w.txtQuestion), forms::toPixels(screen == QSize(800, 600) ? 11100 : 14250));
        }
    }

    void notesPaletteOpensNarrowAndClosesWide()
    {
        // Here the size is saved before the window is shown, so the stored 1024 x 768 widths apply
        // from the start.
        settings::saveScreenSize(QSize(1024, 768));
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Focus is put on cmdNext first so the later check can prove that opening locked notes
        // leaves the focus where it was.
        w.cmdNext->setFocus();
        QTRY_VERIFY(w.cmdNext->hasFocus());
        w.mnuAddNotes_Click();
        QVERIFY(!w.fraNotes->isHidden());
        QVERIFY(!w.cmdNotes->isHidden());
        // The menu entry is disabled while the palette is open and enabled again once it is
        // closed.
        QVERIFY(!w.mnuAddNotes->enabled());
        QCOMPARE(widthOf(w.txtQuestion), forms::toPixels(10600));
        QVERIFY(w.cmdNext->hasFocus()); // locked notes are for reading
        // The palette lies beside the narrowed question and answers.
        QVERIFY(w.fraNotes->geometry().left() > w.txtQuestion->geometry().right());
        QVERIFY(w.fraNotes->geometry().left() > w.txtA->geometry().right());

        w.cmdNotes_Click();
        QVERIFY(w.fraNotes->isHidden());
        QVERIFY(w.mnuAddNotes->enabled());
        QCOMPARE(widthOf(w.txtQuestion), forms::toPixels(14250));

        // Unlocked notes behave differently: opening them moves focus into the notes editor, and a
        // second cmdShowNotes click closes the palette and hides cmdNotes too.
        w.txtNotes->setLocked(false);
        w.cmdShowNotes_Click();
        QVERIFY(!w.fraNotes->isHidden());
        QTRY_VERIFY(w.txtNotes->editor()->hasFocus());
        w.cmdShowNotes_Click();
        QVERIFY(w.fraNotes->isHidden());
        QVERIFY(w.cmdNotes->isHidden());
        QVERIFY(w.mnuAddNotes->enabled());
    }

    // Only "Tool Bar" in the View menu shows and hides the toolbar; a right
    // click on the bars offers no menu of its own that would hide it behind
    // the tick's back.
    void rightClickOnTheBarsOffersNoMenu_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::newRow("menu bar") << "menu bar";
        QTest::newRow("toolbar") << "toolbar";
    }
    void rightClickOnTheBarsOffersNoMenu()
    {
        QFETCH(QString, bar);
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The static_cast gives both branches of the conditional the same QWidget* type.
        QWidget* target = bar == QLatin1String("toolbar") ? static_cast<QWidget*>(w.tbToolBar) : w.menuBar();
        // Through the window, as the window system delivers a right click.
        const QPoint place = target->mapTo(&w, QPoint(target->width() - 4, target->height() / 2));
        // The click goes to the QWindow at window coordinates, 4 pixels in from the bar's right
        // edge at half its height.
        QTest::mouseClick(w.windowHandle(), Qt::RightButton, {}, place);
        QWidget* popup = QApplication::activePopupWidget();
        // Any popup is closed before the assertion, so a failing row does not leave an open menu
        // grabbing input for later rows.
        if (popup)
            popup->close();
        QVERIFY2(!popup, "a menu of the bars opened");
        QVERIFY(!w.tbToolBar->isHidden());
        QVERIFY(w.mnuTool->checked());
        // After the right click, the View menu's Tool Bar entry must still hide the toolbar and
        // clear its own tick.
        w.mnuTool_Click();
        QVERIFY(w.tbToolBar->isHidden());
        QVERIFY(!w.mnuTool->checked());
    }

    void stopWatch()
    {
        auto& w = form<frmMain>();
        forms::Panel* watch = w.Status->panel(QStringLiteral("Watch"));
        watch->setText(QStringLiteral("untouched"));
        // The argument indexes the mnuStart entries: 0 starts the watch and 1 stops it, as the
        // captions in menuTitlesInOrder show.
        w.mnuStart_Click(1); // stopped: nothing happens
        QCOMPARE(watch->text(), QStringLiteral("untouched"));

        w.mnuStart_Click(0);
        // Accepts hh:mm:ss with minutes and seconds from 00 to 59; hours are any two digits.
        const QRegularExpression elapsed(QStringLiteral("^\\d\\d:[0-5]\\d:[0-5]\\d$"));
        QVERIFY(elapsed.match(watch->text()).hasMatch());
        // txtTime must carry the same text as the Watch panel.
        QCOMPARE(w.txtTime->text(), watch->text());
        w.mnuStart_Click(0); // a new start while running
        w.mnuStart_Click(1);
        const QString last = watch->text();
        QVERIFY(elapsed.match(last).hasMatch());
        // After a 50 ms wait the text must be unchanged, which shows that a stopped watch no
        // longer updates.
        QTest::qWait(50);
        QCOMPARE(watch->text(), last); // the last time stays
    }

    // The clock's date never reaches a stored history row.
    void clockWritesTheTimePanelAndAnUnboundDate()
    {
        // A history row is written straight into the database so the test can check, after the
        // window unloads, that its Date field still holds the inserted text.
        executeSql(fixture->databasePath(),
                   "INSERT INTO Table8 (Session, \"User\", Score, \"Date\") VALUES (1, 'Okafor', '80', '3/1/2004')");
        auto& w = form<frmMain>();
        // fire() runs the timer's tick at once instead of waiting for the interval to pass.
        w.Timer2->fire();
        forms::Panel* time = w.Status->panel(QStringLiteral("Time"));
        QVERIFY(!time->text().isEmpty());
        // The date box uses the system locale's short format for today.
        QCOMPARE(w.txtDate->text(), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        QVERIFY(w.Timer2->enabled());
        QCOMPARE(w.Timer2->interval(), 500);
        // Unload must return true, and unloading must leave the stored history row's date
        // untouched.
        QVERIFY(w.Unload());
        QCOMPARE(queryValue(fixture->databasePath(), "SELECT \"Date\" FROM Table8").toString(),
                 QStringLiteral("3/1/2004"));
    }

    void labelColoursForDarkAndLightSkins()
    {
        auto& w = form<frmMain>();
        // Color gives all ten labels one fore colour; after NoColor, only Label1 and Label10 are
        // checked, for 0.
        w.Color();
        for (forms::Label* label : {w.Label1, w.Label2, w.Label3, w.Label4, w.Label5, w.Label6, w.Label7, w.Label8,
                                    w.Label9, w.Label10})
            QCOMPARE(label->foreColor(), 16777215);
        w.NoColor();
        for (forms::Label* label : {w.Label1, w.Label10})
            QCOMPARE(label->foreColor(), 0);
    }

    void statusBarPanels()
    {
        auto& w = form<frmMain>();
        // Panels are numbered from 1, so the loop reads keys[index - 1] and tips[index - 1].
        QCOMPARE(w.Status->panelCount(), 5);
        // Panel 2 has an empty key and tip, so it can only be reached by index, as the text check
        // below does.
        const char* keys[] = {"Chapter", "", "Watch", "Time", "State"};
        const char* tips[] = {"Chapter Title", "", "Stop Watch", "Current System Time", "Use Answer Button"};
        for (int index = 1; index <= 5; ++index) {
            QCOMPARE(w.Status->panel(index)->key(), QString::fromLatin1(keys[index - 1]));
            QCOMPARE(w.Status->panel(index)->toolTipText(), QString::fromLatin1(tips[index - 1]));
        }
        QCOMPARE(w.Status->panel(2)->text(), QStringLiteral("Brisolt Software"));
        QVERIFY(w.Status->panel(QStringLiteral("State"))->text().isEmpty());
    }

    // A click on the mode panel returns to the answer-button mode; the
    // other panels do nothing.
    void statusPanelClick_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("code");
        // For panels 1 to 4, txtBe must keep the "S" set before the click; only panel 5, the State
        // panel, changes it to "U".
        for (int index = 1; index <= 4; ++index)
            QTest::newRow(qPrintable(QStringLiteral("panel %1").arg(index))) << index << "S";
        QTest::newRow("the mode panel") << 5 << "U";
    }
    void statusPanelClick()
    {
        QFETCH(int, index);
        QFETCH(QString, code);
        auto& w = fixture->showChapter(QStringLiteral("Fire Behavior"));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.txtBe->setText(QStringLiteral("S"));
        // The click goes to the panel's label widget, which is the part of the status bar that
        // receives mouse events.
        QTest::mouseClick(w.Status->panel(index)->label(), Qt::LeftButton);
        QCOMPARE(w.txtBe->text(), code);
    }

    void menuBarAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("checked");
        // Columns: the objectName used by findChild, the caption, the shortcut, and the enabled,
        // visible and checked flags. Renumber starts disabled, Act starts hidden, and All and
        // Tells start ticked.
        QTest::newRow("Build") << "mnuBuild" << "Build Test Package" << QKeySequence("Ctrl+B") << true << true << false;
        QTest::newRow("Cut") << "mnuCut" << "Cut" << QKeySequence("Ctrl+X") << true << true << false;
        QTest::newRow("Renumber") << "mnuRenumber" << "Re-Number Database Number" << QKeySequence() << false << true
                                  << false;
        QTest::newRow("All") << "mnuAll" << "All" << QKeySequence("Ctrl+A") << true << true << true;
        QTest::newRow("Add picture") << "mnuAddPicture" << "Add Picture To Question" << QKeySequence("Ctrl+Z") << true
                                     << true << false;
        QTest::newRow("Add video") << "mnuAddVideo" << "Add Video To Question" << QKeySequence("Ctrl+M") << true
                                   << true << false;
        QTest::newRow("Unlock") << "mnuUnlock" << "Unlock Questions" << QKeySequence("Ctrl+U") << true << true
                                << false;
        QTest::newRow("Notes palette") << "mnuAddNotes" << "View Notes Palette" << QKeySequence("Ctrl+N") << true
                                       << true << false;
        QTest::newRow("Randomize") << "mnuRand" << "Randomize Questions" << QKeySequence("Ctrl+R") << true << true
                                   << false;
        QTest::newRow("Tells") << "mnuNuviaTells" << "Nuvia Tells You If You Were Correct If Visible"
                               << QKeySequence() << true << true << true;
        QTest::newRow("Act") << "mnuNuviaAct" << "Nuvia Act" << QKeySequence() << true << false << false;
        QTest::newRow("Read-aloud") << "mnuReadNuvia" << "Nuvaa Reads Test And Gives You Time To Answer"
                                    << QKeySequence() << true << true << false;
        QTest::newRow("Snoop on exit") << "mnuRecord" << "Clear Snoop Memory On Exit" << QKeySequence() << true << true
                                       << false;
    }
    void menuBarAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, keys);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        QFETCH(bool, checked);
        auto& w = form<frmMain>();
        // findChild looks the entry up by objectName, so each menu must carry its member name as
        // its object name.
        auto* item = w.findChild<forms::Menu*>(name);
        QVERIFY(item);
        QCOMPARE(item->caption(), caption);
        QCOMPARE(item->shortcut(), keys);
        QCOMPARE(item->enabled(), enabled);
        QCOMPARE(item->visible(), visible);
        QCOMPARE(item->checked(), checked);
    }

    void menuTitlesInOrder()
    {
        auto& w = form<frmMain>();
        QStringList titles;
        for (QAction* action : w.menuBar()->actions())
            titles << action->text();
        // Top-level titles keep the & mnemonic marker, so they are compared with it.
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&View", "&Options", "&Images", "&Questions", "&Nuvia", "&Help"}));
        // mnuStart and mnuImagesShow are indexed menus, so each entry is reached by position.
        QCOMPARE(w.mnuStart[0]->caption(), QStringLiteral("Start Stop Watch"));
        QCOMPARE(w.mnuStart[1]->caption(), QStringLiteral("Stop Stop Watch"));
        QCOMPARE(w.mnuImagesShow[1]->caption(), QStringLiteral("Don't Show Images In Presentation Mode"));
    }

    void toolbarKeys()
    {
        auto& w = form<frmMain>();
        const struct {
            const char* key;
            const char* tip;
            bool visible;
        } keys[] = {
            {"New", "New Test - Clears Score Box", true}, {"Open", "Open Saved Test To Print", true},
            {"Save", "Build Test Package", true},         {"Print", "Print Current Test Without Answers", true},
            {"Cut", "Cut", true},                         {"Copy", "Copy", true},
            {"Paste", "Paste", true},                     {"Find", "Search Database For Keywords", true},
            {"Camera", "Add Pictures Or Video To Questions", true},
            {"Spell Check", "Enable Automatic Spell Checker", true},
            {"Help", "Help", true},                       {"Notes", "Shows Notes", true},
            {"Terms", "Terminology Lookup", true},        {"Unlock", "Lock Questions", false},
            {"Lock", "Unlock Questions", true},           {"Fonts", "Thesaurus", true},
            {"Bold", "Bold", false},                      {"Italic", "Italic", false},
            {"Underline", "Underline", false},            {"Align Left", "Align Left", false},
            {"Center", "Center", false},                  {"Align Right", "Align Right", false},
        };
        // previous starts at 0, so the first button's index must be at least 1. Each later key
        // must have a larger index than the one before, which fixes the order of the listed keys
        // while still allowing other buttons between them.
        int previous = 0;
        for (const auto& key : keys) {
            forms::ToolButton* button = w.tbToolBar->button(QString::fromLatin1(key.key));
            QVERIFY2(button->index() > previous, key.key); // toolbar order
            previous = button->index();
            QCOMPARE(button->toolTipText(), QString::fromLatin1(key.tip));
            QCOMPARE(button->visible(), key.visible);
        }
        // Center alone is also checked for the ButtonGroup style.
        QCOMPARE(w.tbToolBar->button(QStringLiteral("Center"))->style(), forms::ToolButton::ButtonGroup);
    }

    // A screen reader names what it reads.
    void controlsHaveAccessibleNames()
    {
        auto& w = form<frmMain>();
        QCOMPARE(w.txtQuestion->accessibleName(), QStringLiteral("Question"));
        QCOMPARE(w.txtB->accessibleName(), QStringLiteral("Answer B"));
        QCOMPARE(w.optC->accessibleName(), QStringLiteral("Choose answer C"));
        QCOMPARE(w.cmdNext->accessibleName(), QStringLiteral("Next question"));
        QCOMPARE(w.txtScore->accessibleName(), QStringLiteral("Score"));
        // Every command button, text box and option button needs an accessible name unless it is
        // hidden; the failure message names the control by objectName.
        for (QWidget* control : w.findChildren<QWidget*>()) {
            if (qobject_cast<forms::CommandButton*>(control) || qobject_cast<forms::TextBox*>(control) ||
                qobject_cast<forms::OptionButton*>(control))
                QVERIFY2(!control->accessibleName().isEmpty() || control->isHidden(), qPrintable(control->objectName()));
        }
    }
};

// QTEST_MAIN creates the application object and runs the private slots in order. The moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_View)
#include "tst_view.moc"
