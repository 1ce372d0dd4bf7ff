// IDisposableTracker: what an owner registers its subscriptions and other disposables with, so that
// one Dispose ends them all. Every registration records where it was made: `track(d)` fills in the
// calling function, file and line from the call site; `track(d, member, file, line)` takes them as
// given (empty texts and 0 by default).
//
// Implementations override trackImpl.
#pragma once

#include <cstdint>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"

namespace com::quillbeam::WrenLib::Functional {

// The bare name of the function a source_location points into: "refresh" for
// "void Screen::refresh(int)", the enclosing function for a lambda.
std::string callerMemberName(const std::source_location& location);

class IDisposableTracker : public IDisposable {
 public:
  // Tracks a (never null), recording the caller's function, file and line.
  void track(std::shared_ptr<IDisposable> a,
             const std::source_location& caller = std::source_location::current()) {
    trackImpl(std::move(a), callerMemberName(caller), caller.file_name(),
              static_cast<std::int32_t>(caller.line()));
  }
  // Tracks a with caller information given by the caller.
  void track(std::shared_ptr<IDisposable> a, std::string callerMemberName, std::string callerFilePath = "",
             std::int32_t callerLineNumber = 0) {
    trackImpl(std::move(a), std::move(callerMemberName), std::move(callerFilePath), callerLineNumber);
  }

 protected:
  virtual void trackImpl(std::shared_ptr<IDisposable> a, std::string callerMemberName,
                         std::string callerFilePath, std::int32_t callerLineNumber) = 0;
};

}  // namespace com::quillbeam::WrenLib::Functional
