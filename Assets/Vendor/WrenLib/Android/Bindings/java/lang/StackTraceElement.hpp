#pragma once
// java.lang.StackTraceElement; its text is Java's toString.

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Android/Bindings/Binding.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::java::lang {

class StackTraceElement : public Binding {
 public:
  using Binding::Binding;

  // Java StackTraceElement(String, String, String, int); no file is Java null.
  static std::shared_ptr<StackTraceElement> create(
      const std::string& declaringClass, const std::string& methodName,
      const ::com::quillbeam::WrenLib::Functional::Option<std::string>& fileName, std::int32_t lineNumber);
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::java::lang
