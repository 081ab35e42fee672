/*
 * Tests the dialog layer in two ways: scripted, where a ScriptedDialogs guard queues answers,
 * records every box shown and reports any script that runs out of step, and real, where Qt dialogs
 * really open. The free msgBox, inputBox and fileDialog calls go to the module made current by the
 * guard. In the real-dialog tests, a zero-delay or repeating timer inspects
 * QApplication::activeModalWidget while the modal loop runs, records what it sees and then clicks,
 * accepts or rejects the dialog, which lets the call return. Each guard puts back the module that
 * was current before it.
 */
#include "platform/forms/CommonDialogs.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/ScriptedDialogs.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace forms;

namespace {
// Title shared by several rows and tests; it is also searched for in the problem text to show
// which box went wrong.
const QString brisoltSpeaks = QStringLiteral("Brisolt Speaks");
// A long real message with two sentences, recorded word for word in the scripted test.
const QString whicleText = QStringLiteral(
    "Sorry, you can not unlock questions whicle taking the entire test.  Go to the Table Of Contents "
    "Window and select a specific chapter in order to unlock the questions.");
} // namespace

// What a real message box showed, read while it is open.
struct SeenBox {
    QString title;
    QString text;
    // Starts at AutoText so that a box never found by the timer fails the PlainText check.
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Filled in the order QMessageBox::buttons() returns, which follows layout, so callers sort
    // before comparing.
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// QTest runs each private slot as a test; a slot named X_data supplies the rows that the slot X
// then fetches.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void scriptedAnswersAreRecordedExactly_data();
    void scriptedAnswersAreRecordedExactly();
    void unexpectedBoxGetsItsCancelAnswer_data();
    void unexpectedBoxGetsItsCancelAnswer();
    void answerThatIsNotAButtonIsUnexpected();
    void inputBoxes();
    void unusedAnswersAreReported();
    void guardRestoresTheCurrentModule();
    void guardScriptsTheProgramsModule();
    void boxWithoutTitleUsesTheProgramTitle();
    void realMessageBoxShowsExactly_data();
    void realMessageBoxShowsExactly();
    void realMessageBoxWrapsALongWord_data();
    void realMessageBoxWrapsALongWord();
    void realInputBox();
    void realColorDialogTakesANameFromAssistiveTechnology();
    void realSaveDialogAddsTheRequiredExtension_data();
    void realSaveDialogAddsTheRequiredExtension();
    void fileFilters_data();
    void fileFilters();
    void fileAndPrinterDialogsTakeOnlyTheirAnswers();
};

// style is the combined flag value passed to msgBox; buttons, icon and defaultButton are the three
// parts the record must split it into, with defaultButton counted from 1. For example, "clear
// elephant" passes vbYesNo | vbCritical | vbDefaultButton2 and expects buttons vbYesNo, icon
// vbCritical and default 2. Rows with no icon flag expect icon 0; rows with no button flag expect
// buttons 0.
void DialogsTest::scriptedAnswersAreRecordedExactly_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("defaultButton");

    QTest::newRow("refusal") << brisoltSpeaks << whicleText << (vbCritical | vbOKOnly) << int(vbOK)
                             << int(vbOKOnly) << int(vbCritical) << 1;
    QTest::newRow("no records") << "Brisolt Software" << "No Records, Add Some?" << int(vbYesNoCancel)
                                << int(vbNo) << int(vbYesNoCancel) << 0 << 1;
    QTest::newRow("keyword retry") << brisoltSpeaks << "Try again?" << (vbYesNo | vbQuestion) << int(vbYes)
                                   << int(vbYesNo) << int(vbQuestion) << 1;
    QTest::newRow("clear elephant") << "Brisolt Software" << "Clear?" << (vbYesNo | vbCritical | vbDefaultButton2)
                                    << int(vbNo) << int(vbYesNo) << int(vbCritical) << 2;
    QTest::newRow("last question") << "Brisolt Software" << "This is the last question." << int(vbExclamation)
                                   << int(vbOK) << 0 << int(vbExclamation) << 1;
    QTest::newRow("lines joined with LF") << "Not So Fast!" << "one\ntwo" << int(vbInformation) << int(vbOK)
                                          << 0 << int(vbInformation) << 1;
    QTest::newRow("retry") << "Missing Data" << "x" << int(vbRetryCancel) << int(vbRetry) << int(vbRetryCancel)
                           << 0 << 1;
    QTest::newRow("abort") << "t" << "x" << (vbAbortRetryIgnore | vbDefaultButton2) << int(vbIgnore)
                           << int(vbAbortRetryIgnore) << 0 << 2;
}

