#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>

namespace testsupport {

// Another copy of the program, on the bank of the program folder `folder`,
// saves its session as the session saver's save number `sequence` (an odd
// one saves "Fire Hose", an even one "Forcible Entry"), and ends. Empty when
// it did; otherwise why not. The saver is built beside the test.
inline QString saveSessionAsAnotherCopy(const QString& folder, const QString& sequence)
{
    QProcess copy;
    copy.start(QCoreApplication::applicationDirPath() + QStringLiteral("/helper_session_saver"),
               {folder, sequence, sequence});
    if (!copy.waitForFinished(60000)) {
        copy.kill();
        copy.waitForFinished();
        return QStringLiteral("the other copy did not end within a minute");
    }
    if (copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0)
        return QStringLiteral("the other copy failed: ") + QString::fromLocal8Bit(copy.readAllStandardError());
    return {};
}

} // namespace testsupport
