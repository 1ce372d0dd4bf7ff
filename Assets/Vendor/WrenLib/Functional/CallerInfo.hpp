// CallerInfo: where a subscription or a tracked disposable was made, for the report of a subscription
// dropped without being ended and for a tracker's list. Made implicitly from std::source_location (a
// defaulted parameter of every subscribe and track), or with an operator's own name in place of the
// function's ("map", "filter"). Holds only pointers to static texts, so keeping one costs no allocation;
// the texts are worked out when asked for.
#pragma once

#include <cstdint>
#include <source_location>
#include <string>

namespace com::quillbeam::WrenLib::Functional {

// The bare name of the function a source_location points into: "refresh" for
// "void Screen::refresh(int)", the enclosing function for a lambda.
std::string callerMemberName(const std::source_location& location);

struct CallerInfo {
  std::source_location location;
  const char* memberOverride = nullptr;  // a string literal, or null to use the location's function

  CallerInfo(const std::source_location& location = std::source_location::current())  // NOLINT: implicit
      : location(location) {}
  CallerInfo(const std::source_location& location, const char* memberName)
      : location(location), memberOverride(memberName) {}

  // The bare function name: "refresh" for "void Screen::refresh(int)".
  std::string memberName() const;
  const char* filePath() const { return location.file_name(); }
  std::int32_t lineNumber() const { return static_cast<std::int32_t>(location.line()); }
};

}  // namespace com::quillbeam::WrenLib::Functional
