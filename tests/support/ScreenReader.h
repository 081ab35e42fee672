#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

// A real screen reader listening to a desktop of its own, for a test that
// drives a program with keys and reads what the screen reader speaks.
//
// Everything runs beside whatever else runs on the machine: an X display
// the X server picks free, a session bus, the accessibility bus, a speech
// server on a socket of its own whose sound goes nowhere, and Orca writing
// each utterance to its debug log as it speaks it ("SPEECH OUTPUT"). All of
// it lives in a temporary folder and ends with this object.
class ScreenReader {
public:
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Empty once the screen reader has said it is on; else why it could
    // not be started (a program missing, a step that failed).
    QString unavailable() const { return unavailable_; }

    // The environment a program started on this desktop needs, over `base`.
    QProcessEnvironment programEnvironment(QProcessEnvironment base) const;

    // Keys as xdotool names them ("Tab", "shift+Tab", "alt+o", "space").
    bool press(const QString& keys) const;
    // Without a window manager keys go to the window under the pointer.
    bool pointAt(int x, int y) const;
    // What a window manager does when a box in front of a window closes:
    // the visible window of this title takes the keys again.
    bool focusWindow(const QString& title) const;
    // Whether a window of this title is on the screen.
    bool windowShown(const QString& title) const;

    // Everything spoken so far, one utterance a line, in order; a text read
    // by the screen reader's say-all, one utterance for each line of it.
    QStringList spoken() const;
    // Waits until an utterance from `from` on (an index into spoken())
    // meets `heard`, or `seconds` pass; the index of that utterance, or -1.
    int waitFor(int from, const std::function<bool(const QString&)>& heard, int seconds) const;
    // The same, but gives up sooner once the screen reader has done all it
    // was sent and said nothing that meets `heard`: once its log has told of
    // no work for `idleMs`. A busy machine slows the screen reader down, and
    // it keeps writing while it works; a fixed wait would stop in the middle.
    int waitForOrIdle(int from, const std::function<bool(const QString&)>& heard, int idleMs, int seconds) const;
    // Waits until the screen reader has done all it was sent and said all it
    // would say: its log has told of no work for `idleMs`, at most `seconds`.
    void waitForQuiet(int idleMs, int seconds) const;
    // Milliseconds from now until an utterance from `from` on is spoken, at
    // most `seconds`; -1 when none is.
    qint64 msUntilSpoken(int from, int seconds) const;
    // For a failure's report: the screen reader's log lines on what it
    // thinned out of a flood of events, and on every notification it got.
    QStringList eventsDropped() const;
    // How many events of this type ("object:state-changed:showing") the
    // screen reader has received so far, each one it asks the program about
    // before it reads what came after.
    int eventsReceived(const QString& type) const;

private:
    bool start();
    QProcess* launch(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment);
    bool fail(const QString& why);
    QStringList logLines(const std::function<bool(const QByteArray&)>& wanted) const;
    qint64 activity() const;
    QList<QByteArray> linesAfter(qint64& readTo) const;

    QTemporaryDir dir_;
    QString display_;
    QString busAddress_;
    QString speechAddress_;
    QString logPath_;
    QProcessEnvironment environment_; // of the desktop's own programs
    std::vector<std::unique_ptr<QProcess>> processes_;
    QString unavailable_;
    mutable qint64 activityReadTo_ = 0; // how far activity() has read the log
    mutable qint64 activity_ = 0;
    mutable qint64 spokenReadTo_ = 0; // how far spoken() has read it
    mutable QStringList spoken_;
    mutable QString sayAllPart_; // a say-all entry of the log not yet whole
};

} // namespace testsupport
