/*
 * Keeps tracked disposables in a list, ends them in a walk guarded by a change counter, and
 * creates the two shared trackers on first use.
 */
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"

#include <stdexcept>
#include <utility>

namespace com::quillbeam::WrenLib::Functional {

namespace {
const char* const kModifiedDuringWalk = "Collection was modified; enumeration operation may not execute.";
}

void DisposableTracker::trackImpl(TrackedDisposable entry) {
  // Refused before the list changes, so the Dispose walk needs no null test.
  if (!entry.disposable) throw std::invalid_argument("Value cannot be null. (Parameter 'a')");
  list_.push_back(std::move(entry));
  ++version_;
}

void DisposableTracker::Dispose() {
  const auto version = version_;
  for (std::size_t i = 0; i < list_.size(); ++i) {
    // A copy: the disposal may grow the list and move its storage.
    const auto disposable = list_[i].disposable;
    disposable->Dispose();
    // With three entries tracked on a new tracker the version is 3; if the second tracks a fourth,
    // it becomes 4 and the third is not reached.
    if (version_ != version) throw std::logic_error(kModifiedDuringWalk);
  }
  list_.clear();
  list_.shrink_to_fit();
  // Makes an outer walk fail when a nested Dispose has emptied the list.
  ++version_;
}

NeverDisposeDisposableTracker& NeverDisposeDisposableTracker::instance() {
  static auto* tracker = new NeverDisposeDisposableTracker();  // lives, with all it holds, to the end
  return *tracker;
}

void NeverDisposeDisposableTracker::trackImpl(TrackedDisposable entry) {
  if (!entry.disposable) throw std::invalid_argument("Value cannot be null. (Parameter 'a')");
  // Needs no change counter, as Dispose here never walks the list.
  list_.push_back(std::move(entry));
}

NoOpDisposableTracker& NoOpDisposableTracker::instance() {
  static auto* tracker = new NoOpDisposableTracker();
  return *tracker;
}

}  // namespace com::quillbeam::WrenLib::Functional
