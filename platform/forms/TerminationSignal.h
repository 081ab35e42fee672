#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

namespace forms {

// The signals that ask the program to end, as an event of the event loop:
// SIGTERM (the session ending, the system shutting down, a kill), SIGHUP (the
// terminal or remote session it was started from closing) and SIGINT (Ctrl+C
// in that terminal). The handler only writes a byte into a pipe, and the
// notifier on its other end raises received() where any work may be done.
// A signal the program was started with ignored (nohup, a background job)
// stays ignored. One at a time; the previous handlers come back when it goes.
class TerminationSignal : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;
    TerminationSignal(const TerminationSignal&) = delete;
    TerminationSignal& operator=(const TerminationSignal&) = delete;

    static constexpr std::array<int, 3> signalNumbers = {SIGTERM, SIGHUP, SIGINT};

signals:
    void received();

private:
    void drain();

    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    std::array<struct sigaction, signalNumbers.size()> previous_ = {};
    std::array<bool, signalNumbers.size()> installed_ = {};
};

} // namespace forms