// One queued answer and one box: the box must return the answer, cause no problem and be recorded
// field by field as the row says.
void DialogsTest::scriptedAnswersAreRecordedExactly()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, style);
    QFETCH(int, answer);
    QFETCH(int, buttons);
    QFETCH(int, icon);
    QFETCH(int, defaultButton);

    // The guard must exist before msgBox runs so that the free function reaches the scripted
    // module.
    ScriptedDialogs boxes;
    boxes.answer(answer);
    QCOMPARE(msgBox(text, style, title), answer);
    // On failure the problem text is printed, so a wrong split names the box at fault.
    QVERIFY2(boxes.ok(), qPrintable(boxes.problems()));
    QCOMPARE(boxes.shown().size(), 1);
    const ShownBox& box = boxes.shown().first();
    QCOMPARE(box.kind, ShownBox::Kind::Message);
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    QCOMPARE(box.buttons, buttons);
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.defaultButton, defaultButton);
    QCOMPARE(box.answer.toInt(), answer);
}

// With nothing scripted, a box returns Cancel where it has one; otherwise it returns its default
// button: Yes, No when vbDefaultButton2 is given, OK, or Abort.
void DialogsTest::unexpectedBoxGetsItsCancelAnswer_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK only") << int(vbOKOnly) << int(vbOK);
    QTest::newRow("OK/Cancel") << int(vbOKCancel) << int(vbCancel);
    QTest::newRow("Yes/No/Cancel") << int(vbYesNoCancel) << int(vbCancel);
    QTest::newRow("Yes/No") << int(vbYesNo) << int(vbYes);
    QTest::newRow("Yes/No, No default") << (vbYesNo | vbDefaultButton2) << int(vbNo);
    QTest::newRow("Retry/Cancel") << int(vbRetryCancel) << int(vbCancel);
    QTest::newRow("Abort/Retry/Ignore") << int(vbAbortRetryIgnore) << int(vbAbort);
}

void DialogsTest::unexpectedBoxGetsItsCancelAnswer()
{
    QFETCH(int, style);
    QFETCH(int, answer);
    ScriptedDialogs boxes;
    // No answer is queued, so this box is unexpected.
    QCOMPARE(msgBox(QStringLiteral("I Am Disappointed!"), style, brisoltSpeaks), answer);
    QVERIFY(!boxes.ok());
    QCOMPARE(boxes.dialogs().unexpected().size(), 1);
    QVERIFY(boxes.problems().contains(QStringLiteral("I Am Disappointed!"))); // the test can say which box
    QVERIFY(boxes.problems().contains(brisoltSpeaks));
}

// A queued answer that is none of the box's buttons is used up and reported, and the box falls
// back to its cancel answer (OK for an OK-only box).
void DialogsTest::answerThatIsNotAButtonIsUnexpected()
{
    ScriptedDialogs boxes;
    boxes.answer(vbYes).answer(vbOK);
    QCOMPARE(msgBox(QStringLiteral("Done."), vbOKOnly, QStringLiteral("t")), int(vbOK)); // Yes is no button here
    QCOMPARE(boxes.dialogs().pendingAnswers(), 1); // the wrong answer was spent on this box
    // The problem names the refused answer by its number.
    QVERIFY(boxes.problems().contains(QStringLiteral("scripted answer 6")));
}

