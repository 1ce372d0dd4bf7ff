#pragma once
// A physics layer of the project settings, by name and index, with its one-bit mask for layer filters.

#include <cstdint>
#include <ostream>
#include <string>

namespace com::quillbeam::WrenGame::Data {

struct StageLayer {
  std::string name;
  std::int32_t index = 0;  // 0..31
  std::int32_t mask = 1;   // 1 << index

  StageLayer(std::string name, std::int32_t index)
      : name(std::move(name)),
        index(index),
        mask(static_cast<std::int32_t>(std::uint32_t{1} << (static_cast<std::uint32_t>(index) & 31u))) {}

  // Layer filters and `SceneObject::setLayer` take the index.
  operator std::int32_t() const { return index; }  // NOLINT: the handle stands for its index

  friend bool operator==(const StageLayer&, const StageLayer&) = default;
};

std::string toString(const StageLayer& l);
inline std::ostream& operator<<(std::ostream& o, const StageLayer& l) {
  return o << toString(l);
}

}  // namespace com::quillbeam::WrenGame::Data
