// Escape leaves each window the question window opens as the window's own
// way out does: Exit, OK or Cancel, or the close box where it has no button.

#include "support/QuestionWindowFixture.h"
#include "support/SampleChapters.h"

#include "appearance/frmSkin.h"
#include "editing/frmThesaurus.h"
#include "platform/forms/App.h"
#include "platform/forms/FlatButton.h"
#include "printing/frmID.h"
#include "printing/frmPackage.h"
#include "printing/frmPrint.h"
#include "questionwindow/frmMain.h"

#include <QApplication>
#include <QtTest>

#include <functional>

using forms::form;
using questionwindow::frmMain;
using Fixture = testsupport::QuestionWindowFixture;

namespace {

// A window the question window opens, run as open, then Escape or press, then verify; its name
// heads both data tags of its rows.
struct WindowCase {
    const char* name;
    // Opens the window from the question window; returns it.
    std::function<forms::Form&(Fixture&, frmMain&)> open;
    // The window's own way out, pressed.
    std::function<void(forms::Form&)> press;
    // What leaving it must have done.
    std::function<void(Fixture&, frmMain&)> verify;
};

// Whether a window of type W is still loaded in the running program; the users case expects it
// loaded but hidden after OK.
template <class W>
bool loaded()
{
    return forms::App::current().isLoaded<W>();
}

const QList<WindowCase>& windowCases()
{
    // Built on the first call and kept, so the data function and the test read the same rows by
    // the same index; adding a case adds two rows.
    static const QList<WindowCase> cases{
        // The thesaurus has no button to leave by: its close box writes nothing.
        {"thesaurus",
         [](Fixture&, frmMain& w) -> forms::Form& {
             // Four letters of answer A are selected before the Fonts key opens the thesaurus, so
             // the window has a selection it could write back into.
             w.txtA->setFocus();
             w.txtA->setSelStart(0);
             w.txtA->setSelLength(4);
             w.tbToolBar_ButtonClick(QStringLiteral("Fonts"));
             auto& thesaurus = form<editing::frmThesaurus>();
             // Typed into the thesaurus but never applied: verify checks that leaving by the close
             // box or Escape did not put it into answer A.
             thesaurus.TextBox->setText(QStringLiteral("stream"));
             return thesaurus;
         },
         [](forms::Form& window) { window.close(); },
         [](Fixture&, frmMain& w) {
             QVERIFY(!loaded<editing::frmThesaurus>());
             QVERIFY(!w.txtA->text().contains(QStringLiteral("stream")));
         }},
        {"skin chooser",
         [](Fixture&, frmMain& w) -> forms::Form& {
             w.mnuSkin_Click();
             return form<appearance::frmSkin>();
         },
         [](forms::Form& window) {
             QTest::mouseClick(static_cast<appearance::frmSkin&>(window).Command1, Qt::LeftButton);
         },
         [](Fixture&, frmMain&) { QVERIFY(!loaded<appearance::frmSkin>()); }},
        // OK hides the users window and hands the question window the user.
        {"users",
         [](Fixture&, frmMain& w) -> forms::Form& {
             w.mnuUser_Click();
             auto& users = form<printing::frmID>();
             // Moving to the last user gives OK a last name to hand over, which verify then
             // compares with the question window's user box.
             users.cmdLast_Click();
             return users;
         },
         [](forms::Form& window) { QTest::mouseClick(static_cast<printing::frmID&>(window).cmdOK, Qt::LeftButton); },
         [](Fixture&, frmMain& w) {
             // OK leaves the users window loaded but hidden; Escape must do the same rather than
             // unload it.
             QVERIFY(loaded<printing::frmID>());
             QVERIFY(!form<printing::frmID>().isVisible());
             QVERIFY(!w.txtUser->text().isEmpty());
             QCOMPARE(w.txtUser->text(), form<printing::frmID>().txtLast->text());
         }},
        {"test package",
         [](Fixture&, frmMain& w) -> forms::Form& {
             w.mnuBuild_Click();
             return form<printing::frmPackage>();
         },
         [](forms::Form& window) {
             QTest::mouseClick(static_cast<printing::frmPackage&>(window).cmdCancel, Qt::LeftButton);
         },
         [](Fixture&, frmMain&) { QVERIFY(!loaded<printing::frmPackage>()); }},
        // Exit asks whether to save the unsaved test first; No leaves.
        {"preview",
         [](Fixture& f, frmMain& w) -> forms::Form& {
             w.tbToolBar_ButtonClick(QStringLiteral("Print"));
             // The No is queued here for the save question that Exit or Escape asks later; verify
             // expects that box alone among those recorded as shown.
             f.boxes.answer(forms::vbNo);
             return form<printing::frmPrint>();
         },
         [](forms::Form& window) { static_cast<printing::frmPrint&>(window).cmdExit->press(); },
         [](Fixture& f, frmMain&) {
             QVERIFY(!loaded<printing::frmPrint>());
             QCOMPARE(f.boxes.shown().size(), 1);
             QCOMPARE(f.boxes.shown().first().text, QStringLiteral("Save File Before Exit??"));
         }},
    };
    return cases;
}

} // namespace

class tst_EscapeKey : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fixture;

private slots:
    // A new fixture for each row, so scripted answers and open windows start afresh.
    void init() { fixture = std::make_unique<Fixture>(); }
    void cleanup() { fixture.reset(); }

    // Each window gives two rows checked by the same verify, so Escape must leave what the
    // window's own way out leaves: five cases make ten rows, such as "users, escape" and "users,
    // its own way out".
    void escapeDoesWhatTheWindowsWayOutDoes_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("escape");
        for (int row = 0; row < windowCases().size(); ++row) {
            const char* name = windowCases().at(row).name;
            QTest::addRow("%s, escape", name) << row << true;
            QTest::addRow("%s, its own way out", name) << row << false;
        }
    }
    void escapeDoesWhatTheWindowsWayOutDoes()
    {
        QFETCH(int, row);
        QFETCH(bool, escape);
        const WindowCase& c = windowCases().at(row);
        frmMain& w = fixture->showChapter(testsupport::sample::hose);
        forms::Form& window = c.open(*fixture, w);
        QVERIFY(window.isVisible());
        // Activated and waited for, so the key reaches this window and not the question window
        // behind it.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (escape) {
            // A key goes to the focused widget when it lies in this window, as a real press would;
            // otherwise to the window itself.
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused && focused->window() == &window ? focused : &window, Qt::Key_Escape);
        } else {
            c.press(window);
        }
        // Run for both rows before verify, so Escape and the button are held to the same check on
        // boxes.
        fixture->verifyNoBoxes();
        c.verify(*fixture, w);
    }
};

QTEST_MAIN(tst_EscapeKey)
#include "tst_escapekey.moc"