// Answers are queued in order and typed: a string answers an input box, a number answers a message
// box. A box whose kind does not match the next answer does not consume it.
void DialogsTest::inputBoxes()
{
    ScriptedDialogs boxes;
    boxes.answer(QStringLiteral("halligan")).answer(vbYes);
    const QString prompt = QStringLiteral("Enter Keyword To Search Question Banks.");
    const QString title = QStringLiteral("Search Question Banks For Keywords");
    QCOMPARE(inputBox(prompt, title), QStringLiteral("halligan"));
    // The next answer is for a message box: this input box is unexpected, gets
    // "" (as if cancelled) and leaves that answer for its box.
    QCOMPARE(inputBox(prompt, title, QStringLiteral("0")), QString());
    QCOMPARE(msgBox(QStringLiteral("Again?"), vbYesNo, title), int(vbYes));

    // Unexpected boxes are recorded as well, with expected false and their default text.
    QCOMPARE(boxes.shown().size(), 3);
    const ShownBox& first = boxes.shown().at(0);
    QCOMPARE(first.kind, ShownBox::Kind::Input);
    QCOMPARE(first.text, prompt);
    QCOMPARE(first.title, title);
    QVERIFY(first.expected);
    QCOMPARE(boxes.shown().at(1).defaultText, QStringLiteral("0"));
    QVERIFY(!boxes.shown().at(1).expected);
    QVERIFY(boxes.shown().at(2).expected);
    // The one unexpected input box is enough to make the script fail.
    QVERIFY(!boxes.ok());
}

// One box takes the OK answer; the string answer is left over and is reported as a problem.
void DialogsTest::unusedAnswersAreReported()
{
    ScriptedDialogs boxes;
    boxes.answer(vbOK).answer(QStringLiteral("word"));
    QCOMPARE(msgBox(QStringLiteral("one"), vbOKOnly, QStringLiteral("t")), int(vbOK));
    QVERIFY(!boxes.ok());
    QVERIFY(boxes.problems().contains(QStringLiteral("1 scripted answer(s) never used")));
}

// A guard with no argument scripts its own module and makes it current only for its own lifetime.
void DialogsTest::guardRestoresTheCurrentModule()
{
    Dialogs program;
    Dialogs::setCurrent(&program);
    {
        ScriptedDialogs boxes;
        QVERIFY(Dialogs::current() == &boxes.dialogs());
        QVERIFY(Dialogs::current() != &program);
    }
    QVERIFY(Dialogs::current() == &program);
    // The program's own module is never put into scripted mode by a guard that was not given it.
    QVERIFY(!program.scripted());
    Dialogs::setCurrent(nullptr);
}

// A guard given a module scripts that module in place: boxes are recorded in the module's shown()
// while the guard lives, and the record is emptied when it goes.
void DialogsTest::guardScriptsTheProgramsModule()
{
    Dialogs program;
    program.setApplicationTitle(QStringLiteral("drillbook"));
    Dialogs::setCurrent(&program);
    {
        ScriptedDialogs boxes(program);
        boxes.answer(vbNo);
        // No title is passed, so the module's title set above applies.
        QCOMPARE(msgBox(QStringLiteral("Quit?"), vbYesNo), int(vbNo));
        QVERIFY(boxes.ok());
        QCOMPARE(program.shown().size(), 1);
    }
    QVERIFY(!program.scripted());
    QVERIFY(program.shown().isEmpty());
    QVERIFY(Dialogs::current() == &program);
    Dialogs::setCurrent(nullptr);
    {
        Dialogs gone;
        Dialogs::setCurrent(&gone);
    }
    QCOMPARE(Dialogs::current(), nullptr); // a destroyed module is never left current
}

void DialogsTest::boxWithoutTitleUsesTheProgramTitle()
{
    ScriptedDialogs boxes;
    boxes.dialogs().setApplicationTitle(QStringLiteral("drillbook"));
    boxes.answer(vbOK).answer(vbOK);
    msgBox(QStringLiteral("Done spell checking. 3 typing errors handled."));
    // An explicitly empty title differs from no title and is kept empty.
    msgBox(QStringLiteral("empty title"), vbOKOnly, QString());
    QCOMPARE(boxes.shown().at(0).title, QStringLiteral("drillbook"));
    QCOMPARE(boxes.shown().at(1).title, QString()); // a given title is shown as given
}

