#pragma once
// The companion library's "com.wren.wrenlib.referrer.InstallReferrerReceiver": where it stores the
// install referrer it received.

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/Context.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/SharedPreferences.hpp"

namespace engine::java {
class JavaClass;
}

namespace com::quillbeam::WrenLib::Android::Bindings::com::quillbeam::wrenlib::referrer {

class InstallReferrerReceiver {
 public:
  static const std::shared_ptr<::engine::java::JavaClass>& klass();
  // The Java static field PREF_REFERRER, read once.
  static const std::string& PREF_REFERRER();
  // Java static getPrefs(Context).
  static std::shared_ptr<android::content::SharedPreferences> preferences(
      const android::content::Context& ctx);
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::com::quillbeam::wrenlib::referrer
