#include "Assets/Vendor/WrenLib/Android/Bindings/Binding.hpp"

#include <stdexcept>

namespace com::quillbeam::WrenLib::Android::Bindings {

namespace jni = ::engine::java;

Binding::Binding(std::shared_ptr<jni::JavaObject> java) : java(std::move(java)) {
  if (!this->java) throw std::invalid_argument("a binding needs a Java object, got null");
}

std::int32_t Binding::hashCode() const {
  return jni::as<std::int32_t>(java->call("hashCode"));
}

std::string Binding::toString() const {
  return jni::as<std::string>(java->call("toString"));
}

bool Binding::equals(const Binding* other) const {
  if (!other) return false;
  if (other == this || other->java == java) return true;
  return jni::as<bool>(java->call("equals", {other->java}));
}

void Binding::Dispose() {
  java->dispose();
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings
