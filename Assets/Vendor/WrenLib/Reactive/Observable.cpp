#include "Assets/Vendor/WrenLib/Reactive/Observable.hpp"

#include <fmt/format.h>

#include <string_view>

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"

namespace com::quillbeam::WrenLib::Reactive::observable_detail {

namespace {
// Source paths in reports are shown relative to the project, so device logs do not carry the build
// machine's folders. The project root is where this file sits, less its own place in the tree.
std::string_view projectRelative(std::string_view path) {
  constexpr std::string_view self = __FILE__;
  constexpr std::string_view tail = "Assets/Vendor/WrenLib/Reactive/Observable.cpp";
  if (self.size() < tail.size() || self.substr(self.size() - tail.size()) != tail) return path;
  const auto root = self.substr(0, self.size() - tail.size());
  if (!root.empty() && path.substr(0, root.size()) == root) return path.substr(root.size());
  return path;
}
}  // namespace

void reportLostSubscription(const CallerInfo& caller) {
  const auto message = fmt::format(
      "Active subscription was garbage collected! You should always properly track your subscriptions. "
      "Subscribed from {0} @ {1}:{2}.",
      caller.memberName(), projectRelative(caller.filePath()), caller.lineNumber());
  Logger::ILogExts::error(*Logger::Log::d(), message);
}

void trackHandle(IDisposableTracker& tracker, const std::shared_ptr<ISubscription>& handle,
                 const CallerInfo& caller) {
  if (&tracker == &Functional::NoOpDisposableTracker::instance()) return;
  tracker.track(handle, caller);
}

void logSourceEndFailure(std::exception_ptr error) noexcept {
  try {
    Logger::ILogExts::error(*Logger::Log::d(), "Ending the source subscription of a stream failed", error);
  } catch (...) {  // nothing more can be done from a destructor
  }
}

void throwNotShared() {
  throw std::logic_error("a stream is a shared object: make it with its `a` factory");
}

}  // namespace com::quillbeam::WrenLib::Reactive::observable_detail
