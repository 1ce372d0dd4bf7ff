/*
 * Keeps one list of reset functions behind a mutex; join adds to it, and resetAll calls a copy of
 * it from back to front.
 */
#include "engine/core/ResetRegistry.hpp"

#include <algorithm>
#include <mutex>
#include <vector>

namespace engine {

namespace {
struct Resets {
  std::mutex mutex;
  std::vector<ResetRegistry::Reset> list;
};
Resets& resets() {
  static Resets r;
  return r;
}
}  // namespace

bool ResetRegistry::join(Reset reset) {
  auto& r = resets();
  std::lock_guard lock(r.mutex);
  if (std::find(r.list.begin(), r.list.end(), reset) == r.list.end()) r.list.push_back(reset);
  return true;
}

void ResetRegistry::resetAll() {
  std::vector<Reset> list;
  {
    auto& r = resets();
    std::lock_guard lock(r.mutex);
    // The mutex is not recursive, so a reset that calls join would deadlock if the list were run
    // under the lock.
    list = r.list;
  }
  // Outside the lock: a reset may make (and so join) another single object.
  for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
}

std::size_t ResetRegistry::size() {
  auto& r = resets();
  std::lock_guard lock(r.mutex);
  return r.list.size();
}

}  // namespace engine
