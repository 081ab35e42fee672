#include "platform/core/Errors.h"
#include "platform/core/Fault.h"
#include "platform/forms/Application.h"
#include "platform/forms/FailureRegimes.h"
#include "platform/forms/ScriptedDialogs.h"
#include "support/FailOnFault.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QTest>

#include <new>
#include <stdexcept>

using namespace forms;

namespace {
// Throws the program's own error; the tests expect it to carry number 3021 and the text "No
// current record.".
[[noreturn]] void noCurrentRecord()
{
    throw platform::errors::noCurrentRecord();
}

// The failures a statement can end with: an error the program raises, and
// programming faults of several kinds.
[[noreturn]] void fail(const QString& kind)
{
    if (kind == QLatin1String("runtime"))
        noCurrentRecord();
    if (kind == QLatin1String("logic"))
        throw std::logic_error("index past the end");
    if (kind == QLatin1String("bad_alloc"))
        throw std::bad_alloc();
    // Any kind not named above, such as the data rows' "int", throws a plain int that derives from
    // no exception class.
    throw 42;
}

// What reached the fault hook while it lived.
struct FaultLog {
    QStringList places;
    QStringList texts;
    // The lists are declared before the handler, so they are built before it is installed and
    // destroyed after it goes; the lambda captures this, so it fills this object's lists.
    platform::ScopedFaultHandler handler{[this](const QString& where, const QString& what) {
        places << where;
        texts << what;
    }};
};

// The debug messages of the forms layer while it lives, with their category;
// debug is switched on for drillbook.forms alone, as a user would.
struct FormsDebugLog {
    struct Line {
        QString category;
        QString text;
    };
    FormsDebugLog()
    {
        // Turns on debug output for drillbook.forms alone; other categories keep their default
        // rules.
        QLoggingCategory::setFilterRules(QStringLiteral("drillbook.forms.debug=true"));
        // The handler lambda must be captureless to convert to a QtMessageHandler, so it finds its
        // log through this static; it has to be set before the handler can fire.
        current() = this;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            // Only debug messages are kept; other types are dropped and not passed to the previous
            // handler.
            if (type == QtDebugMsg)
                current()->lines.append({QString::fromUtf8(context.category), text});
        });
    }
    ~FormsDebugLog()
    {
        // Puts back the handler saved at construction and clears the static, so a later log starts
        // clean. The tests end each log's scope before making the next.
        qInstallMessageHandler(previous);
        current() = nullptr;
        // An empty rule set removes the rule this log added.
        QLoggingCategory::setFilterRules(QString());
    }
    static FormsDebugLog*& current()
    {
        static FormsDebugLog* log = nullptr;
        return log;
    }
    QList<Line> lines;
    QtMessageHandler previous = nullptr;
};

// An object whose user event ends with the failure named.
class Thrower : public QObject {
    Q_OBJECT
public:
    explicit Thrower(const QString& kind) : kind_(kind) {}
    bool event(QEvent* event) override
    {
        // The throw leaves event() and so goes back through sendEvent into the application's event
        // dispatch; every other event takes QObject's normal path.
        if (event->type() == QEvent::User)
            fail(kind_);
        return QObject::event(event);
    }

private:
    QString kind_;
};
} // namespace

class FailureRegimesTest : public QObject {
    Q_OBJECT

private slots:
    void bestEffortSkipsAFailingStatementAndGoesOn();
    void bestEffortWithoutFailures();
    void leaveOnErrorStopsAtTheFirstFailure();
    void leaveOnErrorCompletes();
    void failingTestRunsTheBranchItGuards_data();
    void failingTestRunsTheBranchItGuards();

    // These five tests read the same rows, built by the static failures().
    void bestEffortReportsOnlyFaults_data() { failures(); }
    void bestEffortReportsOnlyFaults();
    void bestEffortLogsEveryFailureItPassesOver_data() { failures(); }
    void bestEffortLogsEveryFailureItPassesOver();
    void leaveOnErrorReportsOnlyFaults_data() { failures(); }
    void leaveOnErrorReportsOnlyFaults();
    void testOrReportsOnlyFaults_data() { failures(); }
    void testOrReportsOnlyFaults();
    void testOrLogsTheFailureItPassesOver_data() { failures(); }
    void testOrLogsTheFailureItPassesOver();

