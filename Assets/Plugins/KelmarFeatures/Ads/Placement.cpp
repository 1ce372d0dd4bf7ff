/*
 * Hashes a placement by its name alone, so equal placements of different kinds hash alike.
 */
#include "Assets/Plugins/KelmarFeatures/Ads/Placement.hpp"

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenGame::AdNetworks {

std::int32_t hashCode(const Placement& p) {
  return WrenLib::Functional::defaultHash(p.value());
}

}  // namespace com::quillbeam::WrenGame::AdNetworks
