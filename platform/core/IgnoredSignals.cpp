/*
 * Makes the process ignore SIGXFSZ and SIGPIPE through one shared helper that installs SIG_IGN for
 * a given signal.
 */
#include "platform/core/IgnoredSignals.h"

#include <csignal>

namespace platform {

namespace {

// No old action is asked for, so the previous disposition is not kept and cannot be put back.
void ignoreSignal(int signal)
{
    struct sigaction action = {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

} // namespace

void ignoreFileSizeSignal()
{
    ignoreSignal(SIGXFSZ);
}

void ignorePipeSignal()
{
    ignoreSignal(SIGPIPE);
}

} // namespace platform
