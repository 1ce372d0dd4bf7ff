/*
 * Hashes sorting layers and formats both layer types as text for their stream operators.
 */
#include "Assets/Plugins/Vendor/WrenGame/Settings/StageSortingLayer.hpp"

#include <fmt/format.h>

#include "Assets/Plugins/Vendor/WrenGame/Settings/StageLayer.hpp"
#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenGame::Data {

std::int32_t StageSortingLayer::hashCode() const {
  // Unsigned arithmetic makes the multiplication wrap instead of overflowing a signed integer.
  // With a name hash of 2 and id 3, the result is 794 ^ 3 = 793.
  const auto h = static_cast<std::uint32_t>(WrenLib::Functional::defaultHash<std::string>(name));
  return static_cast<std::int32_t>((h * 397u) ^ static_cast<std::uint32_t>(id));
}

std::string toString(const StageSortingLayer& l) {
  return fmt::format("StageSortingLayer(name: {0}, id: {1})", l.name, l.id);
}

std::string toString(const StageLayer& l) {
  return fmt::format("StageLayer(name: {0}, index: {1}, mask: {2})", l.name, l.index, l.mask);
}

}  // namespace com::quillbeam::WrenGame::Data