// Columns: the flags, the standard buttons the box must show, its default, its icon, the button
// the timer clicks, and the value msgBox must return. vbExclamation shows the Warning icon, and
// vbDefaultButton2 makes the second button the default.
void DialogsTest::realMessageBoxShowsExactly_data()
{
    using B = QMessageBox::StandardButton;
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<B>>("buttons");
    QTest::addColumn<B>("defaultButton");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<B>("press");
    QTest::addColumn<int>("answer");

    QTest::newRow("critical OK") << (vbCritical | vbOKOnly) << QList<B>{B::Ok} << B::Ok << QMessageBox::Critical
                                 << B::Ok << int(vbOK);
    QTest::newRow("yes no cancel") << int(vbYesNoCancel) << QList<B>{B::Yes, B::No, B::Cancel} << B::Yes
                                   << QMessageBox::NoIcon << B::No << int(vbNo);
    QTest::newRow("question, No default") << (vbYesNo | vbQuestion | vbDefaultButton2) << QList<B>{B::Yes, B::No}
                                          << B::No << QMessageBox::Question << B::Yes << int(vbYes);
    QTest::newRow("exclamation OK/Cancel") << (vbOKCancel | vbExclamation) << QList<B>{B::Ok, B::Cancel} << B::Ok
                                           << QMessageBox::Warning << B::Cancel << int(vbCancel);
    QTest::newRow("information retry") << (vbRetryCancel | vbInformation) << QList<B>{B::Retry, B::Cancel}
                                       << B::Retry << QMessageBox::Information << B::Retry << int(vbRetry);
    QTest::newRow("abort retry ignore") << int(vbAbortRetryIgnore) << QList<B>{B::Abort, B::Retry, B::Ignore}
                                        << B::Abort << QMessageBox::NoIcon << B::Ignore << int(vbIgnore);
}

void DialogsTest::realMessageBoxShowsExactly()
{
    using B = QMessageBox::StandardButton;
    QFETCH(int, style);
    QFETCH(QList<B>, buttons);
    QFETCH(B, defaultButton);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(B, press);
    QFETCH(int, answer);

    // Markup and a newline in the text check that the box shows it as plain text, exactly as
    // passed.
    const QString text = QStringLiteral("<b>Captain's</b> line one\nline two");
    SeenBox seen;
    // Fires once the modal loop of msgBox is running, so the box is the active modal widget; if
    // none is found the fields keep their defaults and the comparisons fail.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << box->standardButton(button);
        seen.defaultButton = box->standardButton(box->defaultButton());
        // The click closes the box and ends its loop, so msgBox returns the answer mapped from
        // this button.
        box->button(press)->click();
    });
    Dialogs dialogs;
    QCOMPARE(dialogs.msgBox(text, style, brisoltSpeaks), answer);
    QCOMPARE(seen.title, brisoltSpeaks);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.format, Qt::PlainText); // markup-like text shows as written
    QCOMPARE(seen.icon, icon);
    // Button order depends on layout, so both lists are sorted and only the set is compared.
    std::sort(seen.buttons.begin(), seen.buttons.end());
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(seen.buttons, buttons);
    QCOMPARE(seen.defaultButton, defaultButton);
    // Only scripted boxes are recorded; a real one leaves shown() empty.
    QVERIFY(dialogs.shown().isEmpty()); // real boxes are not recorded
}

