// The question window's toolbar: every key does its step, pressed with the
// mouse, pressed through the accessible name a screen reader offers, and
// reached and pressed from the keyboard.

#include "support/QuestionWindowFixture.h"
#include "support/SampleChapters.h"
#include "support/SpellingAnswers.h"

#include "editing/frmStrips.h"
#include "editing/frmThesaurus.h"
#include "helpmenu/HelpBinding.h"
#include "platform/forms/Clipboard.h"
#include "platform/forms/Frame.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/ToolButton.h"
#include "platform/forms/Toolbar.h"
#include "platform/help/HelpViewer.h"
#include "printing/frmPackage.h"
#include "printing/frmPrint.h"
#include "printing/frmSearch.h"
#include "questionwindow/frmMain.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <functional>

using forms::form;
using questionwindow::frmMain;

namespace {

enum class Press { Mouse, Accessible, Keys };

} // namespace

// Registering Press lets QTest::addColumn<Press> and QFETCH carry the pressing mode in each data
// row.
Q_DECLARE_METATYPE(Press)

namespace {

// What a key needs before it is pressed, and what it must have done.
struct KeyCase {
    // The toolbar key of the button, used both to look the button up and to name the case's data
    // rows.
    const char* key;
    // May be null, as for Save, Print, Camera, Help and Lock, and is then skipped before the
    // press.
    std::function<void(testsupport::QuestionWindowFixture&, frmMain&)> prepare;
    // Every case has one, and it is called without a null check after the press.
    std::function<void(testsupport::QuestionWindowFixture&, frmMain&)> verify;
};

// Focus goes to the box first so the key acts on it; the selection then spans the whole text, so
// "Fog nozzle" gives a length of 10.
void selectAllOf(forms::TextBox& box)
{
    box.setFocus();
    box.setSelStart(0);
    box.setSelLength(box.text().size());
}

// A word chosen in answer A, the field the language aids work on.
void chooseWordInAnswerA(frmMain& w)
{
    w.txtA->setText(QStringLiteral("Halyard rope"));
    w.txtA->setFocus();
    w.txtA->setSelStart(0);
    // The first 7 characters of "Halyard rope" are "Halyard", the word the Fonts and Terms checks
    // expect.
    w.txtA->setSelLength(7);
    // The clipboard is seeded with other text so that Terms' check of "Halyard" on the clipboard
    // can only pass if the key put it there.
    QApplication::clipboard()->setText(QStringLiteral("left over"));
}

// Answers the spelling run's dialogs, if any, by cancelling them.
std::unique_ptr<testsupport::SpellingAnswers> spelling;

// Built once and shared by the data function and the test, which index it by row, so the order of
// entries fixes each row's number.
const QList<KeyCase>& keyCases()
{
    using Fixture = testsupport::QuestionWindowFixture;
    static const QList<KeyCase> cases{
        {"New",
         [](Fixture&, frmMain& w) {
             // Every counter is set to "5" so that the check for "0" proves New reset it.
             for (forms::TextBox* box : {w.txtIncorrect, w.txtCorrect, w.txtCount, w.txtScore, w.txtTotal})
                 box->setText(QStringLiteral("5"));
             // The question numbers get a value the verify expects to find unchanged after New.
             w.txtQuestionNumbers->setText(QStringLiteral(" 12"));
             // Moving to record 2 first means position 0 afterwards shows New went back to the
             // first record.
             Fixture::moveTo(w, 2);
         },
         [](Fixture&, frmMain& w) {
             for (forms::TextBox* box : {w.txtIncorrect, w.txtCorrect, w.txtCount, w.txtScore, w.txtTotal})
                 QCOMPARE(box->text(), QStringLiteral("0"));
             QCOMPARE(w.txtQuestionNumbers->text(), QStringLiteral(" 12"));
             QCOMPARE(w.Data1->recordset().absolutePosition(), 0);
         }},
        {"Open",
         [](Fixture& f, frmMain&) { f.boxes.cancelFileDialog(); },
         [](Fixture&, frmMain&) { QVERIFY(!form<printing::frmPrint>().isVisible()); }},
        {"Save", nullptr, [](Fixture&, frmMain&) { QVERIFY(form<printing::frmPackage>().isVisible()); }},
        {"Print", nullptr,
         [](Fixture&, frmMain&) {
             QVERIFY(form<printing::frmPrint>().isVisible());
             QCOMPARE(form<printing::frmPrint>().FXLabel1->caption(), QStringLiteral("Constructed Test Package"));
         }},
        {"Cut",
         [](Fixture&, frmMain& w) {
             // Cut and Paste change answer text, so the window is unlocked first; Copy only reads
             // and does without.
             w.mnuUnlock_Click();
             w.txtA->setText(QStringLiteral("Fog nozzle"));
             selectAllOf(*w.txtA);
         },
         [](Fixture&, frmMain& w) {
             QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Fog nozzle"));
             // Cut takes the whole selection, so the box is left empty.
             QCOMPARE(w.txtA->text(), QString());
         }},
        {"Copy",
         [](Fixture&, frmMain& w) {
             // Clearing first keeps any earlier clipboard text from matching txtB by chance.
             QApplication::clipboard()->clear();
             selectAllOf(*w.txtB);
         },
         [](Fixture&, frmMain& w) { QCOMPARE(QApplication::clipboard()->text(), w.txtB->text()); }},
        {"Paste",
         [](Fixture&, frmMain& w) {
             w.mnuUnlock_Click();
             QApplication::clipboard()->setText(QStringLiteral("Smooth bore"));
             // The whole of txtC is selected, so the pasted text replaces it entirely.
             selectAllOf(*w.txtC);
         },
         [](Fixture&, frmMain& w) { QCOMPARE(w.txtC->text(), QStringLiteral("Smooth bore")); }},
        {"Find",
         [](Fixture& f, frmMain&) { f.boxes.answer(QStringLiteral("hydrant")); },
         [](Fixture&, frmMain& w) {
             // The search, answered with "hydrant", must have given the set the caption "Keyword
             // Search" and made at least one set call.
             QCOMPARE(Fixture::setCaptionOf(w), QStringLiteral("Keyword Search"));
             QVERIFY(!Fixture::setCalls(w).isEmpty());
         }},
        {"Camera", nullptr,
         [](Fixture&, frmMain&) {
             QVERIFY(form<editing::frmStrips>().isVisible());
             // Camera must open the strips form on its first tab, index 0.
             QCOMPARE(form<editing::frmStrips>().SSTab2->tab(), 0);
         }},
        {"Spell Check",
         [](Fixture&, frmMain& w) {
             // Created before the press so the spelling run's dialogs are answered; it is reset in
             // the verify so later rows run without it.
             spelling = std::make_unique<testsupport::SpellingAnswers>();
             // Starting away from record 0 makes the final position check mean something.
             Fixture::moveTo(w, 2);
         },
         [](Fixture&, frmMain& w) {
             // The run went through the set and stands on its first record.
             QCOMPARE(w.Data1->recordset().absolutePosition(), 0);
             spelling.reset();
         }},
        {"Fonts", [](Fixture&, frmMain& w) { chooseWordInAnswerA(w); },
         [](Fixture&, frmMain&) {
             auto& thesaurus = form<editing::frmThesaurus>();
             QVERIFY(thesaurus.isVisible());
             // The thesaurus is told the field, "A", and is given the word selected in it.
             QCOMPARE(thesaurus.txtClip->text(), QStringLiteral("A"));
             QCOMPARE(thesaurus.TextBox->text(), QStringLiteral("Halyard"));
         }},
        {"Help", nullptr,
         [](Fixture&, frmMain&) {
             // Checked apart from the next line, which would otherwise dereference a null viewer.
             QVERIFY(helpmenu::helpViewer());
             QVERIFY(helpmenu::helpViewer()->isVisible());
         }},
        {"Notes",
         [](Fixture&, frmMain& w) { w.fraNotes->setVisible(false); },
         [](Fixture&, frmMain& w) { QVERIFY(w.fraNotes->isVisible()); }},
        {"Terms", [](Fixture&, frmMain& w) { chooseWordInAnswerA(w); },
         [](Fixture&, frmMain&) {
             QVERIFY(form<printing::frmSearch>().isVisible());
             QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Halyard"));
             // The search form's txtClip must hold "Dog" after Terms is pressed.
             QCOMPARE(form<printing::frmSearch>().txtClip->text(), QStringLiteral("Dog"));
         }},
        {"Unlock",
         [](Fixture&, frmMain& w) { w.tbToolBar->button(QStringLiteral("Lock"))->click(); },
         [](Fixture&, frmMain& w) {
             // After Lock is clicked in the prepare step, pressing Unlock must leave txtQuestion
             // locked, with Lock shown and Unlock hidden.
             QVERIFY(w.txtQuestion->locked());
             QVERIFY(w.tbToolBar->button(QStringLiteral("Lock"))->visible());
             QVERIFY(!w.tbToolBar->button(QStringLiteral("Unlock"))->visible());
         }},
        {"Lock", nullptr,
         [](Fixture&, frmMain& w) {
             // Lock and Unlock take each other's place: pressing one hides it and shows the other.
             QVERIFY(!w.txtQuestion->locked());
             QVERIFY(!w.tbToolBar->button(QStringLiteral("Lock"))->visible());
             QVERIFY(w.tbToolBar->button(QStringLiteral("Unlock"))->visible());
         }},
    };
    return cases;
}

// The tool button a user presses for the key.
QToolButton* buttonWidget(frmMain& w, const QString& key)
{
    // The key leads to its action and then to the widget the toolbar made for it; qobject_cast
    // yields null if that widget is not a QToolButton.
    return qobject_cast<QToolButton*>(w.tbToolBar->widgetForAction(w.tbToolBar->button(key)->action()));
}

// Presses the key through the toolbar's accessible children, found by the
// name they offer, as a screen reader would.
bool pressAccessibly(frmMain& w, const QString& key)
{
    // Children are matched by the action's text, the name a screen reader offers, which need not
    // equal the key.
    const QString name = w.tbToolBar->button(key)->action()->text();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w.tbToolBar);
    // A null interface for the toolbar ends the loop at once, and the press reports false.
    for (int i = 0; bar && i < bar->childCount(); ++i) {
        QAccessibleInterface* child = bar->child(i);
        // Invisible children are skipped, so a hidden button sharing the name is never pressed.
        if (!child || child->text(QAccessible::Name) != name || child->state().invisible)
            continue;
        QAccessibleActionInterface* actions = child->actionInterface();
        // The first visible match that lacks a press action fails the press rather than the search
        // moving on.
        if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
            return false;
        actions->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }
    return false;
}

