// TextExts: setting what a UI text shows.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Text.hpp"

namespace Plugins::Vendor::WrenLib::Extensions::TextExts {

inline void setText(engine::Text& text, std::string value) {
  text.setText(std::move(value));
}
// The integer's decimal text.
inline void setText(engine::Text& text, std::int32_t value) {
  text.setText(std::to_string(value));
}

}  // namespace Plugins::Vendor::WrenLib::Extensions::TextExts
