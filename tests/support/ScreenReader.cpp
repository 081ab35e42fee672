/*
 * Runs a private desktop with a screen reader for tests: an X display, a session bus, the
 * accessibility bus, a speech server and Orca, each in a process group of its own with its
 * standard error kept in the temporary folder. start launches them in that order, each needing the
 * display or address printed by the one before, and any failure leaves a reason in unavailable_.
 * After that, a program started with programEnvironment is driven through xdotool, and Orca's
 * debug log serves as the record of what was said. spoken, activity and the waits read that log
 * incrementally from remembered offsets.
 */
#include "ScreenReader.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace testsupport {

namespace {

// Orca's own start script, run with its debug log written line by line (so
// the last words are in the file as they are spoken) and without its rule of
// one screen reader per user, since other tests may run theirs beside it.
constexpr char orcaStarter[] = R"(import builtins, sys
script, log = sys.argv[1], sys.argv[2]
_open = builtins.open
def _line_buffered(f, mode="r", *a, **k):
    if f == log and "w" in mode:
        return _open(f, mode, 1, *a[1:], **k)
    return _open(f, mode, *a, **k)
builtins.open = _line_buffered
sys.argv = ["orca", "--debug-file", log] + sys.argv[3:]
g = {"__name__": "orca_listen", "__file__": script}
with _open(script) as src:
    exec(compile(src.read(), script, "exec"), g)
g["otherOrcas"] = lambda: []
sys.exit(g["main"]())
)";

// The speech server speaks through the sound library to no sound card.
constexpr char speechConfig[] = R"(AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DisableAutoSpawn
LogLevel 2
LogDir "%1"
)";

QString firstExisting(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (QFileInfo(path).isExecutable())
            return path;
    }
    return {};
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Succeeds only if the whole array was written; a short write counts as a failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The first line a process prints, such as the number of the display an X
// server picked; empty when none comes in time.
QString firstLine(QProcess& process, int seconds)
{
    const QDeadlineTimer deadline(seconds * 1000);
    QByteArray out;
    // Polls in 200 ms steps until a newline arrives or the deadline passes; a process that has
    // exited with nothing ready ends the wait early.
    while (!out.contains('\n') && !deadline.hasExpired()) {
        if (!process.waitForReadyRead(200) && process.state() == QProcess::NotRunning)
            break;
        out += process.readAllStandardOutput();
    }
    return QString::fromLocal8Bit(out.left(out.indexOf('\n'))).trimmed();
}

// One utterance of the log, as Orca writes it: SPEECH OUTPUT: 'words'{...}.
QString utteranceOf(const QString& line)
{
    // The closing quote must match the opening one, single or double, and anything from a trailing
    // brace on is ignored.
    static const QRegularExpression spoken(QStringLiteral("SPEECH OUTPUT: (['\"])(.*?)\\1(?:\\{.*)?$"));
    const QRegularExpressionMatch match = spoken.match(line);
    if (!match.hasMatch())
        return {};
    QString words = match.captured(2);
    // Undoes the log's backslash escapes of both quote kinds and of the backslash itself.
    words.replace(QStringLiteral("\\'"), QStringLiteral("'"));
    words.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    words.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return words;
}

