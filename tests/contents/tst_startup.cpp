#include "support/FileQuery.h"
#include "support/LibraryDamage.h"
#include "support/ProgramFixture.h"
#include "support/TestContainer.h"
#include "support/WriteProtection.h"
#include "support/testcontrol/TestClasses.h"

#include "contents/StartUp.h"
#include "contents/frmContents.h"
#include "contents/frmSplash.h"
#include "controls/dateinput/QvindatClasses.h"
#include "controls/optionbutton/Qv3doptClasses.h"
#include "platform/com/ClassStore.h"
#include "platform/forms/Timer.h"
#include "platform/media/WavePlayer.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

#include <sqlite3.h>

using contents::frmContents;
using contents::frmSplash;

namespace {

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// What the damaged cases do to the sample database before the start.
void damage(const QString& path, const QString& how)
{
    QFile file(path);
    if (how == QLatin1String("missing")) {
        file.remove();
    } else if (how == QLatin1String("text file")) {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("Chapter 1: Fire Behavior\nThis is not a question database.\n");
    } else if (how == QLatin1String("truncated")) {
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.resize(file.size() / 3);
    } else if (how == QLatin1String("scrambled pages")) {
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 size = file.size();
        for (qint64 at = 4096; at < size; at += 8192) {
            file.seek(at);
            file.write(QByteArray(512, '\x5a'));
        }
    }
}

} // namespace

class tst_StartUp : public QObject {
    Q_OBJECT

private slots:
    void startsOnTheSplashThenTheTableOfContents()
    {
        const testsupport::TestContainer store; // the start registers the folder's control libraries
        testsupport::ProgramFixture program;
        QVERIFY(program.folder.addControlLibraries());
        QVERIFY(contents::startUp(program.app));
        frmSplash& splash = program.app.form<frmSplash>();
        QCOMPARE(program.app.activeForm(), &splash);
        QVERIFY(splash.isVisible());

        splash.Timer1->fire();
        // The hand-over waits for the control libraries' trials.
        QTRY_VERIFY_WITH_TIMEOUT(!program.app.isLoaded<frmSplash>(), 30000);
        QCOMPARE(program.app.activeForm(), &program.app.form<frmContents>());
        QVERIFY(program.app.form<frmContents>().isVisible());
        QVERIFY2(program.boxes.ok(), qPrintable(program.boxes.problems()));
    }

