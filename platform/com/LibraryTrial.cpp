/*
 * Loads one library in a child process and reads how that went. tryLoading spawns the trial
 * program with a fresh random token, the component layer's path after --held, and the library
 * path, with the child's output and errors on one pipe. readUntilEnd gathers that output until the
 * pipe closes, and waitUntil collects the exit status. Both give up at the deadline or when `stop`
 * is set, after which endTrial kills the child. Answer picks the token-tagged lines out of the
 * output, and verdictOf blames the trial program when the child ends before its ready line, and
 * the library after it.
 */
#include "platform/com/LibraryTrial.h"

#include "platform/com/PrintableText.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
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

// Output past about this much is read and dropped rather than kept, so a talkative child neither
// blocks on a full pipe nor grows memory without end.
constexpr qsizetype keptOutput = 16384;
// How often a waiting trial looks whether it is to stop.
constexpr qint64 stopCheckMs = 50;
// How the trial ends, by its answer (LibraryTrialProgram.cpp).
constexpr int endsFit = 0;
constexpr int endsUnfit = 3;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool stopped(const std::atomic<bool>* stop)
{
    return stop && stop->load();
}

// Clamps the time left to between 0 and 50 ms, so poll wakes at least every 50 ms to look at
// `stop`. Example: with 2000 ms left it waits 50 ms, and with 20 ms left it waits 20 ms.
qint64 nextWait(const QDeadlineTimer& deadline)
{
    return qBound<qint64>(0, deadline.remainingTime(), stopCheckMs);
}

