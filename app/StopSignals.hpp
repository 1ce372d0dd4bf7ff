#pragma once
// SIGINT and SIGTERM end the game as a quit does: the frame loop sees the request at the next frame, the
// game quits, and what changed is saved before the process exits with 0. The handler only sets a flag (all
// a signal handler may safely do); a second signal, while the first is being handled, ends the process at
// once, for a game that no longer gets to its next frame.

namespace app::StopSignals {

// Installs the handlers (in place of the ones SDL would install, which only post an event that a headless
// run never reads). Call before SDL starts.
void install();
// True once SIGINT or SIGTERM came.
bool requested();
// The number of the signal that came, 0 when none.
int signal();

}  // namespace app::StopSignals