// A word longer than any line in a box: a keyword of 400 letters in the box
// that says it was not found, a long path. The box stays within the screen,
// the word wraps inside it, every letter shown, and the text stays exactly
// the message for whatever reads or copies it.
void DialogsTest::realMessageBoxWrapsALongWord_data()
{
    // word is the unbroken run that has to wrap; text is the whole message that contains it.
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("text");
    const QString keyword(400, QLatin1Char('k'));
    QTest::newRow("keyword") << keyword
                             << keyword
                                    + QStringLiteral(" - Does not appear anywhere in your question database. Would you "
                                                     "like to search again?");
    // The prefix is 23 characters and each added segment is 31, so nine appends give 302; cutting
    // to 296 and adding ".qdb" gives a 300-character path.
    QString path = QStringLiteral("/home/kim/Drills&Tests/");
    while (path.size() < 296)
        path += QStringLiteral("engine_company_pump_operations_");
    path = path.left(296) + QStringLiteral(".qdb");
    QTest::newRow("path") << path << QStringLiteral("The question bank\n%1\ncould not be opened.").arg(path);
}

void DialogsTest::realMessageBoxWrapsALongWord()
{
    QFETCH(QString, word);
    QFETCH(QString, text);
    QString boxText;
    // Every visible label with text is collected, so the test also proves that the message appears
    // in exactly one label.
    QStringList shown; // the texts of the box's visible labels
    QString accessibleName;
    QString accessibleBoxText;
    QString labelCopy;
    bool selectable = false;
    bool textBeforeButtons = false; // as a screen reader goes through the box
    int linesNeeded = 0;
    int linesGiven = 0;
    int labelWidth = 0;
    int boxWidth = 0;
    int screenWidth = 0;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxText = box->text();
        accessibleBoxText = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Value);
        QLabel* label = nullptr;
        // The last visible label with text is taken as the message label for the width,
        // accessibility and copy checks.
        for (QLabel* each : box->findChildren<QLabel*>()) {
            if (each->isVisible() && !each->text().isEmpty()) {
                shown << each->text();
                label = each;
            }
        }
        if (label) {
            QAccessibleInterface* boxInterface = QAccessible::queryAccessibleInterface(box);
            // The label must come before the button box among the dialog's accessible children,
            // the order a screen reader follows.
            textBeforeButtons =
                boxInterface->indexOfChild(QAccessible::queryAccessibleInterface(label))
                < boxInterface->indexOfChild(QAccessible::queryAccessibleInterface(box->findChild<QDialogButtonBox*>()));
            accessibleName = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            const QFontMetrics metrics(label->font());
            labelWidth = label->width();
            // Ceiling division of the word's pixel width by the label width; for example, 2450 px
            // in a 400 px label gives (2450 + 399) / 400 = 7 lines.
            linesNeeded = (metrics.horizontalAdvance(word) + labelWidth - 1) / labelWidth;
            // The number of whole lines the label's height holds at this font.
            linesGiven = label->height() / metrics.lineSpacing();
            selectable = box->textInteractionFlags() & Qt::TextSelectableByMouse;
            if (selectable) {
                // The clipboard is cleared first so that old content cannot pass the copy check;
                // the copy is only checked when the text can be selected.
                QGuiApplication::clipboard()->clear();
                QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
                labelCopy = QGuiApplication::clipboard()->text();
            }
        }
        boxWidth = box->width();
        screenWidth = box->screen()->availableGeometry().width();
        // No is clicked, so msgBox must return vbNo.
        box->button(QMessageBox::No)->click();
    });
    Dialogs dialogs;
    QCOMPARE(dialogs.msgBox(text, vbYesNo | vbQuestion, brisoltSpeaks), int(vbNo));
    QCOMPARE(boxText, text);
    QCOMPARE(shown, QStringList{text});
    QCOMPARE(accessibleName, text);
    QCOMPARE(accessibleBoxText, text);
    QVERIFY(textBeforeButtons);
    if (selectable)
        QCOMPARE(labelCopy, text);
    // One line more than the word needs, to leave room for the rest of the message.
    QVERIFY2(linesGiven >= linesNeeded + 1,
             qPrintable(QStringLiteral("%1 lines for a word that needs %2 and the rest of the text")
                            .arg(linesGiven)
                            .arg(linesNeeded)));
    // The label fits inside the box, and the box fits inside the screen's available width.
    QVERIFY2(labelWidth < boxWidth, qPrintable(QStringLiteral("%1 in %2").arg(labelWidth).arg(boxWidth)));
    QVERIFY2(boxWidth <= screenWidth, qPrintable(QStringLiteral("%1 on %2").arg(boxWidth).arg(screenWidth)));
}