// What the trial wrote until it ended, closed its output, the deadline
// passed or it was to stop; false unless it closed its output.
bool readUntilEnd(int from, QByteArray& said, const QDeadlineTimer& deadline, const std::atomic<bool>* stop)
{
    for (;;) {
        if (stopped(stop) || deadline.hasExpired())
            return false;
        pollfd ready{from, POLLIN, 0};
        const int n = ::poll(&ready, 1, int(nextWait(deadline)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // A timeout only loops back to the stop and deadline checks.
        if (n == 0)
            continue;
        char buffer[1024];
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // End of file, which comes once every write end is closed, and a failed read both end the
        // reading with true.
        if (got <= 0)
            return true;
        if (said.size() < keptOutput)
            said.append(buffer, qsizetype(got));
    }
}

// The trial's end, or none when it is still running at the deadline or it
// was to stop.
std::optional<int> waitUntil(pid_t pid, const QDeadlineTimer& deadline, const std::atomic<bool>* stop)
{
    for (;;) {
        int status = 0;
        // WNOHANG returns 0 while the child still runs; the loop then sleeps 5 ms, so the status
        // is collected within about that time after the exit.
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            return status;
        if (ended < 0 && errno != EINTR)
            return 0; // not ours to wait for any more
        if (deadline.hasExpired() || stopped(stop))
            return std::nullopt;
        QThread::msleep(5);
    }
}

// Whole seconds, or tenths under ten.
QString seconds(qint64 milliseconds)
{
    // Example: 12499 ms gives "12", 12500 gives "13", and 2300 gives "2.3".
    return milliseconds >= 10000 ? QString::number((milliseconds + 500) / 1000)
                                 : QString::number(double(milliseconds) / 1000.0, 'f', 1);
}

// The trial's output, read as its answer: the words after "ready", "fit",
// "unfit" or "cannot" on the lines that carry its token, and the rest (what
// the loader and the library said) apart.
struct Answer {
    bool ready = false;
    std::optional<QByteArray> fit, unfit, cannot;
    QByteArray firstOtherLine;

    Answer(const QByteArray& said, const QByteArray& token)
    {
        // Lines that lack this run's token count as other output, never as answers. A later line
        // with the same word replaces an earlier one's words.
        const QByteArray prefix = "drillbook-tryload " + token + ' ';
        for (const QByteArray& line : said.split('\n')) {
            if (!line.startsWith(prefix)) {
                if (firstOtherLine.isEmpty() && !line.trimmed().isEmpty())
                    firstOtherLine = line;
                continue;
            }
            const QByteArray rest = line.mid(prefix.size());
            const qsizetype space = rest.indexOf(' ');
            const QByteArray word = space < 0 ? rest : rest.left(space);
            const QByteArray words = space < 0 ? QByteArray() : rest.mid(space + 1);
            if (word == "ready")
                ready = true;
            else if (word == "fit")
                fit = words;
            else if (word == "unfit")
                unfit = words;
            else if (word == "cannot")
                cannot = words;
        }
    }
};

TrialVerdict unfitBecause(QString why)
{
    return {TrialVerdict::Kind::unfit, std::move(why)};
}

TrialVerdict brokenBecause(QString why)
{
    return {TrialVerdict::Kind::trialBroken, std::move(why)};
}

// What the trial's end says: before it was ready, of the trial program;
// after, of the library.
TrialVerdict verdictOf(int status, const Answer& answer)
{
    // The order decides the blame. A cannot line always blames the trial program. Without ready,
    // the child never reached the library, so any end blames the program. Only after ready does a
    // signal or an exit code fall on the library.
    if (answer.cannot)
        return brokenBecause(printableText(*answer.cannot));
    if (!answer.ready) {
        if (WIFSIGNALED(status))
            return brokenBecause(QStringLiteral("it ends with \"%1\" (signal %2) before it answers")
                                     .arg(QString::fromLocal8Bit(::strsignal(WTERMSIG(status))))
                                     .arg(WTERMSIG(status)));
        return brokenBecause(QStringLiteral("it ends with the code %1 without the answer of a trial")
                                 .arg(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
    }
    if (WIFSIGNALED(status))
        return unfitBecause(QStringLiteral("loading it ends the process with \"%1\" (signal %2)")
                                .arg(QString::fromLocal8Bit(::strsignal(WTERMSIG(status))))
                                .arg(WTERMSIG(status)));
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Exit 0 counts as fit only with a fit line, and exit 3 counts as unfit with its words only
    // with an unfit line. Any other mix falls through to the first other line or the bare code.
    if (code == endsFit && answer.fit)
        return {};
    if (code == endsUnfit && answer.unfit)
        return unfitBecause(printableText(*answer.unfit));
    // The loader's own assertions end the process with 127 and their words.
    if (!answer.firstOtherLine.isEmpty())
        return unfitBecause(
            QStringLiteral("loading it ends the process: %1").arg(printableText(answer.firstOtherLine)));
    return unfitBecause(QStringLiteral("loading it ends the process with the code %1").arg(code));
}

void endTrial(pid_t pid)
{
    ::kill(pid, SIGKILL);
    // The killed child is reaped, retrying interrupted waits, so it does not stay behind as a
    // zombie.
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
}

} // namespace

QString componentLayerPath()
{
    Dl_info info{};
    // dladdr on a function of this file gives the path of the loaded object that holds this code,
    // or nothing when that cannot be told.
    if (dladdr(reinterpret_cast<void*>(&componentLayerPath), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}

QString trialProgramPath()
{
    const QString placed = qEnvironmentVariable(trialProgramVariable);
    if (!placed.isEmpty())
        return QFileInfo(placed).absoluteFilePath();
    // Without the variable, the trial program is looked for beside the component layer.
    return QFileInfo(componentLayerPath()).absoluteDir().filePath(QStringLiteral("drillbook-tryload"));
}

TrialVerdict tryLoading(const QString& library, const QDeadlineTimer& deadline, const std::atomic<bool>* stop)
{
    const QString program = trialProgramPath();
    const QByteArray programPath = QFile::encodeName(program);
    const QByteArray heldPath = QFile::encodeName(componentLayerPath());
    const QByteArray libraryPath = QFile::encodeName(QFileInfo(library).absoluteFilePath());
    quint64 random[2];
    QRandomGenerator::system()->fillRange(random);
    // Sixteen random bytes written as 32 hex digits, new for each trial.
    const QByteArray token = QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex();

    int output[2];
    // O_CLOEXEC keeps both pipe ends out of every child, and the dup2 actions give this child
    // fresh descriptors 1 and 2 without the flag. Without it, a child spawned at the same moment
    // by another thread would inherit a write end, and this pipe would never reach end of file
    // while that child lived.
    if (::pipe2(output, O_CLOEXEC) != 0)
        return brokenBecause(QStringLiteral("it could not be started: %1").arg(systemError(errno)));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets no input. Its standard output and errors share the pipe, so the loader's own
    // messages are read along with the answer lines.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, output[1], 2);
    char answerFlag[] = "--answer";
    char heldFlag[] = "--held";
    char* argv[] = {const_cast<char*>(programPath.constData()),
                    answerFlag,
                    const_cast<char*>(token.constData()),
                    heldFlag,
                    const_cast<char*>(heldPath.constData()),
                    const_cast<char*>(libraryPath.constData()),
                    nullptr};
    pid_t pid = 0;
    const int refused = ::posix_spawn(&pid, programPath.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (refused != 0) {
        ::close(output[0]);
        return brokenBecause(QStringLiteral("it does not start: %1").arg(systemError(refused)));
    }

    QElapsedTimer running;
    running.start();
    QByteArray said;
    const bool ended = readUntilEnd(output[0], said, deadline, stop);
    ::close(output[0]);
    // The status is waited for only once the output has closed; otherwise the child is treated as
    // still running and killed.
    const std::optional<int> status = ended ? waitUntil(pid, deadline, stop) : std::nullopt;
    if (!status) {
        endTrial(pid);
        if (stopped(stop))
            return brokenBecause(QStringLiteral("the trial was stopped"));
        // With no ready line, the trial program itself hung before reaching the library. With one,
        // it is the library's loading that never ended.
        if (!Answer(said, token).ready)
            return brokenBecause(
                QStringLiteral("it does not answer within %1 seconds").arg(seconds(running.elapsed())));
        return unfitBecause(
            QStringLiteral("loading it does not end: it was stopped after %1 seconds").arg(seconds(running.elapsed())));
    }
    return verdictOf(*status, Answer(said, token));
}

} // namespace com
