// IDisposableTracker: what an owner registers its subscriptions and other disposables with, so that
// one Dispose ends them all. Every registration records where it was made: `track(d)` keeps the call
// site (a CallerInfo: the calling function, file and line); `track(d, member, file, line)` takes them
// as given (empty texts and 0 by default).
//
// Implementations override trackImpl.
#pragma once

#include <cstdint>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "Assets/Vendor/WrenLib/Functional/CallerInfo.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Functional/TrackedDisposable.hpp"

namespace com::quillbeam::WrenLib::Functional {

class IDisposableTracker : public IDisposable {
 public:
  // Tracks a (never null), recording the caller's function, file and line.
  void track(std::shared_ptr<IDisposable> a, const CallerInfo& caller = std::source_location::current()) {
    trackImpl(TrackedDisposable(std::move(a), caller));
  }
  // Tracks a with caller information given by the caller.
  void track(std::shared_ptr<IDisposable> a, std::string callerMemberName, std::string callerFilePath = "",
             std::int32_t callerLineNumber = 0) {
    trackImpl(TrackedDisposable(std::move(a), std::move(callerMemberName), std::move(callerFilePath),
                                callerLineNumber));
  }

 protected:
  // Keeps the entry; throws std::invalid_argument for a null disposable.
  virtual void trackImpl(TrackedDisposable entry) = 0;
  // For a tracker that keeps its entries in another.
  static void passOn(IDisposableTracker& to, TrackedDisposable entry) { to.trackImpl(std::move(entry)); }
};

}  // namespace com::quillbeam::WrenLib::Functional
