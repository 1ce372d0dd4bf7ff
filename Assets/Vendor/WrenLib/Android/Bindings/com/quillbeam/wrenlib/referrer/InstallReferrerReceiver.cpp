/*
 * Gives access to the preferences in which the Java receiver keeps the install referrer, and to
 * the key for reading it from them. Both are obtained from Java, so the key's text is not repeated
 * here.
 */
#include "Assets/Vendor/WrenLib/Android/Bindings/com/quillbeam/wrenlib/referrer/InstallReferrerReceiver.hpp"

#include "engine/platform/java/JavaClass.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::com::quillbeam::wrenlib::referrer {

namespace jni = ::engine::java;

const std::shared_ptr<jni::JavaClass>& InstallReferrerReceiver::klass() {
  static const auto cls = jni::JavaClass::forName("com.wren.wrenlib.referrer.InstallReferrerReceiver");
  return cls;
}

// The static keeps the key after the first successful read; if that read throws, nothing is kept
// and the next call tries again.
const std::string& InstallReferrerReceiver::PREF_REFERRER() {
  static const std::string key = jni::as<std::string>(klass()->getStatic("PREF_REFERRER"));
  return key;
}

std::shared_ptr<android::content::SharedPreferences> InstallReferrerReceiver::preferences(
    const android::content::Context& ctx) {
  return std::make_shared<android::content::SharedPreferences>(
      jni::as<std::shared_ptr<jni::JavaObject>>(klass()->callStatic("getPrefs", {ctx.java})));
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::com::quillbeam::wrenlib::referrer
