/*
 * Offers shorthands for Java calls that return an object, on an instance or on a class, and a
 * check for a device feature.
 */
#include "Assets/Vendor/WrenLib/Android/Droid.hpp"

#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/pm/PackageManager.hpp"
#include "engine/platform/Platform.hpp"

namespace com::quillbeam::WrenLib::Android {

namespace jni = ::engine::java;

// The result is converted to an object handle, so this suits methods that return an object, not a
// primitive such as int.
std::shared_ptr<jni::JavaObject> Droid::cjo(const jni::JavaObject& javaObject, const std::string& methodName,
                                            jni::Args args) {
  return jni::as<std::shared_ptr<jni::JavaObject>>(javaObject.call(methodName, std::move(args)));
}

std::shared_ptr<jni::JavaObject> Droid::csjo(const jni::JavaClass& javaClass, const std::string& methodName,
                                             jni::Args args) {
  return jni::as<std::shared_ptr<jni::JavaObject>>(javaClass.callStatic(methodName, std::move(args)));
}

bool Droid::hasSystemFeature(const std::string& feature) {
  // Off Android there is no package manager to ask; its answer there is true anyway.
  if (!::engine::Platform::isAndroid()) return true;
  // Reached only past the platform check, so off Android neither the activity nor its package
  // manager is touched.
  return AndroidActivity::packageManager()->hasSystemFeature(feature);
}

}  // namespace com::quillbeam::WrenLib::Android
