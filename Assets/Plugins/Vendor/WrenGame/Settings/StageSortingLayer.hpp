#pragma once
// A sorting layer of the project settings: its name and the engine's unique id of it.

#include <cstdint>
#include <ostream>
#include <string>

namespace com::quillbeam::WrenGame::Data {

class StageSortingLayer {
 public:
  StageSortingLayer(std::string name, std::int32_t id) : name(std::move(name)), id(id) {}

  std::string name;
  std::int32_t id = 0;

  // Renderers and canvases take the id.
  operator std::int32_t() const { return id; }  // NOLINT: the handle stands for its id

  friend bool operator==(const StageSortingLayer& a, const StageSortingLayer& b) {
    return &a == &b || (a.name == b.name && a.id == b.id);
  }
  friend bool operator!=(const StageSortingLayer& a, const StageSortingLayer& b) { return !(a == b); }
  // The name's hash times 397, XOR the id (wrapping 32-bit arithmetic).
  std::int32_t hashCode() const;
};

// "StageSortingLayer(name: Car, id: 310426867)".
std::string toString(const StageSortingLayer& l);
inline std::ostream& operator<<(std::ostream& o, const StageSortingLayer& l) {
  return o << toString(l);
}

}  // namespace com::quillbeam::WrenGame::Data

template <>
struct std::hash<com::quillbeam::WrenGame::Data::StageSortingLayer> {
  std::size_t operator()(const com::quillbeam::WrenGame::Data::StageSortingLayer& l) const {
    return static_cast<std::uint32_t>(l.hashCode());
  }
};
