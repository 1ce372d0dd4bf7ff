// TextWithColor: a text and the colour to show it in (a stand-in until the level data types arrive).
#pragma once

#include <string>

#include "engine/core/Color.hpp"

namespace Assets::Code {

struct TextWithColor {
  std::string _text;
  engine::Color _color{1, 1, 1, 1};
  const std::string& text() const { return _text; }
  engine::Color color() const { return _color; }
};

}  // namespace Assets::Code