void DialogsTest::realInputBox()
{
    const QString prompt = QStringLiteral("Enter Keyword To Search Question Banks.");
    const QString title = QStringLiteral("Search Question Banks For Keywords");
    Dialogs dialogs;
    // The same module is reused to check that an accepted dialog and a rejected one each return
    // the right value.
    for (bool accept : {true, false}) {
        QString seenTitle;
        QString seenDefault;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seenTitle = dialog->windowTitle();
            seenDefault = dialog->textValue();
            // Text is typed even before rejecting, so the test proves a cancel returns an empty
            // string and not what was typed.
            dialog->setTextValue(QStringLiteral("pike pole"));
            accept ? dialog->accept() : dialog->reject();
        });
        const QString answer = dialogs.inputBox(prompt, title, QStringLiteral("hose"));
        QCOMPARE(seenTitle, title);
        QCOMPARE(seenDefault, QStringLiteral("hose"));
        QCOMPARE(answer, accept ? QStringLiteral("pike pole") : QString());
    }
}

// The dialog reads the patterns from the descriptions alone, so each must
// name them exactly, whatever blanks the filter has around its parts.
void DialogsTest::fileFilters_data()
{
    // filter uses pipe-separated description and pattern pairs; expected is the Qt form, with
    // entries joined by ";;".
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("named") << "QFX Files (*.qfx)|*.qfx" << "QFX Files (*.qfx)";
    QTest::newRow("blanks around the parts") << "QFX Files (*.qfx)|*.qfx | All Files (*.*) | *.* "
                                             << "QFX Files (*.qfx);;All Files (*.*)";
    // Patterns missing from the description are appended in parentheses, and ";" between patterns
    // becomes a space.
    QTest::newRow("patterns not named") << "Videos|*.wmv ;*.mpg" << "Videos (*.wmv *.mpg)";
    // A description whose pattern is blank is dropped.
    QTest::newRow("description without patterns") << "Pictures|  |Text|*.txt" << "Text (*.txt)";
    QTest::newRow("empty") << "" << "";
}

void DialogsTest::fileFilters()
{
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    QCOMPARE(qtFileFilter(filter), expected);
}

// A file dialog never takes a message box's answer or a printer dialog's,
// and the other way round: a script out of step is reported, and the
// dialog is cancelled.
void DialogsTest::fileAndPrinterDialogsTakeOnlyTheirAnswers()
{
    // Script: one message answer now, then a file choice, then a cancel, each to be taken only by
    // its own kind of dialog.
    ScriptedDialogs boxes;
    boxes.answer(vbYes);
    // The file dialog is unexpected and returns empty, leaving the Yes answer for the message box
    // after it.
    QCOMPARE(fileDialog({FileRequest::Mode::Save, QStringLiteral("*.qfx|*.qfx")}), QString());
    QCOMPARE(msgBox(QStringLiteral("Save?"), vbYesNo), int(vbYes));
    boxes.chooseFile(QStringLiteral("/tmp/a.qfx"));
    // The queued file choice does not fit a message box, so the box gets its cancel answer and the
    // choice waits for the next file dialog.
    QCOMPARE(msgBox(QStringLiteral("Save?"), vbYesNoCancel), int(vbCancel));
    QCOMPARE(fileDialog({}), QStringLiteral("/tmp/a.qfx"));
    boxes.cancelFileDialog();
    QCOMPARE(fileDialog({}), QString());
    // All five dialogs are recorded; only those on the two lines marked unexpected are counted as
    // unexpected.
    QCOMPARE(boxes.shown().size(), 5);
    QCOMPARE(boxes.dialogs().unexpected().size(), 2);
    QVERIFY(boxes.problems().contains(QLatin1String("unexpected file dialog")));
    QVERIFY(boxes.problems().contains(QLatin1String("is for a file dialog")));
}

