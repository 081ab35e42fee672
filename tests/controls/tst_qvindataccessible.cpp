// The date-input control to a screen reader: its window is editable text
// whose value is the date shown, with its caret and selection, and the value
// follows every change of the date.
#include "controls/dateinput/QvindatClasses.h"
#include "platform/com/Control.h"
#include "platform/com/Registration.h"
#include "support/ReadByRuns.h"
#include "support/TestContainer.h"

#include <QAccessible>
#include <QDate>
#include <QTest>
#include <QWidget>

using namespace com;
using testsupport::TestContainer;

// Checks what QAccessible reports for the control's window: role, value, states and the text
// interface with caret and selection, and that the value tracks the control's Text.
class tst_QvindatAccessible : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theWindowIsEditableTextHoldingTheDate();
    void theValueFollowsTheDate_data();
    void theValueFollowsTheDate();
    void aWindowOfAnotherKindIsNotTheControls();

private:
    std::unique_ptr<TestContainer> container_;
    Ptr<Dispatch> control_;
    std::unique_ptr<QWidget> host_;
    QWidget* window_ = nullptr;
};

void tst_QvindatAccessible::init()
{
    container_ = std::make_unique<TestContainer>();
    QCOMPARE(registerLibrary(QStringLiteral(DRILLBOOK_QVINDAT)), kOk);
    control_ = container_->create(qvindat::controlClass, qvindat::eventsInterface);
    QVERIFY(control_);
    // host_ is sized but not shown; the window is created on it at (10,10), 150×24, and given a
    // known date before each test.
    host_ = std::make_unique<QWidget>();
    host_->resize(200, 60);
    QCOMPARE(Ptr<Control>::query(control_.get())->createWindow(host_.get(), QRect(10, 10, 150, 24), &window_), kOk);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("Text"), Variant::string(QStringLiteral("04/17/2001"))), kOk);
}

void tst_QvindatAccessible::cleanup()
{
    // The window is destroyed through the control while host_ still exists, then the control and
    // the container go.
    if (auto hosted = Ptr<Control>::query(control_.get()))
        hosted->destroyWindow();
    host_.reset();
    control_.reset();
    container_.reset();
}

void tst_QvindatAccessible::theWindowIsEditableTextHoldingTheDate()
{
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(window_);
    QVERIFY(said);
    QCOMPARE(said->role(), QAccessible::EditableText);
    QCOMPARE(said->text(QAccessible::Value), QStringLiteral("04/17/2001"));
    QVERIFY(said->state().editable);
    QVERIFY(said->state().focusable);

    QAccessibleTextInterface* text = said->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 10);
    // text(3, 5) reads from index 3 up to, not including, 5: the day "17".
    QCOMPARE(text->text(3, 5), QStringLiteral("17"));
    QCOMPARE(testsupport::readByRuns(*text), QStringLiteral("04/17/2001")); // to its last digit
    QCOMPARE(putProperty(control_.get(), QStringLiteral("SelStart"), Variant::i4(3)), kOk);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("SelLength"), Variant::i4(2)), kOk);
    // SelStart 3 with SelLength 2 gives a cursor at 3 and one selection from 3 to 5.
    QCOMPARE(text->cursorPosition(), 3);
    int start = -1, end = -1;
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(3, 5));

    // Read-only, the date can still be read but not edited.
    QCOMPARE(putProperty(control_.get(), QStringLiteral("ReadOnly"), Variant::i4(-1)), kOk);
    QVERIFY(!said->state().editable);
    QVERIFY(said->state().readOnly);
}

void tst_QvindatAccessible::theValueFollowsTheDate_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");

    // Text puts the shown string itself; DateFormat 2 spells the month out; LanguageNumber 8
    // leaves the numeric format unchanged.
    QTest::newRow("a new text") << "Text" << 0 << "12/24/1999";
    QTest::newRow("another format") << "DateFormat" << 2 << "April 17, 2001";
    QTest::newRow("another language") << "LanguageNumber" << 8 << "04/17/2001";
}

void tst_QvindatAccessible::theValueFollowsTheDate()
{
    QFETCH(QString, property);
    QFETCH(int, value);
    QFETCH(QString, shown);

    // Only the Text row is put as a string; the others put the row's number as i2.
    const Variant given = property == QLatin1String("Text") ? Variant::string(shown) : Variant::i2(std::int16_t(value));
    QCOMPARE(putProperty(control_.get(), property, given), kOk);
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(window_);
    QCOMPARE(said->text(QAccessible::Value), shown);
    // characterCount must match the length of the new value.
    QCOMPARE(said->textInterface()->characterCount(), int(shown.size()));

    // The arrow keys step the date, and the reader reads the new one.
    window_->setFocus();
    QTest::keyClick(window_, Qt::Key_Up);
    Variant text;
    QCOMPARE(getProperty(control_.get(), QStringLiteral("Text"), &text), kOk);
    QString now;
    QCOMPARE(text.toText(&now), kOk);
    QVERIFY(now != shown);
    // The value is read again after the key and must equal the control's new Text.
    QCOMPARE(said->text(QAccessible::Value), now);
}

void tst_QvindatAccessible::aWindowOfAnotherKindIsNotTheControls()
{
    // The control library answers for its own windows alone.
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(host_.get());
    QVERIFY(said);
    // host_ is a plain widget, so its interface is not the control's editable text.
    QVERIFY(said->role() != QAccessible::EditableText);
}

QTEST_MAIN(tst_QvindatAccessible)
#include "tst_qvindataccessible.moc"