    void escapedFailuresReachTheUser_data();
    void escapedFailuresReachTheUser();
    void theProgramShowsFaultsInABox();
    void faultsFailTheRunningTestUnderTheGuard();

private:
    static void failures();
};

void FailureRegimesTest::bestEffortSkipsAFailingStatementAndGoesOn()
{
    const FaultLog faults;
    QStringList ran;
    const Failures failures = bestEffort({
        [&] { ran << "1"; },
        [&] { noCurrentRecord(); ran << "never"; },
        [&] { ran << "3"; },
        [&] { throw std::runtime_error("not a number"); },
        [&] { ran << "5"; },
    });
    QCOMPARE(ran, QStringList({"1", "3", "5"}));
    // Failures converts to true when any statement failed; here two of five did, and statements 3
    // and 5 still ran.
    QVERIFY(failures);
    QCOMPARE(failures.count, 2);
    QCOMPARE(failures.lastNumber, 0); // the last failure carried no number
    QCOMPARE(failures.lastDescription, QStringLiteral("not a number"));
    // Only the std::runtime_error reaches the hook; the program's own error from statement 2 is
    // counted but not reported.
    QCOMPARE(faults.texts, QStringList({"not a number"}));
}

void FailureRegimesTest::bestEffortWithoutFailures()
{
    int ran = 0;
    const Failures failures = bestEffort({[&] { ++ran; }, [&] { ++ran; }});
    QCOMPARE(ran, 2);
    // With no failures the result tests false and lastNumber stays 0.
    QVERIFY(!failures);
    QCOMPARE(failures.lastNumber, 0);
}

void FailureRegimesTest::leaveOnErrorStopsAtTheFirstFailure()
{
    QStringList ran;
    int number = -1;
    // The first failure abandons the rest of the lambda, so "load file" never runs, and the
    // error's number is written through the pointer.
    const bool completed = leaveOnError([&] {
        ran << "open dialog";
        noCurrentRecord();
        ran << "load file";
    }, &number);
    QVERIFY(!completed);
    QCOMPARE(ran, QStringList({"open dialog"}));
    QCOMPARE(number, 3021);
}

void FailureRegimesTest::leaveOnErrorCompletes()
{
    int number = -1;
    QVERIFY(leaveOnError([] {}, &number));
    // On completion the number is set to 0, overwriting the -1 it started with.
    QCOMPARE(number, 0);
}

void FailureRegimesTest::failingTestRunsTheBranchItGuards_data()
{
    QTest::addColumn<bool>("fails");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("onFailure");
    QTest::addColumn<bool>("expected");
    QTest::newRow("true test") << false << true << true << true;
    QTest::newRow("false test") << false << false << true << false;
    // When the condition throws, testOr returns the onFailure value whatever value would have
    // been; the next row shows value true yielding false.
    QTest::newRow("failing test runs the branch") << true << false << true << true;
    QTest::newRow("failing test, branch skipped") << true << true << false << false;
}

void FailureRegimesTest::failingTestRunsTheBranchItGuards()
{
    QFETCH(bool, fails);
    QFETCH(bool, value);
    QFETCH(bool, onFailure);
    QFETCH(bool, expected);
    const bool result = testOr(onFailure, [&] {
        if (fails)
            noCurrentRecord();
        return value;
    });
    QCOMPARE(result, expected);
}

void FailureRegimesTest::failures()
{
    QTest::addColumn<QString>("kind");
    // The number is 3021 for the program's own error and 0 for every fault.
    QTest::addColumn<int>("number");      // what the regime hands on
    QTest::addColumn<QString>("fault");   // what reaches the hook; empty for none
    QTest::newRow("an expected error is skipped silently") << "runtime" << 3021 << QString();
    QTest::newRow("a logic error is a fault") << "logic" << 0 << "index past the end";
    QTest::newRow("running out of memory is a fault") << "bad_alloc" << 0 << "std::bad_alloc";
    QTest::newRow("a thrown non-exception is a fault") << "int" << 0 << "an exception of unknown type";
}

