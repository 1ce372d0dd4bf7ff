/*
 * Gives the caller's name for reports: the override when one is set, else one taken from the
 * source location.
 */
#include "Assets/Vendor/WrenLib/Reactive/CallerInfo.hpp"

#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"

namespace com::quillbeam::WrenLib::Reactive {

std::string CallerInfo::memberName() const {
  if (memberOverride) return memberOverride;
  return Functional::callerMemberName(location);
}

}  // namespace com::quillbeam::WrenLib::Reactive
