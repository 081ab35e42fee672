#include "platform/com/LibraryTrial.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace com {

namespace {

// Loading the four control libraries with their own needs takes well under
// a second; a loader that runs in circles over a damaged table is stopped.
constexpr int trialSeconds = 20;
constexpr qsizetype keptOutput = 4096;
// How the trial ends when it found the library unfit, its reason on its output.
constexpr int unfit = 3;

QString ownPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&tryLoading), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What the trial wrote until it ended, closed its output or the deadline
// passed; false when the deadline passed.
bool readUntilEnd(int from, QByteArray& said, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd ready{from, POLLIN, 0};
        const int n = ::poll(&ready, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        char buffer[1024];
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return true;
        if (said.size() < keptOutput)
            said.append(buffer, qsizetype(got));
    }
}

// The trial's end, or none when it is still running at the deadline.
std::optional<int> waitUntil(pid_t pid, const QDeadlineTimer& deadline)
{
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            return status;
        if (ended < 0 && errno != EINTR)
            return 0; // not ours to wait for any more
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(5);
    }
}

// What the trial said first: the loader and the trial itself say it in one line.
QString firstLine(const QByteArray& said)
{
    for (const QByteArray& line : said.split('\n'))
        if (!line.trimmed().isEmpty())
            return QString::fromLocal8Bit(line).simplified();
    return {};
}

} // namespace

QString trialProgramPath()
{
    return QFileInfo(ownPath()).absoluteDir().filePath(QStringLiteral("drillbook-tryload"));
}

std::optional<QString> tryLoading(const QString& library)
{
    const QString program = trialProgramPath();
    const QByteArray programPath = QFile::encodeName(program);
    const QByteArray heldPath = QFile::encodeName(ownPath());
    const QByteArray libraryPath = QFile::encodeName(QFileInfo(library).absoluteFilePath());

    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0)
        return QStringLiteral("it could not be tried: %1").arg(systemError(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, output[1], 2);
    char held[] = "--held";
    char* argv[] = {const_cast<char*>(programPath.constData()), held, const_cast<char*>(heldPath.constData()),
                    const_cast<char*>(libraryPath.constData()), nullptr};
    pid_t pid = 0;
    const int refused = ::posix_spawn(&pid, programPath.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (refused != 0) {
        ::close(output[0]);
        return QStringLiteral("it could not be tried, since %1 does not start: %2").arg(program, systemError(refused));
    }

    const QDeadlineTimer deadline(trialSeconds * 1000);
    QByteArray said;
    const bool ended = readUntilEnd(output[0], said, deadline);
    ::close(output[0]);
    std::optional<int> status = ended ? waitUntil(pid, deadline) : std::nullopt;
    if (!status) {
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
        return QStringLiteral("loading it does not end: it was stopped after %1 seconds").arg(trialSeconds);
    }
    if (WIFSIGNALED(*status))
        return QStringLiteral("loading it ends the process with \"%1\" (signal %2)")
            .arg(QString::fromLocal8Bit(::strsignal(WTERMSIG(*status))))
            .arg(WTERMSIG(*status));
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) == 0)
        return std::nullopt;
    // The trial's own findings come whole.
    if (WEXITSTATUS(*status) == unfit && !said.isEmpty())
        return firstLine(said);
    if (said.trimmed().isEmpty())
        return QStringLiteral("loading it ends the process with the code %1").arg(WEXITSTATUS(*status));
    // The loader's own assertions end the process with 127 and their words.
    return QStringLiteral("loading it ends the process: %1").arg(firstLine(said));
}

} // namespace com
