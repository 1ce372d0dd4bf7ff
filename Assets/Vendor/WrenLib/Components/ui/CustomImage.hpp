// CustomImage: the UI image with three additions.
//   - Transparent-edge types: the sprite drawn with its left, right or both ends fading to full
//     transparency; the fill amount is the width of each faded edge as a share of the whole (horizontal
//     fill method), or of the height with the bottom as "left" (vertical). Texture coordinates are
//     fractions of the whole texture, so these types expect a sprite that covers its texture. Any other
//     fill method draws nothing.
//   - The pie-slice fill: an arc of the sprite from `pieSliceOffset` degrees over `pieSliceAngle` x fill
//     amount degrees, measured like a Radial360 fill from its origin; drawn at fill amount 1 too.
//   - `spritePixelsPerUnit`: a pixels-per-unit multiplier in percent (200 halves native sizes and borders).
// Everything else is the engine's image. For the alpha hit test the transparent-edge types map the point
// by repetition of the sprite's inner area, like tiled sprites.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Color32.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/ui/Image.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

class CustomImage : public engine::Image {
 public:
  enum class Type : std::int32_t {
    Simple = 0,
    Sliced = 1,
    Tiled = 2,
    Filled = 3,
    TransparentEdgesBoth = 100,
    TransparentEdgesLeft = 101,
    TransparentEdgesRight = 102,
  };
  enum class FillMethod : std::int32_t {
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4,
    PieSlice = 100,
  };

  // Start angle of the pie slice, degrees.
  float pieSliceOffset = 0;
  // Angle of the whole pie slice (at fill amount 1), degrees.
  float pieSliceAngle = 0;

  // Setting marks the vertices dirty, only when the value changes.
  Type type() const { return m_Type; }
  void setType(Type t);
  // A different method also resets fillOrigin to 0.
  FillMethod fillMethod() const { return m_FillMethod; }
  void setFillMethod(FillMethod m);

  // Percent; 100 leaves the sprite's pixels per unit as it is.
  float spritePixelsPerUnit() const { return m_SpritePixelsPerUnit; }
  void setSpritePixelsPerUnit(float percent);

  // The older form of the hit-test threshold: 1 - alphaHitTestMinimumThreshold.
  float eventAlphaThreshold() const { return 1.0f - alphaHitTestMinimumThreshold; }
  void setEventAlphaThreshold(float v) { alphaHitTestMinimumThreshold = 1.0f - v; }

  static bool isTransparentEdges(Type t) { return static_cast<std::int32_t>(t) >= 100; }

  float preferredWidth() const override;
  float preferredHeight() const override;

  void fields(engine::FieldVisitor& v) override;

 protected:
  void onPopulateMesh(engine::VertexHelper& vh) override;

 private:
  void generateTransparentEdges(engine::VertexHelper& vh, bool fadeLeft, bool fadeRight);
  void generatePieSlice(engine::VertexHelper& vh);
  // Keeps the engine image's own type and method in step (they drive the standard meshes, the hit test and
  // the layout sizes).
  void syncBase();

  Type m_Type = Type::Simple;
  FillMethod m_FillMethod = FillMethod::Radial360;
  float m_SpritePixelsPerUnit = 100;
};

std::span<const engine::EnumEntry> enumEntries(CustomImage::Type);
std::span<const engine::EnumEntry> enumEntries(CustomImage::FillMethod);

}  // namespace com::quillbeam::WrenLib::Components::ui