void FailureRegimesTest::bestEffortReportsOnlyFaults()
{
    QFETCH(QString, kind);
    QFETCH(int, number);
    QFETCH(QString, fault);
    const FaultLog faults;
    QStringList ran;
    const Failures failures = bestEffort({
        [&] { ran << "before"; },
        [&] { fail(kind); },
        [&] { ran << "after"; },
    });
    QCOMPARE(ran, QStringList({"before", "after"}));
    QCOMPARE(failures.count, 1);
    QCOMPARE(failures.lastNumber, number);
    // The hook sees the failure only when it is a fault; for "runtime" it must see nothing.
    QCOMPARE(faults.texts, fault.isEmpty() ? QStringList() : QStringList({fault}));
    if (!fault.isEmpty()) {
        // For a fault, lastDescription is the same text the hook was given.
        QCOMPARE(failures.lastDescription, fault);
        // The place is the step that ran the statements, not the regime.
        QVERIFY2(faults.places.first().startsWith(QLatin1String("tst_failureregimes.cpp:")),
                 qPrintable(faults.places.first()));
    }
}

void FailureRegimesTest::bestEffortLogsEveryFailureItPassesOver()
{
    QFETCH(QString, kind);
    QFETCH(int, number);
    const FaultLog faults;
    Failures failures;
    int line = 0;
    {
        // The log is scoped to this block so that it is gone before the quiet log below is made.
        const FormsDebugLog log;
        // clang-format off
        line = __LINE__; failures = bestEffort({
            [] {},
            [&] { fail(kind); },
            [] {},
            [] { noCurrentRecord(); },
        });
        // clang-format on
        QCOMPARE(failures.count, 2);
        QCOMPARE(log.lines.size(), 2);
        const QString place = QStringLiteral("tst_failureregimes.cpp:%1 (").arg(line);
        const QString function = QStringLiteral("bestEffortLogsEveryFailureItPassesOver");
        for (const FormsDebugLog::Line& logged : log.lines) {
            QCOMPARE(logged.category, QStringLiteral("drillbook.forms"));
            QVERIFY2(logged.text.startsWith(place) && logged.text.contains(function), qPrintable(logged.text));
        }
        // Statements are counted from 1. For kind "logic" the expected end is "statement 2 of 4
        // passed over after error 0: index past the end". For a fault the text matches what the
        // hook received.
        QVERIFY2(log.lines[0].text.endsWith(QStringLiteral("statement 2 of 4 passed over after error %1: %2")
                                                .arg(number)
                                                .arg(kind == QLatin1String("runtime") ? QStringLiteral("No current record.")
                                                                                     : faults.texts.value(0))),
                 qPrintable(log.lines[0].text));
        // The program's own error is logged too, with its number and message, though it never
        // reaches the hook.
        QVERIFY2(log.lines[1].text.endsWith(QLatin1String("statement 4 of 4 passed over after error 3021: No current record.")),
                 qPrintable(log.lines[1].text));
    }
    // A step without failures says nothing.
    const FormsDebugLog quiet;
    bestEffort({[] {}, [] {}});
    QVERIFY(quiet.lines.isEmpty());
}

void FailureRegimesTest::leaveOnErrorReportsOnlyFaults()
{
    QFETCH(QString, kind);
    QFETCH(int, number);
    QFETCH(QString, fault);
    const FaultLog faults;
    QStringList ran;
    int reported = -1;
    // leaveOnError catches every kind of failure, so the statement after it always runs.
    const bool completed = leaveOnError([&] {
        ran << "before";
        fail(kind);
    }, &reported);
    ran << "next statement";
    QVERIFY(!completed);
    QCOMPARE(ran, QStringList({"before", "next statement"}));
    QCOMPARE(reported, number);
    QCOMPARE(faults.texts, fault.isEmpty() ? QStringList() : QStringList({fault}));
}

void FailureRegimesTest::testOrReportsOnlyFaults()
{
    QFETCH(QString, kind);
    QFETCH(QString, fault);
    const FaultLog faults;
    // fail() never returns, so each testOr falls back to its onFailure value. Each of the two
    // calls reports a fault, which is why the expected list holds it twice.
    QVERIFY(testOr(true, [&]() -> bool { fail(kind); }));
    QVERIFY(!testOr(false, [&]() -> bool { fail(kind); }));
    const QStringList expected = fault.isEmpty() ? QStringList() : QStringList({fault, fault});
    QCOMPARE(faults.texts, expected);
}