// One line of a text read by the screen reader's say-all, as Orca writes it
// when it starts speaking it: SAY ALL: [object] 'words' (start-end, current: n).
// The words end with the line's break, so the entry runs over two lines of
// the log; empty until the entry is whole.
QString sayAllUtteranceOf(const QString& entry)
{
    // DotMatchesEverything lets the quoted words run over the line break inside the entry, and
    // simplified() folds that break into a space.
    static const QRegularExpression sayAll(QStringLiteral("SAY ALL: \\[.*?\\] '(.*)' \\(\\d+-\\d+, current: \\d+\\)\\s*$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = sayAll.match(entry);
    return match.hasMatch() ? match.captured(1).simplified() : QString();
}

} // namespace

ScreenReader::ScreenReader()
{
    // A start that failed without giving its own reason still gets one, so a failed start always
    // has a reason to report.
    if (!start() && unavailable_.isEmpty())
        unavailable_ = QStringLiteral("the screen reader did not start");
}

// Each process leads a group of its own, so the buses' and the speech
// server's own children end with it.
ScreenReader::~ScreenReader()
{
    // Processes are stopped in reverse launch order, so Orca ends before the speech server, buses
    // and display it uses; SIGKILL follows if SIGTERM has not ended the group within 3 s.
    for (auto it = processes_.rbegin(); it != processes_.rend(); ++it) {
        QProcess& process = **it;
        if (process.state() == QProcess::NotRunning)
            continue;
        ::kill(-pid_t(process.processId()), SIGTERM);
        if (!process.waitForFinished(3000)) {
            ::kill(-pid_t(process.processId()), SIGKILL);
            process.waitForFinished(3000);
        }
    }
}

bool ScreenReader::fail(const QString& why)
{
    // Records the reason and returns false, so each failure in start can end with return
    // fail(...).
    unavailable_ = why;
    return false;
}

QProcess* ScreenReader::launch(const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& environment)
{
    // The child calls setsid before it runs, making it lead its own group, which the destructor's
    // negative-pid kill relies on; stderr goes to the program's name plus .err, such as Xvfb.err.
    // A process that hasn't started within 10 s is destroyed with its unique_ptr and nullptr is
    // returned; started ones are kept so they can be stopped later.
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setChildProcessModifier([] { ::setsid(); });
    process->setStandardErrorFile(dir_.filePath(QFileInfo(program).fileName() + QStringLiteral(".err")));
    process->start(program, arguments);
    if (!process->waitForStarted(10000))
        return nullptr;
    processes_.push_back(std::move(process));
    return processes_.back().get();
}

bool ScreenReader::start()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString dbus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    const QString orca = QStandardPaths::findExecutable(QStringLiteral("orca"));
    // python3 is looked up in /usr/bin only.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {"/usr/bin"});
    const QString speech = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
    const QString say = QStandardPaths::findExecutable(QStringLiteral("spd-say"));
    const QString busLauncher =
        firstExisting({"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"});
    const std::pair<QString, const char*> needed[] = {
        {xvfb, "Xvfb"},      {dbus, "dbus-daemon"},         {xdotool, "xdotool"}, {orca, "orca"},
        {python, "python3"}, {speech, "speech-dispatcher"}, {say, "spd-say"},     {busLauncher, "at-spi-bus-launcher"}};
    // Every missing tool is gathered first, so one failure names all of them.
    QStringList missing;
    for (const auto& [path, name] : needed) {
        if (path.isEmpty())
            missing << QString::fromLatin1(name);
    }
    if (!missing.isEmpty())
        return fail(QStringLiteral("not installed: %1 (scripts/deps.sh installs them)").arg(missing.join(", ")));
    if (!dir_.isValid())
        return fail(QStringLiteral("no temporary folder"));

    const QString home = dir_.filePath(QStringLiteral("home"));
    const QString run = dir_.filePath(QStringLiteral("run"));
    QDir().mkpath(home + QStringLiteral("/.config/speech-dispatcher"));
    QDir().mkpath(run + QStringLiteral("/speech-dispatcher"));
    QDir().mkpath(dir_.filePath(QStringLiteral("speech-log")));
    // The runtime folder is made owner-only, as the XDG base directory rules ask of
    // XDG_RUNTIME_DIR.
    QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = run + QStringLiteral("/speech-dispatcher/speechd.sock");
    speechAddress_ = QStringLiteral("unix_socket:") + socket;
    logPath_ = dir_.filePath(QStringLiteral("orca.log"));
    // .asoundrc sends the default sound device to a null sink, the speech settings get the log
    // folder in place of %1, and the starter script is written for python to run.
    if (!writeFile(home + QStringLiteral("/.asoundrc"), "pcm.!default { type null }\n")
        || !writeFile(home + QStringLiteral("/.config/speech-dispatcher/speechd.conf"),
                      QString::fromLatin1(speechConfig).arg(dir_.filePath(QStringLiteral("speech-log"))).toUtf8())
        || !writeFile(dir_.filePath(QStringLiteral("orca_run.py")), orcaStarter))
        return fail(QStringLiteral("could not write the desktop's settings"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Any display, bus or speech address inherited from the outer session is dropped, so every
    // process here finds only the ones started below, with HOME and the XDG folders inside the
    // temporary folder.
    for (const char* outer : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                              "AT_SPI_BUS_ADDRESS", "SPEECHD_ADDRESS"})
        environment.remove(QString::fromLatin1(outer));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("SPEECHD_ADDRESS"), speechAddress_);
    // A speech server spawned through SPEECHD_CMD would run /bin/false instead, leaving the one
    // launched below as the only server on the socket.
    environment.insert(QStringLiteral("SPEECHD_CMD"), QStringLiteral("/bin/false"));

    // The X server picks a display nobody uses and prints its number.
    QProcess* x = launch(xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, environment);
    // -displayfd 1 makes Xvfb print its display number on stdout, and the wait for it allows 30 s;
    // a printed 7 gives DISPLAY :7.
    const QString number = x ? firstLine(*x, 30) : QString();
    if (number.isEmpty())
        return fail(QStringLiteral("Xvfb did not start"));
    display_ = QLatin1Char(':') + number;
    environment.insert(QStringLiteral("DISPLAY"), display_);

    // --print-address=1 makes the bus print its address as its first line, which is read the same
    // way.
    QProcess* bus = launch(dbus, {"--session", "--nofork", "--print-address=1"}, environment);
    busAddress_ = bus ? firstLine(*bus, 20) : QString();
    if (busAddress_.isEmpty())
        return fail(QStringLiteral("the session bus did not start"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);

    if (!launch(busLauncher, {"--launch-immediately"}, environment))
        return fail(QStringLiteral("the accessibility bus did not start"));

    if (!launch(speech, {"-s", "-t", "0", "-c", "unix_socket", "-S", socket}, environment))
        return fail(QStringLiteral("the speech server did not start"));
    // The socket file appears once the server listens; the wait is 20 s in 100 ms steps, and if it
    // runs out the spoken test below still decides.
    const QDeadlineTimer socketDeadline(20000);
    while (!QFileInfo::exists(socket) && !socketDeadline.hasExpired())
        QThread::msleep(100);
    QProcess ready;
    ready.setProcessEnvironment(environment);
    // spd-say -w waits until the word has been spoken, so a zero exit shows speech works from
    // start to end.
    ready.start(say, {"-w", "ready"});
    if (!ready.waitForFinished(20000) || ready.exitCode() != 0)
        return fail(QStringLiteral("the speech server does not speak"));

    // Saved here with every address in place, for programEnvironment and the xdotool helpers.
    environment_ = environment;
    // The starter script takes Orca's script and the log path first, then passes -d key-echo on to
    // Orca as its own arguments.
    if (!launch(python, {dir_.filePath(QStringLiteral("orca_run.py")), orca, logPath_, "-d", "key-echo"}, environment))
        return fail(QStringLiteral("Orca did not start"));
    // Orca counts as started only once it has said "Screen reader on.", searched from the first
    // utterance, within 60 s.
    if (waitFor(
            0, [](const QString& words) { return words == QLatin1String("Screen reader on."); }, 60)
        < 0)
        return fail(QStringLiteral("Orca did not say it is on"));
    return true;
}

QProcessEnvironment ScreenReader::programEnvironment(QProcessEnvironment base) const
{
    // The desktop's variables override the base's; Qt is then told to use X and to keep
    // accessibility on, so the program reports to the accessibility bus.
    for (const QString& key : environment_.keys())
        base.insert(key, environment_.value(key));
    base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    base.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return base;
}

bool ScreenReader::press(const QString& keys) const
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment_);
    // --delay 50 puts 50 ms between key presses; keys is a single xdotool key argument such as
    // ctrl+s.
    xdotool.start(QStringLiteral("xdotool"), {"key", "--delay", "50", keys});
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

