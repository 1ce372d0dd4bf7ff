#pragma once
// How a terrain looks: the fill under its path and the strip along its top (grass, sand, snow).
//
// Textures repeat: the fill's every `fillTileSize` world units (its coordinates are world positions, so
// neighbouring terrains join without a seam), the edge's every `edgeTileLength` along the path. The edge
// texture's bottom row lies on the inner side of the strip, its top row outside. The optional cap texture
// ends the strip at both ends of the path (mirrored at the end), each cap `capLength` long.
//
// In data: {"kind": "asset", "type": "TerrainStyle", "fillTexture": {"asset": "Textures/Dirt.png"},
//           "fillTileSize": [4, 4], "edgeTexture": {"asset": "Textures/Grass.png"}, "edgeWidth": 0.8,
//           "edgeOffset": 0.1, "edgeTileLength": 2, "capTexture": {"asset": "Textures/GrassEnd.png"}}
#include <memory>

#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {

class TerrainStyle : public DataAsset, public std::enable_shared_from_this<TerrainStyle> {
 public:
  TerrainStyle() { setName("TerrainStyle"); }

  std::shared_ptr<Texture2D> fillTexture;  // white when unset
  Vector2 fillTileSize{4, 4};              // world units covered by one repeat of the fill texture
  Color fillColor = Color::white();        // multiplies the fill

  std::shared_ptr<Texture2D> edgeTexture;  // no edge strip when unset
  float edgeWidth = 0.6f;                  // world units across the strip
  float edgeOffset = 0.0f;                 // shift of the strip's middle line outwards from the path
  float edgeTileLength = 2.0f;             // world units along the path per repeat of the edge texture
  Color edgeColor = Color::white();

  std::shared_ptr<Texture2D> capTexture;  // no caps when unset
  float capLength = 0.5f;                 // world units each cap runs past the path's end

  void fields(FieldVisitor& v) override;
};

}  // namespace engine
