#pragma once

// The 0-based index of a normal level within its world. No range check: the world decides what
// exists.

#include <cstdint>

#include "Assets/Code/Models/LevelNumber.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Models {

class LevelId final {
 public:
  constexpr LevelId() = default;
  constexpr explicit LevelId(std::int32_t value) : _value(value) {}

  constexpr std::int32_t value() const { return _value; }
  constexpr LevelId next() const { return LevelId(_value + 1); }
  // The number shown to the player: index + 1.
  constexpr operator LevelNumber() const { return LevelNumber(_value + 1); }

 private:
  std::int32_t _value = 0;

  // "LevelId(_value: 4)"; the hash code is the index itself.
  WREN_RECORD(LevelId, _value)
};

}  // namespace Assets::Code::Models