bool ScreenReader::pointAt(int x, int y) const
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment_);
    xdotool.start(QStringLiteral("xdotool"), {"mousemove", QString::number(x), QString::number(y)});
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

bool ScreenReader::focusWindow(const QString& title) const
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment_);
    // The title is escaped and anchored with ^ and $ so that only an exact window name matches;
    // --sync waits until the focus has moved.
    xdotool.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name",
                                              QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$'),
                                              "windowfocus", "--sync"});
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

bool ScreenReader::windowShown(const QString& title) const
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment_);
    // The same exact-name search as focusWindow, without moving the focus.
    xdotool.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name",
                                              QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
    // xdotool finds nothing with exit code 1.
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

// The lines of Orca's log that `wanted` keeps, in order.
QStringList ScreenReader::logLines(const std::function<bool(const QByteArray&)>& wanted) const
{
    // Reads the whole log from the start on every call, unlike linesAfter.
    QFile log(logPath_);
    QStringList lines;
    if (!log.open(QIODevice::ReadOnly))
        return lines;
    while (!log.atEnd()) {
        const QByteArray line = log.readLine();
        if (wanted(line))
            lines << QString::fromUtf8(line).trimmed();
    }
    return lines;
}

// The whole lines written to the log since `readTo`, which moves on past
// them: the log grows long, and the waits read it many times a second. A
// line being written waits for its end.
QList<QByteArray> ScreenReader::linesAfter(qint64& readTo) const
{
    QFile log(logPath_);
    // A log that can't be opened gives nothing and leaves readTo unchanged.
    if (!log.open(QIODevice::ReadOnly) || !log.seek(readTo))
        return {};
    const QByteArray added = log.readAll();
    // Only text up to the last newline counts: for "a\nb\npar", whole is 4, the lines are a and b,
    // and readTo moves on by 4, so "par" is read again once it is whole.
    const qsizetype whole = added.lastIndexOf('\n') + 1;
    readTo += whole;
    return whole == 0 ? QList<QByteArray>() : added.left(whole - 1).split('\n');
}