// F6 into the toolbar, Right until the keys stand on the button, Enter: the
// keys go back to where they came from and the button is pressed.
bool pressByKeys(frmMain& w, const QString& key)
{
    QWidget* origin = QApplication::focusWidget();
    // F6 goes to whatever has focus, or to the window when nothing does.
    QTest::keyClick(origin ? origin : static_cast<QWidget*>(&w), Qt::Key_F6);
    QToolButton* wanted = buttonWidget(w, key);
    // At most one Right per button, so a button the keys never reach, such as a hidden one, ends
    // the loop instead of looping forever.
    for (int i = 0; i < w.tbToolBar->buttonCount() && QApplication::focusWidget() != wanted; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    if (QApplication::focusWidget() != wanted)
        return false;
    QTest::keyClick(wanted, Qt::Key_Return);
    return true;
}

} // namespace

class tst_Toolbar : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::QuestionWindowFixture> fixture;

private slots:
    // Each data row gets a new fixture, so no state carries from one key or pressing mode to the
    // next.
    void init() { fixture = std::make_unique<testsupport::QuestionWindowFixture>(); }
    void cleanup() { fixture.reset(); }

    void eachKeyDoesItsStep_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Press>("press");
        // Each of the 16 cases yields three rows, such as "Cut, mouse", "Cut, accessible" and
        // "Cut, keys", 48 in all.
        for (int row = 0; row < keyCases().size(); ++row) {
            const char* key = keyCases().at(row).key;
            QTest::addRow("%s, mouse", key) << row << Press::Mouse;
            QTest::addRow("%s, accessible", key) << row << Press::Accessible;
            QTest::addRow("%s, keys", key) << row << Press::Keys;
        }
    }
    void eachKeyDoesItsStep()
    {
        QFETCH(int, row);
        QFETCH(Press, press);
        const KeyCase& c = keyCases().at(row);
        const QString key = QString::fromLatin1(c.key);
        frmMain& w = fixture->showChapter(testsupport::sample::hose);
        // The window must be exposed before prepare sets focus and selections in it.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (c.prepare)
            c.prepare(*fixture, w);
        w.activateWindow();
        QApplication::processEvents(); // the toolbar lays out a button shown just now
        if (press == Press::Mouse) {
            QToolButton* button = buttonWidget(w, key);
            // A missing or hidden button fails the mouse row, and the key is given as the message.
            QVERIFY2(button && button->isVisible(), c.key);
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (press == Press::Accessible) {
            QVERIFY2(pressAccessibly(w, key), c.key);
        } else {
            // Key clicks reach the window only once it is active.
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QVERIFY2(pressByKeys(w, key), c.key);
        }
        // This runs before the key's own checks, so no dialog may be left unanswered by any key.
        fixture->verifyNoBoxes();
        c.verify(*fixture, w);
    }

    // The toolbar stays out of the window's Tab order, before and after the
    // keys visit it; Escape takes them back to where they were.
    void theToolbarIsNoTabStop()
    {
        frmMain& w = fixture->showChapter(testsupport::sample::hose);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const auto tour = [&] {
            QList<QWidget*> stops;
            // A fixed 40 Tabs per tour gives two lists of equal length that can be compared item
            // by item.
            for (int i = 0; i < 40; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                stops << QApplication::focusWidget();
            }
            return stops;
        };
        // Each tour starts from cmdNext, so the lists before and after the toolbar visit start
        // alike.
        w.cmdNext->setFocus(Qt::TabFocusReason);
        const QList<QWidget*> before = tour();
        for (QWidget* stop : before)
            QVERIFY(stop && stop->parentWidget() != w.tbToolBar);

        w.cmdNext->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.cmdNext, Qt::Key_F6);
        // F6 must land on the first button, New, and Right must move to the next, Open.
        QCOMPARE(QApplication::focusWidget(), buttonWidget(w, QStringLiteral("New")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), buttonWidget(w, QStringLiteral("Open")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Escape must return focus to cmdNext, where F6 was pressed.
        QCOMPARE(QApplication::focusWidget(), w.cmdNext);
        QCOMPARE(tour(), before);
    }

    // The formatting keys stay hidden; pressed by code they style a focused
    // rich-text box's selection and leave any other box alone.
    void formattingKeysStyleOnlyRichText()
    {
        frmMain& w = fixture->showChapter(testsupport::sample::hose);
        for (const char* key : {"Bold", "Italic", "Underline", "Align Left", "Center", "Align Right"})
            QVERIFY(!w.tbToolBar->button(QString::fromLatin1(key))->visible());

        const QString plain = w.txtQuestion->text();
        w.txtQuestion->setFocus();
        // The handler is called directly because the formatting buttons are hidden.
        w.tbToolBar_ButtonClick(QStringLiteral("Bold"));
        QCOMPARE(w.txtQuestion->text(), plain);
        // On the plain box, Bold neither changes the text nor sets the button's value.
        QCOMPARE(w.tbToolBar->button(QStringLiteral("Bold"))->value(), 0);

        // Parented to the window, so it is deleted with it; the window is then activated so the
        // box can take focus.
        auto* rich = new QTextEdit(&w);
        rich->setHtml(QStringLiteral("Ventilation"));
        rich->show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        rich->setFocus();
        rich->selectAll();
        w.tbToolBar_ButtonClick(QStringLiteral("Bold"));
        QVERIFY(rich->textCursor().charFormat().fontWeight() > QFont::Normal);
        // Bold toggles the button's value to 1 on the first press and back to 0 on the second.
        QCOMPARE(w.tbToolBar->button(QStringLiteral("Bold"))->value(), 1);
        w.tbToolBar_ButtonClick(QStringLiteral("Bold"));
        QCOMPARE(w.tbToolBar->button(QStringLiteral("Bold"))->value(), 0);
        w.tbToolBar_ButtonClick(QStringLiteral("Italic"));
        QVERIFY(rich->textCursor().charFormat().fontItalic());
        w.tbToolBar_ButtonClick(QStringLiteral("Center"));
        QCOMPARE(rich->alignment(), Qt::AlignHCenter);
        w.tbToolBar_ButtonClick(QStringLiteral("Align Right"));
        QCOMPARE(rich->alignment(), Qt::AlignRight);
    }
};

// QTEST_MAIN provides main(), and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(tst_Toolbar)
#include "tst_toolbar.moc"
