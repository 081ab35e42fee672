/*
 * Makes the process ignore SIGXFSZ, so a write past the size limit fails instead of ending it.
 */
#include "platform/core/FileSizeSignal.h"

#include <csignal>

namespace platform {

void ignoreFileSizeSignal()
{
    struct sigaction action = {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace platform
