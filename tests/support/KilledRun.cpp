/*
 * Runs helper processes that end in the middle of their work and collects what they printed.
 * runAndKill kills the helper a set time after its ready line. runToWrite lets the helper end
 * itself at a chosen write number. writesUntilAcked counts writes from the helper's acked lines,
 * so a test can pick those numbers. In each case a helper that exits normally makes the run prove
 * nothing, so problem records it.
 */
#include "KilledRun.h"

#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

namespace testsupport {

KilledRun runAndKill(const QString& helper, const QStringList& arguments, int delayMs)
{
    KilledRun run;
    QProcess process;
    // Standard error stays apart so it can become the problem text.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(helper, arguments);
    if (!process.waitForStarted()) {
        run.problem = helper + QStringLiteral(" did not start");
        return run;
    }
    QByteArray output;
    // Output is gathered across reads, since the ready line may arrive split over several of them.
    while (!output.contains("ready\n")) {
        if (!process.waitForReadyRead(30000)) {
            run.problem = QString::fromLocal8Bit(process.readAllStandardError());
            process.kill();
            process.waitForFinished();
            return run;
        }
        output += process.readAllStandardOutput();
    }
    QThread::msleep(ulong(delayMs));
    process.kill();
    process.waitForFinished();
    // On Unix kill sends SIGKILL, so a killed helper reports CrashExit; a normal exit means it
    // finished before the kill.
    if (process.exitStatus() != QProcess::CrashExit)
        run.problem = QStringLiteral("ended on its own: ") + QString::fromLocal8Bit(process.readAllStandardError());
    output += process.readAllStandardOutput();
    // Everything after the last newline is dropped: "ready\nacked 1\nack" yields "ready" and
    // "acked 1".
    run.lines = output.left(output.lastIndexOf('\n')).split('\n');
    return run;
}

KilledRun runToWrite(const QString& helper, const QStringList& arguments, long long write)
{
    KilledRun run;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The helper reads the write number from its environment and ends itself there, so the test
    // only waits.
    environment.insert(QStringLiteral("DRILLBOOK_HELPER_KILL_AT"), QString::number(write));
    process.setProcessEnvironment(environment);
    process.start(helper, arguments);
    if (!process.waitForStarted()) {
        run.problem = helper + QStringLiteral(" did not start");
        return run;
    }
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.problem = QStringLiteral("not killed at write %1 within a minute").arg(write);
        return run;
    }
    if (process.exitStatus() != QProcess::CrashExit)
        run.problem = QStringLiteral("ended on its own before write %1: ").arg(write)
                      + QString::fromLocal8Bit(process.readAllStandardError());
    const QByteArray output = process.readAllStandardOutput();
    run.lines = output.left(output.lastIndexOf('\n')).split('\n');
    return run;
}

long long writesUntilAcked(const QString& helper, const QStringList& arguments, int operations, QString* problem)
{
    QProcess process;
    process.start(helper, arguments);
    QByteArray output;
    long long writes = 0;
    for (int acked = 0; acked < operations;) {
        if (!process.waitForReadyRead(60000)) {
            *problem = QStringLiteral("%1 acknowledged %2 of %3 operations: ").arg(helper).arg(acked).arg(operations)
                       + QString::fromLocal8Bit(process.readAllStandardError());
            // A run that falls short returns 0, not the partial count.
            writes = 0;
            break;
        }
        output += process.readAllStandardOutput();
        for (qsizetype end = output.indexOf('\n'); end >= 0; end = output.indexOf('\n')) {
            const QByteArray line = output.left(end);
            // Each complete line is removed from the buffer; a partial line stays until the rest
            // arrives.
            output.remove(0, end + 1);
            // The guard ignores acks past the wanted count when several arrive in one read.
            if (line.startsWith("acked ") && acked < operations) {
                ++acked;
                // The count is the last field: "acked 3 17" gives 17 writes.
                writes = line.mid(line.lastIndexOf(' ') + 1).toLongLong();
            }
        }
    }
    process.kill();
    process.waitForFinished();
    return writes;
}

long long writesUntilAckedOnCopy(const QString& helper, const QString& database, const QStringList& arguments,
                                 int operations, QString* problem)
{
    // The copy outlives the helper, which writesUntilAcked kills before returning.
    ProgramFolder copy;
    if (!copy.replaceDatabase(database)) {
        *problem = QStringLiteral("%1 could not be copied").arg(database);
        return 0;
    }
    return writesUntilAcked(helper, QStringList{copy.path()} + arguments, operations, problem);
}

QString killMidWrite(const QString& target, qint64 bytes)
{
    const QString helper = QCoreApplication::applicationDirPath() + QStringLiteral("/helper_file_writer");
    QProcess process;
    process.start(helper, {target, QString::number(bytes)});
    if (!process.waitForStarted())
        return helper + QStringLiteral(" did not start");
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return helper + QStringLiteral(" did not end within a minute");
    }
    // The writer is expected to end abnormally; a normal exit means it finished the write.
    if (process.exitStatus() != QProcess::CrashExit)
        return QStringLiteral("the write ended on its own: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // An unreadable file and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The file is read through to its end, and the result is the 32-byte SHA-256 of all of it.
    hash.addData(&file);
    return hash.result();
}

} // namespace testsupport
