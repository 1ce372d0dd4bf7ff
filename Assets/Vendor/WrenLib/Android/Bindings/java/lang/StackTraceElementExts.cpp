/*
 * Turns a logger back-trace element into a Java one, with the whole cleaned method text in the
 * class name's place.
 */
#include "Assets/Vendor/WrenLib/Android/Bindings/java/lang/StackTraceElementExts.hpp"

#include <regex>

namespace com::quillbeam::WrenLib::Android::Bindings::java::lang {

namespace StackTraceElementExts {

std::shared_ptr<StackTraceElement> asAndroid(const Logger::BacktraceElem& e) {
  Functional::Option<std::string> file;
  std::int32_t line = -1;
  if (e.fileInfo.isSome()) {
    file = Functional::Option<std::string>(e.fileInfo.get().file);
    line = e.fileInfo.get().lineNo;
  }
  return StackTraceElement::create(methodAsAndroid(e.method), "_", file, line);
}

std::string methodAsAndroid(const std::string& method) {
  static const std::regex notJava(R"([^A-Za-z_\.$0-9])");
  // In the replacement format "$$" means one literal dollar, so each rejected character gives one
  // "$": "Foo::bar<int>" becomes "Foo$$bar$int$".
  return std::regex_replace(method, notJava, "$$");
}

}  // namespace StackTraceElementExts

}  // namespace com::quillbeam::WrenLib::Android::Bindings::java::lang
