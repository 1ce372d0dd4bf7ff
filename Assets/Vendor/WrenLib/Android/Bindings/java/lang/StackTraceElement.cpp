/*
 * Builds a Java StackTraceElement from C++ values and wraps the new object in a binding.
 */
#include "Assets/Vendor/WrenLib/Android/Bindings/java/lang/StackTraceElement.hpp"

#include "engine/platform/java/JavaClass.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::java::lang {

namespace jni = ::engine::java;

std::shared_ptr<StackTraceElement> StackTraceElement::create(const std::string& declaringClass,
                                                             const std::string& methodName,
                                                             const Functional::Option<std::string>& fileName,
                                                             std::int32_t lineNumber) {
  static const auto cls = jni::JavaClass::forName("java.lang.StackTraceElement");
  // Both branches are spelled as jni::Value because a string and nullptr share no common type for
  // the conditional. Java accepts a null file name; with line -1 its text then shows "Unknown
  // Source".
  jni::Value file = fileName.isSome() ? jni::Value(fileName.get()) : jni::Value(nullptr);
  return std::make_shared<StackTraceElement>(cls->construct({declaringClass, methodName, file, lineNumber}));
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::java::lang
