// DisposableTracker: an owner's tracker. Dispose ends every tracked disposable in the order they were
// tracked, then empties the list; the tracker stays usable afterwards. Main thread only.
//
// A disposable that throws stops the walk and leaves the list as it was (a later Dispose retries all
// of it). Tracking into the tracker, or disposing it, from inside its own Dispose walk fails the walk
// with std::logic_error; the list keeps every entry, the new one included.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/TrackedDisposable.hpp"

namespace com::quillbeam::WrenLib::Functional {

class DisposableTracker : public IDisposableTracker {
 public:
  DisposableTracker() = default;
  DisposableTracker(const DisposableTracker&) = delete;
  DisposableTracker& operator=(const DisposableTracker&) = delete;

  void Dispose() override;
  virtual std::int32_t trackedCount() const { return static_cast<std::int32_t>(list_.size()); }
  // The tracker's own list, in tracking order (it reflects later track and Dispose calls).
  virtual const std::vector<TrackedDisposable>& trackedDisposables() const { return list_; }

 protected:
  void trackImpl(TrackedDisposable entry) override;

 private:
  std::vector<TrackedDisposable> list_;
  std::uint64_t version_ = 0;  // changes with every change of list_, to catch changes during the walk
};

// The tracker of what lives until the process ends: it keeps every tracked disposable and never
// disposes anything.
class NeverDisposeDisposableTracker final : public IDisposableTracker {
 public:
  static NeverDisposeDisposableTracker& instance();
  void Dispose() override {}
  // For tests: how many disposables it holds.
  std::size_t heldCount() const { return list_.size(); }

 protected:
  void trackImpl(TrackedDisposable entry) override;

 private:
  NeverDisposeDisposableTracker() = default;
  std::vector<TrackedDisposable> list_;
};

// The tracker for callers that keep and end the handle themselves: it ignores what it is given.
class NoOpDisposableTracker final : public IDisposableTracker {
 public:
  static NoOpDisposableTracker& instance();
  void Dispose() override {}

 protected:
  void trackImpl(TrackedDisposable) override {}

 private:
  NoOpDisposableTracker() = default;
};

}  // namespace com::quillbeam::WrenLib::Functional
