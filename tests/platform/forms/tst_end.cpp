#include "support/FileQuery.h"
#include "support/ProgramFixture.h"

#include "platform/forms/WindowKit.h"
#include "questiondb/Cursors.h"

#include <QProcess>
#include <QtTest>

#include <csignal>
#include <utility>

#include <signal.h>

using forms::form;

namespace {

// A window with a cursor on the users and a box bound to the last name, and
// a second cursor the tests open themselves.
class UsersForm : public forms::Form {
public:
    UsersForm()
    {
        static const forms::CursorDesign<UsersForm> cursors[] = {
            {&UsersForm::Data1, "Data1", "Access 2000;"},
            {&UsersForm::Data2, "Data2", "Access 2000;"},
        };
        forms::buildCursors(*this, cursors);
        static const forms::HiddenBoxDesign<UsersForm> boxes[] = {
            {&UsersForm::txtLast, "txtLast", "", &UsersForm::Data1, "last"},
            {&UsersForm::txtSession, "txtSession", "", &UsersForm::Data2, "Session"},
        };
        forms::buildHiddenBoxes(*this, boxes);
    }
    data::DataControl* Data1;
    data::DataControl* Data2;
    forms::TextBox* txtLast;
    forms::TextBox* txtSession;

protected:
    void Form_Load() override { questiondb::openCursor(*Data1, QStringLiteral("Table5")); }
};

// Starts the helper window on the bank of `folder`, its first question's pick
// "T" not yet stored, and waits until it says it is ready; returns why it did
// not get there, or an empty text.
QString startMarksWindow(QProcess& running, const QString& folder, const QStringList& mode)
{
    const QString helper = QCoreApplication::applicationDirPath() + "/helper_marks_window";
    if (!QFileInfo::exists(helper))
        return helper + " is missing";
    running.start(helper, QStringList{folder, QStringLiteral("T")} + mode);
    if (!running.waitForStarted())
        return running.errorString();
    QByteArray said;
    while (!said.contains("ready\n")) {
        if (!running.waitForReadyRead(30000))
            return QString::fromLocal8Bit(running.readAllStandardError());
        said += running.readAllStandardOutput();
    }
    return {};
}

// A signal mask of the process's status ("SigIgn": the signals it ignores,
// "SigCgt": those it catches), bit n - 1 for signal n.
quint64 signalMask(qint64 pid, const QByteArray& name)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

} // namespace

// Ending the program keeps what the candidate did on the row on screen (an
// answer's marks), but a row still being entered is only kept by its Save.
class tst_End : public QObject {
    Q_OBJECT

private slots:
    void endStoresEditsOfExistingRows()
    {
        testsupport::ProgramFixture program;
        auto& users = form<UsersForm>();
        const QString first = users.txtLast->text();
        users.txtLast->setText(QStringLiteral("Delgado-Ruiz"));
        program.app.end();
        QVERIFY(program.app.ended());
        QCOMPARE(testsupport::queryValue(program.databasePath(), "SELECT last FROM Table5 WHERE rowid = 1").toString(),
                 QStringLiteral("Delgado-Ruiz"));
        QVERIFY(first != QLatin1String("Delgado-Ruiz"));
    }

    void endDropsARowBeingAdded()
    {
        testsupport::ProgramFixture program;
        auto& users = form<UsersForm>();
        const int before = testsupport::queryValue(program.databasePath(), "SELECT count(*) FROM Table5").toInt();
        users.Data1->recordset().addNew();
        users.txtLast->setText(QStringLiteral("Halfway"));
        program.app.end();
        QCOMPARE(testsupport::queryValue(program.databasePath(), "SELECT count(*) FROM Table5").toInt(), before);
    }

    // A store that fails while the window goes is reported, not passed over.
    void failedStoreOnUnloadIsReported()
    {
        testsupport::ProgramFixture program;
        auto& users = form<UsersForm>();
        testsupport::executeSql(program.databasePath(), "INSERT INTO Table8 (Session) VALUES (1)");
        questiondb::openCursor(*users.Data2, QStringLiteral("Table8"));
        users.txtSession->setText(QStringLiteral("not a number"));
        program.boxes.answer(forms::vbOK);
        QVERIFY(users.Unload());
        QCOMPARE(program.boxes.shown().size(), 1);
        QCOMPARE(program.boxes.shown().first().title, QStringLiteral("Brisolt Software"));
        QVERIFY(program.boxes.shown().first().text.startsWith(QStringLiteral("The changes on this window could not be saved.")));
        QCOMPARE(testsupport::queryValue(program.databasePath(), "SELECT Session FROM Table8").toInt(), 1);
    }

    // What the session manager asks for before the session ends: the same
    // stores as End, and the program goes on.
    void storingForTheSessionKeepsTheProgramRunning()
    {
        testsupport::ProgramFixture program;
        auto& users = form<UsersForm>();
        users.txtLast->setText(QStringLiteral("Nakamura"));
        program.app.storePendingEdits();
        QVERIFY(!program.app.ended());
        QCOMPARE(testsupport::queryValue(program.databasePath(), "SELECT last FROM Table5 WHERE rowid = 1").toString(),
                 QStringLiteral("Nakamura"));
        QVERIFY(!users.txtLast->dataChanged());
    }

