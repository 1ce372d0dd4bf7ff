#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/pm/PackageInfo.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::content::pm {

namespace jni = ::engine::java;

namespace {
std::string readPackageName(const std::shared_ptr<jni::JavaObject>& o) {
  if (!o) throw std::invalid_argument("a binding needs a Java object, got null");
  return jni::as<std::string>(o->get("packageName"));
}
}  // namespace

PackageInfo::PackageInfo(std::shared_ptr<jni::JavaObject> java)
    : Binding(java), packageName(readPackageName(java)) {}

std::vector<std::string> PackageInfo::requestedPermissions() const {
  auto v = java->get("requestedPermissions");
  if (jni::isNull(v)) return {};
  return jni::as<std::vector<std::string>>(v);
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::content::pm
