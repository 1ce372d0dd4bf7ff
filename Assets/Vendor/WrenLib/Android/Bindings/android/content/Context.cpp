#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/Context.hpp"

#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/pm/PackageManager.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/telephony/TelephonyManager.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::content {

namespace jni = ::engine::java;

std::shared_ptr<Context> Context::applicationContext() const {
  return std::make_shared<Context>(
      jni::as<std::shared_ptr<jni::JavaObject>>(java->call("getApplicationContext")));
}

std::shared_ptr<pm::PackageManager> Context::packageManager() const {
  return std::make_shared<pm::PackageManager>(
      jni::as<std::shared_ptr<jni::JavaObject>>(java->call("getPackageManager")));
}

std::string Context::packageName() const {
  return jni::as<std::string>(java->call("getPackageName"));
}

std::shared_ptr<jni::JavaObject> Context::getSystemService(const std::string& name) const {
  return jni::as<std::shared_ptr<jni::JavaObject>>(java->call("getSystemService", {name}));
}

std::shared_ptr<telephony::TelephonyManager> Context::telephonyManager() const {
  return std::make_shared<telephony::TelephonyManager>(getSystemService("phone"));
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::content
