// TextWithColor: a text and the colour to show it in (a stand-in until the level data types arrive).
#pragma once

#include <string>

#include "engine/core/Color.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Assets::Code {

struct TextWithColor {
  std::string _text;
  engine::Color _color{1, 1, 1, 1};
  const std::string& text() const { return _text; }
  engine::Color color() const { return _color; }
  void fields(engine::FieldVisitor& v) {
    v.field("_text", _text);
    v.field("_color", _color);
  }
  friend bool operator==(const TextWithColor& a, const TextWithColor& b) {
    return a._text == b._text && a._color == b._color;
  }
};

}  // namespace Assets::Code
