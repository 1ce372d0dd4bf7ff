#pragma once
// android.util.Log.

#include <cstdint>
#include <string>

namespace com::quillbeam::WrenLib::Android::Bindings::android::util {

class Log {
 public:
  // Java static i(String, String); Java's int result.
  static std::int32_t i(const std::string& tag, const std::string& msg);
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::util
