#pragma once

// The screens that configuration can name. Only the ones the built-in configuration uses are listed
// here; the screen flow adds the rest as it names them.

#include <cstdint>
#include <string>

namespace Assets::Code::Configuration {

enum class ScreensEnum : std::int32_t { CarSelect = 0 };

inline std::string toString(ScreensEnum s) {
  switch (s) {
    case ScreensEnum::CarSelect:
      return "CarSelect";
  }
  return std::to_string(static_cast<std::int32_t>(s));
}

}  // namespace Assets::Code::Configuration
