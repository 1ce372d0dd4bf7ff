#pragma once
// A graphic that draws a sprite into its rect.
//   Simple  the sprite stretched over the rect (or over its largest part of the sprite's aspect, with
//           preserveAspect)
//   Sliced  nine-slice: the sprite's borders keep their size (scaled down when two borders of an axis do not
//           fit), the edges and centre stretch; the centre only with fillCenter
//   Tiled   the sprite's centre repeated in tiles of its own size, the border strips repeated along their
//           length and the corners drawn once
//   Filled  a part of the simple quad: horizontal or vertical from fillOrigin (0 left/bottom, 1 right/top),
//           or radial around a corner (Radial90), an edge (Radial180) or the centre (Radial360), by
//           fillAmount in [0, 1]
// Sizes in canvas units are sprite pixels / pixelsPerUnit(), where pixelsPerUnit() = the sprite's pixels per
// unit / the canvas's reference pixels per unit * pixelsPerUnitMultiplier.
//
// Without a sprite it draws its rect in its colour. A positive alphaHitTestMinimumThreshold makes pointer
// hits need that much sprite alpha under the pointer.
#include <array>
#include <memory>

#include "engine/core/Vector4.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/MaskableGraphic.hpp"

namespace engine {

class Sprite;

class Image : public MaskableGraphic, public ILayoutElement {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Corners for the radial fills: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; edges for
  // Radial180: 0 bottom, 1 left, 2 top, 3 right.

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> s);
  const std::shared_ptr<Sprite>& overrideSprite() const {
    return overrideSprite_ ? overrideSprite_ : sprite_;
  }
  void setOverrideSprite(std::shared_ptr<Sprite> s);
  // The override sprite when set, else the sprite.
  const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite(); }

  Type type() const { return type_; }
  void setType(Type t);
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool b);
  bool fillCenter() const { return fillCenter_; }
  void setFillCenter(bool b);
  FillMethod fillMethod() const { return fillMethod_; }
  // A different method resets fillOrigin to 0.
  void setFillMethod(FillMethod m);
  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1].
  void setFillAmount(float f);
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool b);
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int o);
  float alphaHitTestMinimumThreshold = 0.0f;
  float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
  void setPixelsPerUnitMultiplier(float m);

  float pixelsPerUnit() const;
  bool hasBorder() const;
  std::shared_ptr<Texture2D> mainTexture() const override;

  // Collapses the anchors onto the minimum anchor and sizes the rect to the sprite's native size.
  void setNativeSize();

  // Layout: the sprite's size (its borders for sliced and tiled sprites) in canvas units.
  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 0; }

  bool isRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;

  void fields(FieldVisitor& v) override;

  // The mesh helpers, shared with images that add types of their own.
  // Cuts a quad (corners bottom-left, top-left, top-right, bottom-right) radially around `corner`; false when
  // nothing is left.
  static bool radialCut(std::array<Vector2, 4>& xy, std::array<Vector2, 4>& uv, float fill, bool invert,
                        int corner);
  static void addQuad(VertexHelper& vh, const std::array<Vector2, 4>& xy, Color32 color,
                      const std::array<Vector2, 4>& uv);
  static void addQuad(VertexHelper& vh, Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin,
                      Vector2 uvMax);
  // Shrinks `rect` along one axis to the aspect of `size`, sharing the spare space by `pivot`.
  static void preserveSpriteAspectRatio(Rect& rect, Vector2 size, Vector2 pivot);

 protected:
  void onPopulateMesh(VertexHelper& vh) override;
  // The drawing rectangle: xMin, yMin, xMax, yMax.
  Vector4 drawingDimensions(bool shouldPreserveAspect) const;
  // Borders (left, bottom, right, top) fitted into `adjustedRect`.
  Vector4 adjustedBorders(Vector4 border, const Rect& adjustedRect) const;
  virtual void generateSimpleSprite(VertexHelper& vh, bool preserveAspect);
  virtual void generateSlicedSprite(VertexHelper& vh);
  virtual void generateTiledSprite(VertexHelper& vh);
  virtual void generateFilledSprite(VertexHelper& vh, bool preserveAspect);

 private:
  Vector2 mapCoordinate(Vector2 local, const Rect& rect) const;

  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
  float ppuMultiplier_ = 1.0f;
};

}  // namespace engine
