/*
 * Keeps the current run in one static pointer and queues callbacks registered while that pointer
 * is null; with a run set, a callback is called at once and not queued. notifyInitialized doesn't
 * set the pointer, which is assigned through instance().
 */
#include "Assets/Code/code_events_vox/PlayScreenSeam.hpp"

#include <vector>

namespace Assets::modules::code_events_vox {

namespace {
std::vector<std::function<void(IPlayScreen&)>>& waiting() {
  static std::vector<std::function<void(IPlayScreen&)>> w;
  return w;
}
}  // namespace

IPlayScreen*& PlayScreenSeam::instance() {
  static IPlayScreen* current = nullptr;
  return current;
}

void PlayScreenSeam::onPlayScreenInitialized(std::function<void(IPlayScreen&)> callback) {
  if (auto* run = instance()) {
    callback(*run);
    return;
  }
  waiting().push_back(std::move(callback));
}

void PlayScreenSeam::notifyInitialized(IPlayScreen& run) {
  // Moved out before the loop, so a callback that registers another can't grow the vector being
  // iterated.
  auto callbacks = std::move(waiting());
  waiting().clear();
  for (auto& c : callbacks) c(run);
}

void PlayScreenSeam::resetForTests() {
  instance() = nullptr;
  waiting().clear();
}

}  // namespace Assets::modules::code_events_vox
