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

    // Everything spoken so far, one utterance a line, in order.
    QStringList spoken() const;
    // Waits until an utterance from `from` on (an index into spoken())
    // meets `heard`, or `seconds` pass; the index of that utterance, or -1.
    int waitFor(int from, const std::function<bool(const QString&)>& heard, int seconds) const;
    // Waits until nothing new has been spoken for `quietMs`, at most `seconds`.
    void waitForQuiet(int quietMs, int seconds) const;
    // For a failure's report: the screen reader's log lines on what it
    // thinned out of a flood of events, and on every notification it got.
    QStringList eventsDropped() const;

private:
    bool start();
    QProcess* launch(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment);
    bool fail(const QString& why);
    QStringList logLines(const std::function<bool(const QByteArray&)>& wanted) const;

    QTemporaryDir dir_;
    QString display_;
    QString busAddress_;
    QString speechAddress_;
    QString logPath_;
    QProcessEnvironment environment_; // of the desktop's own programs
    std::vector<std::unique_ptr<QProcess>> processes_;
    QString unavailable_;
};

} // namespace testsupport