    // Logging out, shutting down or a kill end the program by SIGTERM, a
    // closing terminal or remote session by SIGHUP, Ctrl+C by SIGINT: each
    // ends it in order, keeping the pick of the question on screen, also
    // while a box waits for its answer, be it one shown before the program's
    // loop runs or one a step of the loop opened.
    void terminationEndsInOrder_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QStringList>("mode");
        const std::pair<int, const char*> signalNames[] = {{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}};
        for (const auto& [number, name] : signalNames) {
            QTest::addRow("%s, in the program's loop", name) << number << QStringList();
            QTest::addRow("%s, while a box of the start is open", name) << number << QStringList{QStringLiteral("box")};
            QTest::addRow("%s, while a box of a step is open", name) << number << QStringList{QStringLiteral("loop box")};
        }
    }
    void terminationEndsInOrder()
    {
        QFETCH(int, signalNumber);
        QFETCH(QStringList, mode);
        testsupport::ProgramFixture program;
        QProcess running;
        const QString problem = startMarksWindow(running, program.folder.path(), mode);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(::kill(pid_t(running.processId()), signalNumber), 0);
        QVERIFY(running.waitForFinished(30000));
        QCOMPARE(running.exitStatus(), QProcess::NormalExit);
        QCOMPARE(running.exitCode(), 0);
        QCOMPARE(testsupport::queryValue(program.databasePath(), "SELECT Snoop FROM table1 ORDER BY rowid LIMIT 1").toString(),
                 QStringLiteral("T"));
    }

    // An ending signal waits on nobody: with the bank locked by another
    // program the pick on screen cannot be stored, and the program says so
    // in its log, with the reason, and ends instead of asking the user.
    void terminationWithAFailingStoreEndsAndLogs_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void terminationWithAFailingStoreEndsAndLogs()
    {
        QFETCH(int, signalNumber);
        testsupport::ProgramFixture program;
        const QString before =
            testsupport::queryValue(program.databasePath(), "SELECT Snoop FROM table1 ORDER BY rowid LIMIT 1").toString();
        QVERIFY(before != QLatin1String("T"));
        QProcess running;
        const QString problem = startMarksWindow(running, program.folder.path(), {});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        {
            const testsupport::RawDatabase otherProgram(program.databasePath(),
                                                        testsupport::RawDatabase::Access::ReadWrite);
            otherProgram.execute("BEGIN EXCLUSIVE");
            QCOMPARE(::kill(pid_t(running.processId()), signalNumber), 0);
            const bool ended = running.waitForFinished(10000);
            if (!ended) {
                running.kill();
                running.waitForFinished();
            }
            QVERIFY2(ended, "still running 10 s after the signal");
        }
        QCOMPARE(running.exitStatus(), QProcess::NormalExit);
        QCOMPARE(running.exitCode(), 0);
        const QString log = QString::fromLocal8Bit(running.readAllStandardError());
        QVERIFY2(log.contains(QLatin1String("could not be saved")) && log.contains(QLatin1String("locked")),
                 qPrintable(log));
        QCOMPARE(testsupport::queryValue(program.databasePath(), "SELECT Snoop FROM table1 ORDER BY rowid LIMIT 1").toString(),
                 before);
    }

    // A signal the program was started with ignored (nohup, a job in the
    // background) stays ignored: the program runs on, and the SIGTERM sent
    // after it ends it in order.
    void ignoredSignalStaysIgnored_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGHUP under nohup") << int(SIGHUP);
        QTest::newRow("SIGINT in the background") << int(SIGINT);
    }
    void ignoredSignalStaysIgnored()
    {
        QFETCH(int, signalNumber);
        testsupport::ProgramFixture program;
        QProcess running;
        running.setChildProcessModifier([signalNumber] { ::signal(signalNumber, SIG_IGN); });
        const QString problem = startMarksWindow(running, program.folder.path(), {});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Caught, the signal would end the program in order just as SIGTERM
        // does; the system's own account of the process tells them apart.
        const quint64 bit = quint64(1) << (signalNumber - 1);
        QVERIFY(signalMask(running.processId(), "SigIgn") & bit);
        QVERIFY(!(signalMask(running.processId(), "SigCgt") & bit));
        QCOMPARE(::kill(pid_t(running.processId()), signalNumber), 0);
        running.terminate();
        QVERIFY(running.waitForFinished(30000));
        QCOMPARE(running.exitStatus(), QProcess::NormalExit);
        QCOMPARE(running.exitCode(), 0);
    }

    // A write to a pipe whose reader has gone must fail, not end the program
    // with the pick on screen unstored: SIGPIPE is ignored, and the ending
    // signal after it still ends the program in order.
    void aClosedPipeDoesNotEndTheProgram()
    {
        testsupport::ProgramFixture program;
        QProcess running;
        const QString problem = startMarksWindow(running, program.folder.path(), {});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(signalMask(running.processId(), "SigIgn") & (quint64(1) << (SIGPIPE - 1)));
        QCOMPARE(::kill(pid_t(running.processId()), SIGPIPE), 0);
        QVERIFY(!running.waitForFinished(500));
        QCOMPARE(::kill(pid_t(running.processId()), SIGTERM), 0);
        QVERIFY(running.waitForFinished(30000));
        QCOMPARE(running.exitStatus(), QProcess::NormalExit);
        QCOMPARE(running.exitCode(), 0);
        QCOMPARE(testsupport::queryValue(program.databasePath(), "SELECT Snoop FROM table1 ORDER BY rowid LIMIT 1").toString(),
                 QStringLiteral("T"));
    }

    void unloadStoresARowBeingAdded()
    {
        testsupport::ProgramFixture program;
        auto& users = form<UsersForm>();
        users.Data1->recordset().addNew();
        users.txtLast->setText(QStringLiteral("Okafor"));
        QVERIFY(users.Unload());
        QCOMPARE(testsupport::queryValue(program.databasePath(), "SELECT count(*) FROM Table5 WHERE last = 'Okafor'").toInt(), 1);
    }
};

QTEST_MAIN(tst_End)
#include "tst_end.moc"
