#pragma once
// android.os.Build and android.os.Build$VERSION: static fields, each read once, on first use.

#include <cstdint>
#include <string>

namespace com::quillbeam::WrenLib::Android::Bindings::android::os {

class Build {
 public:
  static const std::string& MANUFACTURER();
  static const std::string& DEVICE();

  class Version {
   public:
    static const std::string& SDK();
    static std::int32_t SDK_INT();
    // API level 23 and later.
    static bool marshmallowOrHigher() { return SDK_INT() > 22; }
  };
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::os
