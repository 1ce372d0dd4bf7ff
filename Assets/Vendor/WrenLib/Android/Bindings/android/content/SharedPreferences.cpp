#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/SharedPreferences.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::content {

namespace jni = ::engine::java;

Functional::Option<std::string> SharedPreferences::getString(const std::string& key) const {
  auto v = jni::asOptString(java->call("getString", {key, nullptr}));
  return v ? Functional::Option<std::string>(*v) : Functional::Option<std::string>();
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::content
