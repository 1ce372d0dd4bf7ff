#pragma once
// The resets of the process-wide single objects, so that a test harness can return all of them to their
// first-use state between tests without knowing which ones a test touched.
//
// A single object joins once, on its first use (`static const bool joined = ResetRegistry::join(&reset);`
// beside its function-local static). `resetAll` runs the resets in the reverse order of joining: what was
// made later, and may use what was made before it, is reset first. A reset that makes another single object
// for the first time joins it; that one is reset from the next `resetAll` on. Joining may happen from any
// thread; `resetAll` runs on the main thread.

#include <cstddef>

namespace engine {

class ResetRegistry {
 public:
  using Reset = void (*)();

  // Adds `reset` (once: joining the same function again changes nothing). Answers true, for use as the
  // initialiser of a function-local static.
  static bool join(Reset reset);

  // Runs every reset joined so far, latest first.
  static void resetAll();

  // Number of resets joined.
  static std::size_t size();
};

}  // namespace engine