QStringList ScreenReader::spoken() const
{
    // spoken_ grows across calls and each call parses only the lines since spokenReadTo_, so
    // indexes handed out earlier stay valid.
    for (const QByteArray& line : linesAfter(spokenReadTo_)) {
        // An entry starts on a line holding " SAY ALL: [" and gathers lines until its pattern
        // matches; while one is open every line joins it, even a speech line.
        if (!sayAllPart_.isEmpty() || line.contains(" SAY ALL: [")) {
            sayAllPart_ += QString::fromUtf8(line) + QLatin1Char('\n');
            const QString words = sayAllUtteranceOf(sayAllPart_);
            // An entry still unfinished after a few lines was none.
            if (!words.isEmpty() || sayAllPart_.count(QLatin1Char('\n')) > 20) {
                if (!words.isEmpty())
                    spoken_ << words;
                sayAllPart_.clear();
            }
            continue;
        }
        if (!line.contains("SPEECH OUTPUT: "))
            continue;
        const QString words = utteranceOf(QString::fromUtf8(line).trimmed());
        if (!words.isEmpty())
            spoken_ << words;
    }
    return spoken_;
}

QStringList ScreenReader::eventsDropped() const
{
    // Notification lines and lines about events pruned or dropped for flood or deluge all count.
    return logLines([](const QByteArray& line) {
        return line.contains("[notification") || line.contains("pruned") || line.contains("due to flood")
               || line.contains("due to deluge");
    });
}

int ScreenReader::eventsReceived(const QString& type) const
{
    // A type such as object:focus matches lines with "EVENT MANAGER: object:focus for ", counted
    // over the whole log.
    const QByteArray received = "EVENT MANAGER: " + type.toUtf8() + " for ";
    return int(logLines([&](const QByteArray& line) { return line.contains(received); }).size());
}

// The lines of the log that tell of work: not the clock on the program's
// status bar, whose new name every second the screen reader only ignores.
qint64 ScreenReader::activity() const
{
    static const QRegularExpression clock(QStringLiteral("\\[label \\| \\d\\d:\\d\\d:\\d\\d\\]"));
    // activity_ is a running count, so callers compare values taken at different times instead of
    // reading the number itself.
    for (const QByteArray& line : linesAfter(activityReadTo_)) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (!text.isEmpty() && !text.endsWith(QLatin1String("Ignoring event type due to role"))
            && !clock.match(text).hasMatch())
            ++activity_;
    }
    return activity_;
}

int ScreenReader::waitFor(int from, const std::function<bool(const QString&)>& heard, int seconds) const
{
    // With the idle limit equal to the whole time, in effect only the deadline ends the wait; 60 s
    // gives idleMs 60000.
    return waitForOrIdle(from, heard, seconds * 1000, seconds);
}

int ScreenReader::waitForOrIdle(int from, const std::function<bool(const QString&)>& heard, int idleMs,
                                int seconds) const
{
    // Searches from `from` on each call, because spoken() only grows; the index it returns lets a
    // caller pass index + 1 next time.
    const auto found = [&]() -> int {
        const QStringList said = spoken();
        for (int i = from; i < said.size(); ++i) {
            if (heard(said[i]))
                return i;
        }
        return -1;
    };
    const QDeadlineTimer deadline(seconds * 1000);
    qint64 work = activity();
    // The idle timer restarts whenever the log shows new work: with idleMs 2000 and 30 s, the wait
    // returns 2 s after the log goes still, or at 30 s at most.
    QDeadlineTimer idle(idleMs);
    do {
        if (const int i = found(); i >= 0)
            return i;
        QThread::msleep(50);
        if (const qint64 now = activity(); now != work) {
            work = now;
            idle.setRemainingTime(idleMs);
        }
    } while (!deadline.hasExpired() && !idle.hasExpired());
    return found(); // what was spoken by the time it stood still counts
}

void ScreenReader::waitForQuiet(int idleMs, int seconds) const
{
    // Starts past everything already spoken and never matches, so it only waits for idleMs of
    // stillness or for the time to run out.
    waitForOrIdle(int(spoken().size()), [](const QString&) { return false; }, idleMs, seconds);
}

qint64 ScreenReader::msUntilSpoken(int from, int seconds) const
{
    // Timed from the call itself, polling every 20 ms: the result is how long until utterance from
    // + 1 appears, or -1 after the deadline.
    QElapsedTimer since;
    since.start();
    const QDeadlineTimer deadline(seconds * 1000);
    do {
        if (spoken().size() > from)
            return since.elapsed();
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    return -1;
}

} // namespace testsupport
