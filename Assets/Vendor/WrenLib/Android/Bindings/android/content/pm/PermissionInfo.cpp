#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/pm/PermissionInfo.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::content::pm {

namespace jni = ::engine::java;

namespace {
PermissionInfo::ProtectionLevel readLevel(const std::shared_ptr<jni::JavaObject>& o) {
  if (!o) throw std::invalid_argument("a binding needs a Java object, got null");
  return static_cast<PermissionInfo::ProtectionLevel>(jni::as<std::int32_t>(o->get("protectionLevel")));
}
}  // namespace

PermissionInfo::PermissionInfo(std::string name, std::shared_ptr<jni::JavaObject> java)
    : Binding(java), name(std::move(name)), level(readLevel(java)) {}

bool PermissionInfo::isProtectionLevel(ProtectionLevel l) const {
  const auto bits = static_cast<std::uint32_t>(l);
  return (static_cast<std::uint32_t>(level) & bits) == bits;
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::content::pm