    void unusableDatabaseIsReportedAndLeftAlone_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("missing") << "missing";
        QTest::newRow("not a database") << "text file";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("damaged pages") << "scrambled pages";
    }
    void unusableDatabaseIsReportedAndLeftAlone()
    {
        QFETCH(QString, how);
        testsupport::ProgramFixture program;
        damage(program.databasePath(), how);
        const QByteArray before = fileHash(program.databasePath());

        program.boxes.answer(forms::vbOK);
        QVERIFY(!contents::startUp(program.app));

        QCOMPARE(program.boxes.shown().size(), 1);
        const forms::ShownBox& box = program.boxes.shown().first();
        QCOMPARE(box.title, QStringLiteral("Brisolt Software"));
        QCOMPARE(box.icon, int(forms::vbCritical));
        QVERIFY2(box.text.contains(QStringLiteral("qbk54.mdb")), qPrintable(box.text));
        QVERIFY(!program.app.isLoaded<frmContents>());
        QVERIFY(!program.app.isLoaded<frmSplash>());
        QCOMPARE(fileHash(program.databasePath()), before);
        QCOMPARE(QFile::exists(program.databasePath()), how != QLatin1String("missing"));
    }

    // A bank without a table or column the program uses would show empty
    // questions or drop the answers without a word: one box names what is
    // missing, and what stands in a table's place, and the bank is left as it
    // is. Names match in any case.
    void bankMissingWhatTheProgramUsesIsReportedAndLeftAlone_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("told"); // empty: the program starts
        QTest::newRow("no x") << "ALTER TABLE table1 DROP COLUMN x"
                              << QStringList{"'table1'", "no column 'x'"};
        QTest::newRow("no Question, no Snoop")
            << "ALTER TABLE table1 DROP COLUMN Question; ALTER TABLE table1 DROP COLUMN Snoop"
            << QStringList{"'table1'", "no columns 'Question', 'Snoop'"};
        QTest::newRow("a chapter title of bank III")
            << "ALTER TABLE Table3 DROP COLUMN tb321" << QStringList{"'Table3'", "no column 'tb321'"};
        QTest::newRow("the voice setting")
            << "ALTER TABLE Table11 DROP COLUMN Bot" << QStringList{"'Table11'", "no column 'Bot'"};
        QTest::newRow("no users table") << "DROP TABLE Table5" << QStringList{"no table 'Table5'"};
        QTest::newRow("the question table a view")
            << "ALTER TABLE table1 RENAME TO kept; CREATE VIEW table1 AS SELECT * FROM kept"
            << QStringList{"no table 'table1': 'table1' is a view."};
        QTest::newRow("names in another case")
            << "ALTER TABLE table1 RENAME COLUMN Snoop TO s; ALTER TABLE table1 RENAME COLUMN s TO SNOOP; "
               "ALTER TABLE Table11 RENAME TO t; ALTER TABLE t RENAME TO TABLE11"
            << QStringList();
    }
    void bankMissingWhatTheProgramUsesIsReportedAndLeftAlone()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, told);
        testsupport::ProgramFixture program;
        testsupport::RawDatabase(program.databasePath(), testsupport::RawDatabase::Access::ReadWrite).execute(change);
        const QByteArray before = fileHash(program.databasePath());

        if (told.isEmpty()) {
            QVERIFY(contents::startUp(program.app));
            QVERIFY2(program.boxes.ok(), qPrintable(program.boxes.problems()));
            return;
        }
        program.boxes.answer(forms::vbOK);
        QVERIFY(!contents::startUp(program.app));

        QCOMPARE(program.boxes.shown().size(), 1);
        const forms::ShownBox& box = program.boxes.shown().first();
        QCOMPARE(box.icon, int(forms::vbCritical));
        for (const QString& words : told << QStringLiteral("qbk54.mdb"))
            QVERIFY2(box.text.contains(words), qPrintable(box.text));
        QVERIFY(!program.app.isLoaded<frmSplash>());
        QCOMPARE(fileHash(program.databasePath()), before);
    }

    // A candidate can study from a bank that cannot be written, but is told
    // at once that the answers will not be kept.
    void readOnlyDatabaseIsReportedAndTheProgramStarts_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("read-only file") << false;
        QTest::newRow("read-only folder") << true;
    }
    void readOnlyDatabaseIsReportedAndTheProgramStarts()
    {
        QFETCH(bool, folder);
        const testsupport::TestContainer store;
        testsupport::ProgramFixture program;
        QVERIFY(program.folder.addControlLibraries());
        const QByteArray before = fileHash(program.databasePath());
        const testsupport::WriteProtection protection(folder ? program.folder.path() : program.databasePath());

        program.boxes.answer(forms::vbOK);
        QVERIFY(contents::startUp(program.app));

        QCOMPARE(program.boxes.shown().size(), 1);
        const forms::ShownBox& box = program.boxes.shown().first();
        QCOMPARE(box.title, QStringLiteral("Brisolt Software"));
        QCOMPARE(box.icon, int(forms::vbExclamation));
        QVERIFY2(box.text.contains(QStringLiteral("qbk54.mdb")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("cannot be written")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("are not kept")), qPrintable(box.text));
        QVERIFY(program.app.form<frmSplash>().isVisible());
        program.app.form<frmSplash>().Timer1->fire();
        QTRY_VERIFY_WITH_TIMEOUT(!program.app.isLoaded<frmSplash>(), 30000);
        QVERIFY(program.app.form<frmContents>().isVisible());
        QVERIFY2(program.boxes.ok(), qPrintable(program.boxes.problems()));
        QCOMPARE(fileHash(program.databasePath()), before);
    }

    // A bank held by another program at the start is told as such, with
    // Retry: the program starts once the other program lets go of it, and
    // Cancel ends the start with the bank as it was.
    void bankHeldByAnotherProgramAtTheStart_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("retry until free") << int(forms::vbRetry);
        QTest::newRow("cancel") << int(forms::vbCancel);
    }
    void bankHeldByAnotherProgramAtTheStart()
    {
        QFETCH(int, answer);
        testsupport::ProgramFixture program;
        const QByteArray before = fileHash(program.databasePath());
        std::promise<void> held;
        std::atomic<bool> letGo{false};
        std::thread other([&] {
            sqlite3* db = nullptr;
            sqlite3_open_v2(program.databasePath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_exec(db, "BEGIN EXCLUSIVE; UPDATE table1 SET Chapter = Chapter", nullptr, nullptr, nullptr);
            held.set_value();
            for (int waited = 0; waited < 1500 && !letGo; waited += 50)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        });
        held.get_future().wait();
        for (int i = 0; i < (answer == forms::vbRetry ? 60 : 1); ++i)
            program.boxes.answer(answer);

        const bool started = contents::startUp(program.app);
        letGo = true;
        other.join();

        QVERIFY(!program.boxes.shown().isEmpty());
        for (const forms::ShownBox& box : program.boxes.shown()) {
            QCOMPARE(box.buttons, int(forms::vbRetryCancel));
            QVERIFY2(box.text.contains(QStringLiteral("is in use by another program")), qPrintable(box.text));
            QVERIFY2(box.text.contains(QStringLiteral("qbk54.mdb")), qPrintable(box.text));
        }
        QCOMPARE(started, answer == forms::vbRetry);
        QCOMPARE(program.app.isLoaded<frmSplash>(), started);
        QCOMPARE(fileHash(program.databasePath()), before);
    }

    // A logout (the program ended by SIGTERM) while that box waits for its
    // answer closes the box and ends the start there: no window opens.
    void endingWhileTheStartUpBoxIsOpenOpensNoWindow()
    {
        testsupport::ProgramFixture program;
        const testsupport::WriteProtection protection(program.databasePath());
        program.app.dialogs().setScripted(false);
        QTimer::singleShot(0, &program.app, [&] { program.app.end(); });
        // Should the box stay open, it is closed here so the test goes on to fail.
        bool stayedOpen = false;
        QTimer::singleShot(20000, &program.app, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                stayedOpen = true;
                box->close();
            }
        });

        QVERIFY(contents::startUp(program.app));

        QVERIFY(!stayedOpen);
        QVERIFY(program.app.ended());
        QVERIFY(!program.app.isLoaded<frmSplash>());
        QVERIFY(!program.app.isLoaded<frmContents>());
    }

    // The control libraries of the program folder are registered once the
    // splash is on screen, before any other window; one that is missing or
    // broken is named in the log, the user is told once in a box which
    // control is missing and why, and the program starts all the same.
    void registersTheControlLibraries_data()
    {
        QTest::addColumn<QString>("how"); // what is done to QVINDAT.so or the store before the start
        QTest::addColumn<QString>("told"); // what the box says of it, a pattern; "" for no box
        QTest::newRow("present") << "" << "";
        QTest::newRow("missing") << "missing" << "the date-input control: QVINDAT.so is not in the program folder";
        QTest::newRow("broken") << "broken" << "the date-input control: QVINDAT.so could not be registered \\(";
        QTest::newRow("damaged inside") << "damaged inside"
                                        << "the date-input control: QVINDAT.so could not be registered \\(.+\\)";
        QTest::newRow("a folder in the class store's place")
            << "store folder" << "the date-input control: QVINDAT.so could not be registered \\(the class store "
                                 ".* cannot be written: it is a folder\\)";
    }
    void registersTheControlLibraries()
    {
        QFETCH(QString, how);
        QFETCH(QString, told);
        const testsupport::TestContainer store;
        testsupport::ProgramFixture program;
        QVERIFY(program.folder.addControlLibraries());
        const QString library = program.folder.filePath(QStringLiteral("QVINDAT.so"));
        if (how == QLatin1String("missing")) {
            QVERIFY(QFile::remove(library));
        } else if (how == QLatin1String("broken")) {
            QFile file(library);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(4096, '\x7f'));
        } else if (how == QLatin1String("damaged inside")) {
            QVERIFY(testsupport::overwriteSection(library, ".dynamic", 29));
        } else if (how == QLatin1String("store folder")) {
            QVERIFY(QDir().mkpath(store.storePath()));
        }
        if (!told.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QVINDAT.so ")));
            // The question window's place for the control, made later, stays empty.
            program.boxes.answer(forms::vbOK);
        }

        QVERIFY(contents::startUp(program.app));
        frmSplash& splash = program.app.form<frmSplash>();
        QVERIFY(splash.isVisible());
        // The splash is shown first; the libraries follow once it is on screen.
        QVERIFY(!com::ClassStore(store.storePath()).find(qvindat::controlClass));
        QTRY_VERIFY(!splash.Wav1->fileName().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!splash.handOverHeld(), 30000);

        const auto record = com::ClassStore(store.storePath()).find(qvindat::controlClass);
        QCOMPARE(record.has_value(), told.isEmpty());
        QVERIFY(com::ClassStore(store.storePath()).find(qv3dopt::controlClass).has_value() || how == QLatin1String("store folder"));
        if (!told.isEmpty()) {
            QTRY_COMPARE(program.boxes.shown().size(), 1);
            const forms::ShownBox& box = program.boxes.shown().first();
            QCOMPARE(box.title, QStringLiteral("Brisolt Software"));
            QCOMPARE(box.icon, int(forms::vbExclamation));
            QVERIFY2(box.text.contains(QRegularExpression(told)), qPrintable(box.text));
            // The splash waited for the answer, and hands over as before.
            QVERIFY(splash.Timer1->isRunning());
        }
        QTest::qWait(50);
        QCOMPARE(program.boxes.shown().size(), told.isEmpty() ? 0 : 1);
        splash.Timer1->fire();
        QVERIFY(program.app.form<frmContents>().isVisible());
        QVERIFY2(program.boxes.ok(), qPrintable(program.boxes.problems()));
    }

    // The splash keeps answering while the libraries are tried: these copies
    // of the test control finish loading only once the splash's own thread
    // has left a mark beside theirs, and give up after a while.
    void theSplashAnswersWhileTheLibrariesAreTried()
    {
        const testsupport::TestContainer store;
        testsupport::ProgramFixture program;
        const QStringList libraries{QStringLiteral("QVINDAT.so"), QStringLiteral("QV3DOPT.so"),
                                    QStringLiteral("QVLOCALE.so")};
        for (const QString& name : libraries)
            QVERIFY(QFile::copy(QStringLiteral(DRILLBOOK_TEST_CONTROL), program.folder.filePath(name)));
        QTemporaryDir gate;
        const testcontrol::ScopedLoadGate waiting(gate.path(), int(libraries.size()) + 1, 10);

        QVERIFY(contents::startUp(program.app));
        frmSplash& splash = program.app.form<frmSplash>();
        QTRY_VERIFY(!splash.Wav1->fileName().isEmpty());
        QTimer::singleShot(100, &program.app, [&] { QFile(gate.filePath(QStringLiteral("splash"))).open(QIODevice::WriteOnly); });
        QTRY_VERIFY_WITH_TIMEOUT(com::ClassStore(store.storePath()).find(testcontrol::counterClass), 40000);

        splash.Timer1->fire();
        QTRY_VERIFY(program.app.isLoaded<frmContents>() && program.app.form<frmContents>().isVisible());
        QVERIFY2(program.boxes.shown().isEmpty(),
                 qPrintable(program.boxes.shown().isEmpty() ? QString() : program.boxes.shown().first().text));
        QVERIFY2(program.boxes.ok(), qPrintable(program.boxes.problems()));
    }
};

QTEST_MAIN(tst_StartUp)
#include "tst_startup.moc"
