/*
 * Relays termination signals to the event loop through a pipe. The handler writes one byte, and a
 * notifier on the read end calls drain, which empties the pipe and emits received once per batch.
 * The destructor restores the saved handlers before it clears writeEnd and closes both ends.
 */
#include "platform/forms/TerminationSignal.h"

#include <QSocketNotifier>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace forms {

namespace {

// The signal handler can reach nothing but a plain value; it is the pipe's
// writing end of the one TerminationSignal there is.
volatile std::sig_atomic_t writeEnd = -1;

extern "C" void onTerminate(int)
{
    // errno is restored because the handler's write can change it under the interrupted code.
    const int saved = errno;
    const char byte = 1;
    if (writeEnd >= 0) {
        const ssize_t written = ::write(writeEnd, &byte, 1); // a full pipe already holds the news
        (void)written;
    }
    errno = saved;
}

} // namespace

TerminationSignal::TerminationSignal(QObject* parent) : QObject(parent)
{
    Q_ASSERT_X(writeEnd < 0, "TerminationSignal", "one at a time");
    // If the pipe cannot be made, no handler is installed and received never fires.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    writeEnd = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignal::drain);

    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < signalNumbers.size(); ++i) {
        // A signal already ignored is skipped and its installed_ entry stays false, so the
        // destructor leaves it untouched.
        if (::sigaction(signalNumbers[i], nullptr, &previous_[i]) != 0 || previous_[i].sa_handler == SIG_IGN)
            continue;
        installed_[i] = ::sigaction(signalNumbers[i], &action, nullptr) == 0;
    }
}

TerminationSignal::~TerminationSignal()
{
    if (pipe_[0] < 0)
        return;
    for (std::size_t i = 0; i < signalNumbers.size(); ++i) {
        if (installed_[i])
            ::sigaction(signalNumbers[i], &previous_[i], nullptr);
    }
    writeEnd = -1;
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void TerminationSignal::drain()
{
    char bytes[16];
    bool any = false;
    // The non-blocking read end makes the loop stop once the pipe is empty, where a blocking read
    // would stall the event loop.
    while (::read(pipe_[0], bytes, sizeof bytes) > 0)
        any = true;
    if (any)
        emit received();
}

} // namespace forms
