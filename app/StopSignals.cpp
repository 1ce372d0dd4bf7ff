#include "app/StopSignals.hpp"

#include <SDL2/SDL.h>
#include <signal.h>

#include <csignal>

namespace app::StopSignals {

namespace {

volatile std::sig_atomic_t received = 0;

void onStopSignal(int number) {
  received = number;
}

}  // namespace

void install() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  // The first signal asks; the handler is then the default again, so a second one ends the process.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool requested() {
  return received != 0;
}

int signal() {
  return received;
}

}  // namespace app::StopSignals
