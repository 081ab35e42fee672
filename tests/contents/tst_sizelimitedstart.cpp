#include "support/ProgramFolder.h"

#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <sys/resource.h>

// The program itself, started under a file size limit (ulimit -f) below what
// it writes or sizes at its start: the sound client alone sizes a file of
// 64 MiB for the splash's sound. A write past the limit must fail with its
// error and never end the program: it starts, lives on, and ends in order
// when asked to.
class tst_SizeLimitedStart : public QObject {
    Q_OBJECT

private slots:
    void startsAndLivesUnderAFileSizeLimit()
    {
        // ulimit -f 1000: blocks of 1024 bytes, room for the class store and
        // the bank but not for the sound client's file.
        constexpr rlim_t Limit = 1000 * 1024;
        // Long enough for the splash's sound to start; without the mend the
        // program ends within the first second of it.
        constexpr int LivesMs = 8000;

        testsupport::ProgramFolder folder;
        QVERIFY(folder.isValid());
        QVERIFY(folder.addProgram());
        QProcess run;
        run.setProcessEnvironment(folder.programEnvironment());
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.setChildProcessModifier([] {
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = Limit;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        run.start(folder.filePath(QStringLiteral("drillbook")), {});
        QVERIFY2(run.waitForStarted(), qPrintable(run.errorString()));

        // Once the splash is on screen the start registers the control
        // libraries in the class store of the folder, and then plays its sound.
        const QString store = folder.filePath(QStringLiteral("classes.ini"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(store).size() > 0 || run.state() == QProcess::NotRunning, 60000);
        const bool ended = run.waitForFinished(LivesMs);
        QVERIFY2(!ended, qPrintable(QStringLiteral("the program ended by itself (%1 %2)")
                                        .arg(run.exitStatus() == QProcess::CrashExit ? "signal" : "exit code")
                                        .arg(run.exitCode())));

        run.terminate();
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_SizeLimitedStart)
#include "tst_sizelimitedstart.moc"