// A failed condition is passed over as a failed statement is, so it leaves
// the same one trace: the place, the error and the branch taken.
void FailureRegimesTest::testOrLogsTheFailureItPassesOver()
{
    QFETCH(QString, kind);
    QFETCH(int, number);
    const FaultLog faults;
    {
        const FormsDebugLog log;
        // The testOr call is on the next line, and that line is the place the log must name.
        const int line = __LINE__ + 1;
        const bool taken = testOr(true, [&]() -> bool { fail(kind); });
        QVERIFY(taken);
        QCOMPARE(log.lines.size(), 1);
        const FormsDebugLog::Line& logged = log.lines.first();
        QCOMPARE(logged.category, QStringLiteral("drillbook.forms"));
        QVERIFY2(logged.text.startsWith(QStringLiteral("tst_failureregimes.cpp:%1 (").arg(line))
                     && logged.text.contains(QLatin1String("testOrLogsTheFailureItPassesOver")),
                 qPrintable(logged.text));
        const QString error = kind == QLatin1String("runtime") ? QStringLiteral("No current record.") : faults.texts.value(0);
        // For "runtime" the expected end is "condition passed over after error 3021: No current
        // record.; taken as true".
        QVERIFY2(logged.text.endsWith(QStringLiteral("condition passed over after error %1: %2; taken as true")
                                          .arg(number)
                                          .arg(error)),
                 qPrintable(logged.text));
    }
    // A condition that can be tested says nothing.
    const FormsDebugLog quiet;
    // A condition that evaluates gives its own value, false here, and onFailure is not used.
    QVERIFY(!testOr(true, [] { return false; }));
    QVERIFY(quiet.lines.isEmpty());
}

void FailureRegimesTest::escapedFailuresReachTheUser_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("box");   // the message box shown; empty for none
    QTest::addColumn<QString>("fault"); // what reaches the hook; empty for none
    QTest::newRow("an error is shown with its number")
        << "runtime" << "Run-time error '3021':\n\nNo current record." << QString();
    QTest::newRow("a logic error is a fault") << "logic" << QString() << "index past the end";
    QTest::newRow("a thrown non-exception is a fault") << "int" << QString() << "an exception of unknown type";
}

void FailureRegimesTest::escapedFailuresReachTheUser()
{
    QFETCH(QString, kind);
    QFETCH(QString, box);
    QFETCH(QString, fault);
    ScriptedDialogs boxes;
    // An answer is queued only for the row that expects a box.
    if (!box.isEmpty())
        boxes.answer(vbOK);
    const FaultLog faults;
    Thrower receiver(kind);
    QEvent event(QEvent::User);
    // sendEvent dispatches at once through the Application made in main, so the exception from
    // Thrower meets that object's handling before this call returns.
    QCoreApplication::sendEvent(&receiver, &event);

    QVERIFY2(boxes.ok(), qPrintable(boxes.problems()));
    QCOMPARE(boxes.shown().size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QCOMPARE(boxes.shown().first().text, box);
    QCOMPARE(faults.texts, fault.isEmpty() ? QStringList() : QStringList({fault}));
    if (!fault.isEmpty())
        QVERIFY2(faults.places.first().contains(QLatin1String("Thrower")), qPrintable(faults.places.first()));
}

void FailureRegimesTest::theProgramShowsFaultsInABox()
{
    // With no handler of the test's own, the Application's handler is the one in place.
    ScriptedDialogs boxes;
    boxes.answer(vbOK);
    bestEffort({[] { throw std::logic_error("index past the end"); }});
    QVERIFY2(boxes.ok(), qPrintable(boxes.problems()));
    QCOMPARE(boxes.shown().size(), 1);
    const ShownBox shown = boxes.shown().first();
    QVERIFY2(shown.text.startsWith(QLatin1String("Internal error in tst_failureregimes.cpp:")), qPrintable(shown.text));
    QVERIFY2(shown.text.endsWith(QLatin1String("\n\nindex past the end")), qPrintable(shown.text));
    QCOMPARE(shown.icon, vbCritical);
}

void FailureRegimesTest::faultsFailTheRunningTestUnderTheGuard()
{
    const testsupport::FailOnFault guard;
    // The guard's failure is declared expected beforehand, so this test counts as an expected
    // failure rather than a failed one.
    QEXPECT_FAIL("", "the guard turns the fault into this test's failure", Continue);
    leaveOnError([] { throw std::logic_error("index past the end"); });
}

// The program's own application object, so that its event path is the one under test.
int main(int argc, char* argv[])
{
    // Built before the test object and alive for the whole of qExec, so every test's events pass
    // through it.
    forms::Application application(argc, argv);
    FailureRegimesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_failureregimes.moc"
