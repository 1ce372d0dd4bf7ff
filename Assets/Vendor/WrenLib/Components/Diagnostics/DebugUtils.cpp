/*
 * Sends a text to the engine log call for its message kind; the log template turns a value into
 * that text first.
 */
#include "Assets/Vendor/WrenLib/Components/Diagnostics/DebugUtils.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"

namespace com::quillbeam::WrenLib::Components::DebugUtils {

void logText(engine::LogKind type, const std::string& text) {
  switch (type) {
    case engine::LogKind::Error:
      engine::Log::error(text);
      return;
    case engine::LogKind::Assert:
      return;
    case engine::LogKind::Warning:
      engine::Log::warning(text);
      return;
    case engine::LogKind::Log:
      engine::Log::info(text);
      return;
    case engine::LogKind::Exception:
      // The exception object is built only to be logged; it is not thrown.
      engine::Log::exception(DebugUtilsLogException(text));
      return;
  }
  // Reached only by values outside the cases above, since each case returns.
  throw Collection::ArgumentOutOfRangeException(
      "type", fmt::format("Unknown log message kind {0} (Parameter 'type')", static_cast<int>(type)));
}

}  // namespace com::quillbeam::WrenLib::Components::DebugUtils
