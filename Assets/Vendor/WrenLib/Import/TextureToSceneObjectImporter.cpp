/*
 * Picks a new asset's random seed and presents the asset and its palette entries to a
 * FieldVisitor, field by field under fixed names. The seed goes through a signed local, which is
 * checked before it is stored back. ToString only reads an entry.
 */
#include "Assets/Vendor/WrenLib/Import/TextureToSceneObjectImporter.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Data/Rng.hpp"
#include "Assets/Vendor/WrenLib/Data/URange.hpp"
#include "Assets/Vendor/WrenLib/Extensions/ColorExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/SceneObjectExts.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace com::quillbeam::WrenLib::import {

ENGINE_DATA_ASSET(TextureToSceneObjectImporter);

// The range starts at 1, so 0 is not drawn, and it ends far below the signed 64-bit limit, so a
// fresh seed passes the check in fields.
TextureToSceneObjectImporter::TextureToSceneObjectImporter()
    : randomSeed(WrenLib::Data::Rng::now().nextUIntInRangeT(WrenLib::Data::URange(1, 4294967295u))._2) {}

void TextureToSceneObjectImporter::fields(engine::FieldVisitor& v) {
  v.field("texture", texture);
  v.field("startPoint", startPoint);
  v.field("spacing", spacing);
  v.field("pallete", pallete);
  v.field("ignoredColors", ignoredColors);
  v.field("holderSceneObjectName", holderSceneObjectName);
  // Data files hold signed 64-bit integers; seeds fit them.
  auto seed = static_cast<std::int64_t>(randomSeed);
  v.field("randomSeed", seed);
  // Runs before the store, so a refused seed leaves randomSeed as it was; unchecked, -1 would turn
  // into 18446744073709551615.
  if (seed < 0) throw std::invalid_argument(fmt::format("randomSeed must not be negative, was {0}", seed));
  randomSeed = static_cast<std::uint64_t>(seed);
}

void TextureToSceneObjectImporter::Data::fields(engine::FieldVisitor& v) {
  v.field("color", color);
  v.field("sceneObject", sceneObject);
  v.field("otherObjects", otherObjects);
}

std::string TextureToSceneObjectImporter::Data::ToString() const {
  std::string names = Extensions::SceneObjectExts::nameOrNull(sceneObject);
  // The comma goes in front of each further name, so an entry without other objects ends after the
  // first name.
  for (const auto& o : otherObjects) names += "," + Extensions::SceneObjectExts::nameOrNull(o);
  return fmt::format("#{0} -> {1}", Extensions::ColorExts::toHex(color), names);
}

}  // namespace com::quillbeam::WrenLib::import
