/*
 * Hands each setting to the visitor under its name in the data files, textures through assetField
 * and plain values through field; renaming a key here would stop existing files from matching it.
 */
#include "engine/terrain/TerrainStyle.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/render/AssetField.hpp"

namespace engine {

void TerrainStyle::fields(FieldVisitor& v) {
  assetField(v, "fillTexture", fillTexture);
  v.field("fillTileSize", fillTileSize);
  v.field("fillColor", fillColor);
  assetField(v, "edgeTexture", edgeTexture);
  v.field("edgeWidth", edgeWidth);
  v.field("edgeOffset", edgeOffset);
  v.field("edgeTileLength", edgeTileLength);
  v.field("edgeColor", edgeColor);
  assetField(v, "capTexture", capTexture);
  v.field("capLength", capLength);
}

}  // namespace engine
