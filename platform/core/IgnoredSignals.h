#pragma once

namespace platform {

// Signals that would end the program at once, before the write that raised
// them could fail and be reported. Each is set once at the start of the
// program and never taken back.

// Under a file size limit (ulimit -f) the system ends a process whose write
// goes past it with SIGXFSZ; the sound client alone sizes a larger file than a
// small limit allows at the start. Ignored, such a write fails with "File too
// large" (EFBIG), which every store reports as it does a full disk.
void ignoreFileSizeSignal();

// A write to a pipe or socket whose reader has gone (the program started from
// a pipeline that ended, a log reader that quit) raises SIGPIPE. Ignored, the
// write fails with EPIPE and the program goes on, with the answer on screen
// still to be stored.
void ignorePipeSignal();

} // namespace platform
