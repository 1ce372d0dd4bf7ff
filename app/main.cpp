// The game executable: opens the first scene of the data tree and runs the loop.
#include <cstdio>

int main(int, char**) {
  std::puts("game: engine not built yet");
  return 0;
}
