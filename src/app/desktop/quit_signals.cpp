#include "app/desktop/quit_signals.h"

#include <SDL.h>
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
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = note_quit_signal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: the signal cuts short the loop's sleep, so the game ends at once.
  action.sa_flags = 0;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool quit_signal_received() { return quit_signal != 0; }

}  // namespace tarnwick
