#pragma once
// Base of everything a canvas draws: a colour, a material, a mesh built in the rect's local space, and a
// place in pointer raycasts.
//
// The mesh is built when it is next needed after setVerticesDirty (or setAllDirty): onPopulateMesh fills a
// VertexHelper, then every mesh effect on the object (BaseMeshEffect) rewrites it. Drawing multiplies the
// vertex colours by the graphic's cross-fade colour and the alpha of the canvas groups above it.
//
// A graphic needs a rect transform: one replaces the object's plain transform when the graphic wakes.
#include <memory>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Matrix4x4.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector4.hpp"
#include "engine/ui/VertexHelper.hpp"

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;
class RenderContext;
class Texture2D;

class Graphic : public Component {
 public:
  Graphic();
  ~Graphic() override;

  Color color() const { return color_; }
  void setColor(Color c);
  // The material set on the graphic, or the canvas's default UI material.
  std::shared_ptr<Material> material() const;
  void setMaterial(std::shared_ptr<Material> m);
  const std::shared_ptr<Material>& explicitMaterial() const { return material_; }
  // The texture the mesh samples: the material's main texture, or white.
  virtual std::shared_ptr<Texture2D> mainTexture() const;

  bool raycastTarget = true;
  // Shrinks the raycast area: left, bottom, right, top in canvas units (negative values grow it).
  Vector4 raycastPadding;

  RectTransform& rectTransform() const;
  // The nearest enabled canvas above (this object included), or nullptr.
  Canvas* canvas() const;
  // Position in its canvas's drawing order, set by the last raycast or draw (-1 before).
  int depth() const { return depth_; }
  void setDepth(int d) { depth_ = d; }

  void setAllDirty();
  void setVerticesDirty();
  void setMaterialDirty() {}
  // Tells the layout that the sizes this graphic asks for have changed.
  void setLayoutDirty();
  bool verticesDirty() const { return verticesDirty_; }

  // Builds the mesh when it is dirty. The UI module calls it once per frame before drawing.
  void rebuild();
  // The mesh as last built.
  const VertexHelper& mesh() const { return mesh_; }
  // The rect the mesh fills (the rect transform's rect).
  Rect getPixelAdjustedRect() const;

  // Whether `screenPoint` hits this graphic, beyond its rect (the image's alpha test): true by default.
  virtual bool isRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const;

  // Fades the colour multiplier to `target` over `duration` seconds (at once for 0). `useAlpha` and
  // `useRGB` choose the channels that fade; the others keep their value.
  void crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
  void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  // The multiplier the fades have reached.
  Color fadeColor() const { return fadeNow_; }
  // Steps the fade; called by the UI module each frame.
  void advanceFade(float deltaTime, float unscaledDeltaTime);

  // Draws the mesh; `alpha` is the canvas groups' product.
  virtual void draw(RenderContext& ctx, const Matrix4x4& toWorld, float alpha);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onRectTransformDimensionsChange() override { setVerticesDirty(); }
  void onTransformParentChanged() override { setAllDirty(); }
  void fields(FieldVisitor& v) override;

  // Graphics with a fade under way.
  static void advanceAllFades(float deltaTime, float unscaledDeltaTime);

 protected:
  // Fills `vh` with the graphic's mesh; the default is its rect in its colour.
  virtual void onPopulateMesh(VertexHelper& vh);
  // Draws `vh` with the graphic's material, sampling `texture` (white when empty).
  void drawVertices(RenderContext& ctx, const Matrix4x4& toWorld, float alpha, const VertexHelper& vh,
                    const std::shared_ptr<Texture2D>& texture);

 private:
  Color color_{1, 1, 1, 1};
  std::shared_ptr<Material> material_;
  VertexHelper mesh_;
  bool verticesDirty_ = true;
  int depth_ = -1;
  // Cross-fade.
  Color fadeFrom_{1, 1, 1, 1}, fadeTo_{1, 1, 1, 1}, fadeNow_{1, 1, 1, 1};
  float fadeDuration_ = 0, fadeElapsed_ = 0;
  bool fadeUnscaled_ = false, fading_ = false;
  std::vector<Vector3> world_;
  std::vector<Vector2> uv_;
  std::vector<Color32> colors_;
};

}  // namespace engine
