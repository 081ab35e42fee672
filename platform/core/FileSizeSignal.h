#pragma once

namespace platform {

// Under a file size limit (ulimit -f) the system ends a process whose write
// goes past it with SIGXFSZ, before the write could fail; the sound client
// alone sizes a larger file than a small limit allows at the start. Ignoring
// the signal makes such a write fail with "File too large" (EFBIG), which
// every store reports as it does a full disk. Set once at the start of the
// program and never taken back.
void ignoreFileSizeSignal();

} // namespace platform
