// The signals that ask the game to end: they end it as closing its window does, with the last
// flush of the store.
#pragma once

namespace tarnwick {

/// From now on SIGTERM, SIGINT and SIGHUP only set a flag, which the frame loop reads; those that
/// the process was started ignoring stay ignored. The handlers replace those that SDL may have set.
void catch_quit_signals();

/// Whether one of those signals has come since catch_quit_signals.
[[nodiscard]] bool quit_signal_received();

}  // namespace tarnwick
