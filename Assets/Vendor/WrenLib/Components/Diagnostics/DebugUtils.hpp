// DebugUtils::log: writes any value's text to the engine log by message kind.
#pragma once

#include <stdexcept>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "engine/log/Log.hpp"

namespace com::quillbeam::WrenLib::Components {

// The exception logged for the exception kind; its message is the text of the value it was made from.
class DebugUtilsLogException : public std::runtime_error {
 public:
  explicit DebugUtilsLogException(const std::string& o) : std::runtime_error(o) {}
  const std::string& o() const { return text_; }

 private:
  std::string text_ = what();
};

namespace DebugUtils {

// error, warning and log: the engine's message of that kind; exception: a logged DebugUtilsLogException;
// assert: nothing. Any other kind throws ArgumentOutOfRangeException naming "type".
void logText(engine::LogKind type, const std::string& text);

template <class T>
void log(engine::LogKind type, const T& o) {
  logText(type, Functional::text(o));
}

}  // namespace DebugUtils
}  // namespace com::quillbeam::WrenLib::Components