// The colour dialog's HTML field set through assistive technology chooses
// that colour, as typing it does.
void DialogsTest::realColorDialogTakesANameFromAssistiveTechnology()
{
    bool found = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Line edits inside spin boxes are the numeric fields and are skipped, leaving the HTML
        // name field.
        for (auto* field : dialog->findChildren<QLineEdit*>()) {
            if (qobject_cast<QAbstractSpinBox*>(field->parentWidget()))
                continue;
            found = true;
            // Setting the value through the accessibility interface must choose the colour, just
            // as typing does.
            QAccessible::queryAccessibleInterface(field)->setText(QAccessible::Value, QStringLiteral("#102030"));
        }
        // The accept waits for a later pass of the event loop, after the text has been set.
        QTimer::singleShot(0, dialog, [dialog] { dialog->accept(); });
    });
    Dialogs dialogs;
    // The starting colour is white; the chosen colour comes back as an int, or nothing when the
    // dialog is cancelled.
    const std::optional<int> chosen = dialogs.colorDialog(0xFFFFFF);
    QVERIFY(found);
    QVERIFY(chosen);
    // #102030 gives red 0x10, green 0x20 and blue 0x30; with red in the low byte that is 0x302010.
    QCOMPARE(*chosen, 0x302010); // red in the low byte
}

// The save dialog hands back the name with the extension the request needs,
// and asks before replacing the file of that name, not of the name typed.
void DialogsTest::realSaveDialogAddsTheRequiredExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing"); // a file there before
    QTest::addColumn<QString>("returned");
    QTest::addColumn<QString>("asked");    // the file the replace prompt names
    // Each row gives the name typed, a file created beforehand (or none), the path expected back,
    // and the name the replace prompt must show (or none when no prompt is expected).
    QTest::newRow("a dot in the name") << "test.v2" << "" << "test.v2.qfx" << "";
    QTest::newRow("the extension in capitals") << "TEST.QFX" << "" << "TEST.QFX" << "";
    QTest::newRow("the name as typed exists") << "test.v2" << "test.v2" << "test.v2.qfx" << "";
    QTest::newRow("the completed name exists") << "test.v2" << "test.v2.qfx" << "test.v2.qfx" << "test.v2.qfx";
}

void DialogsTest::realSaveDialogAddsTheRequiredExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(QString, returned);
    QFETCH(QString, asked);
    // The directory and the files made in it are removed when the test ends.
    QTemporaryDir dir;
    if (!existing.isEmpty()) {
        // An empty file is created only when the row names one; it is closed when it goes out of
        // scope.
        QFile file(dir.filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList prompts;
    // A repeating timer is used because the replace prompt opens on top of the file dialog after
    // the accept, so more than one modal widget has to be answered in turn.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            prompts << box->text();
            // Yes agrees to replace, so the dialog returns the completed name.
            box->button(QMessageBox::Yes)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // The accept is invoked by name through the meta-object system.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    answer.start(20);
    // The typed name is given as the start path inside the temporary directory.
    FileRequest request{FileRequest::Mode::Save, QStringLiteral("QFX Files (*.qfx)|*.qfx"), dir.filePath(typed), true};
    request.requiredSuffix = QStringLiteral("qfx");
    Dialogs dialogs;
    QCOMPARE(dialogs.fileDialog(request), dir.filePath(returned));
    // A prompt appears only when the completed name, not the typed one, already exists.
    QCOMPARE(prompts.size(), asked.isEmpty() ? 0 : 1);
    if (!asked.isEmpty())
        QVERIFY2(prompts.at(0).startsWith(asked + QStringLiteral(" already exists")), qPrintable(prompts.at(0)));
}

// Creates the application object the widget tests need and runs every slot.
QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"

