#pragma once
// The companion library's "com.wren.wrenlib.Bridge".

#include <optional>
#include <string>

#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::com::quillbeam::wrenlib {

class WrenBridge {
 public:
  using CountryCode = ::com::quillbeam::WrenLib::Functional::Either<
      std::string, ::com::quillbeam::WrenLib::Functional::Option<std::string>>;

  // Each call starts a new lookup on a Java thread of its own and returns its future, completed once on
  // the main thread: right with the two-letter code in lower case (none when Java has no valid code),
  // or left with "Error in WrenBridge.countryCodeFromLastKnownLocation: <error>" when the Java call
  // failed.
  static ::com::quillbeam::WrenLib::Concurrent::Future<CountryCode> countryCodeFromLastKnownLocation();
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::com::quillbeam::wrenlib
