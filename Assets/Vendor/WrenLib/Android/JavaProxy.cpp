/*
 * Answers java.lang.Object's methods for a proxy. Both constructors bind the three names to
 * `answerObjectMethod`, which subclasses can also call directly, so either route gives the same
 * answer.
 */
#include "Assets/Vendor/WrenLib/Android/JavaProxy.hpp"

#include <functional>

#include "engine/platform/java/JavaClass.hpp"

namespace com::quillbeam::WrenLib::Android {

namespace jni = ::engine::java;

JavaProxy::JavaProxy(std::string javaInterface) : InterfaceProxy(std::move(javaInterface)) {
  bindObjectMethods();
}
JavaProxy::JavaProxy(const jni::JavaClass& javaInterface) : InterfaceProxy(javaInterface) {
  bindObjectMethods();
}

std::string JavaProxy::toString() const {
  return "JavaProxy(" + javaInterface() + ")";
}

std::int32_t JavaProxy::hashCode() const {
  // Hashes the object's address and narrows it to 32 bits, so two proxies may share a hash code.
  return static_cast<std::int32_t>(std::hash<const void*>{}(static_cast<const void*>(this)));
}

bool JavaProxy::isObjectMethod(const std::string& method) {
  return method == "toString" || method == "hashCode" || method == "equals";
}

// Any name besides the first two is treated as equals, so check with `isObjectMethod` first.
jni::Value JavaProxy::answerObjectMethod(const std::string& method, const jni::Args& args) {
  if (method == "toString") return toString();
  if (method == "hashCode") return hashCode();
  // With no argument `other` is null and the answer is false.
  auto other = args.empty() ? nullptr : jni::as<std::shared_ptr<jni::InterfaceProxy>>(args[0]);
  return other.get() == this;
}

void JavaProxy::bindObjectMethods() {
  // Capturing the pointer `m` is fine, as string literals live for the whole program.
  for (const char* m : {"toString", "hashCode", "equals"})
    bind(m, [this, m](const jni::Args& args) { return answerObjectMethod(m, args); });
}

}  // namespace com::quillbeam::WrenLib::Android
