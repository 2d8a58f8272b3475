#include "app/desktop/quit_signals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace tarnwick {
namespace {

// The one state that is global: a signal handler has no other place to leave word. It does
// nothing but set this, which is all that is safe inside a handler.
volatile std::sig_atomic_t quit_signal = 0;

extern "C" void note_quit_signal(int /*signal*/) { quit_signal = 1; }

}  // namespace

void catch_quit_signals() {
  struct sigaction action {};
  action.sa_handler = note_quit_signal;
  sigemptyset(&action.sa_mask);
  // Reads and writes that the signal comes into go on; the loop's wait for events ends early
  // all the same, since a wait is never restarted.
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    // One that the starter ignores (nohup, a shell's background job) stays ignored.
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

bool quit_signal_received() { return quit_signal != 0; }

}  // namespace tarnwick
