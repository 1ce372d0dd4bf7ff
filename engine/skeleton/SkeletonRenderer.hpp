#pragma once
// Draws a skeleton at its object's transform: each slot's region attachment, in slot order, as a quad.
//
// The renderer owns the skeleton instance (made from `skeletonData`, with `initialSkin`); a
// SkeletonAnimation on the same object poses it. The drawn mesh is rebuilt in the late update from the
// skeleton's current state; `rebuildMesh()` does it at once (after changing slot colours outside a frame).
//
// Materials. An attachment draws with its sheet's page material (a plain sprite material of the sheet's
// texture, `SkeletonData::pageMaterials`), replaced by the renderer's override for that page material
// when there is one, else by the renderer's own first material when it has one.
// - A sprite-kind material: the vertex colour, skeleton colour x slot light colour x attachment colour,
//   multiplies the texture; the dark colour is not drawn.
// - A two-colour material (ShaderKind::TwoColorTint): the two-colour tint with the slot's light colour
//   (x attachment colour) as "_Color" and its dark colour as "_Color2"; the skeleton colour multiplies the
//   result (fades). A slot at light (0, 0, 0, 0) and dark white is drawn untinted.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/skeleton/Skeleton.hpp"

namespace engine {

class SkeletonRenderer : public Renderer {
 public:
  // The data the skeleton is made from; a new data makes a new skeleton and drops the material overrides
  // of pages it does not have.
  const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
  void setSkeletonData(std::shared_ptr<const SkeletonData> data);
  // The skin a new skeleton starts with ("" for the default skin).
  std::string initialSkin;

  // The skeleton (made on first use), or nullptr without data.
  Skeleton* skeleton();
  // Replaces the skeleton by a new one of the same data (setup pose, setup attachments, initial skin).
  void resetSkeleton();

  // Material overrides, keyed by the page material (of the current data) they replace.
  void setMaterialOverride(const Material* original, std::shared_ptr<Material> replacement);
  void clearMaterialOverrides() { overrides_.clear(); }
  const std::map<const Material*, std::shared_ptr<Material>>& materialOverrides() const { return overrides_; }

  // World transforms and the drawn quads from the skeleton as it is now.
  void rebuildMesh();
  // Quads in the skeleton's space: four corners per drawn slot, in slot order (for tests and tools).
  const std::vector<Vector2>& meshVertices() const { return vertices_; }
  int drawnSlots() const { return static_cast<int>(quads_.size()); }

  void awake() override;
  void lateUpdate() override;
  void render(RenderContext& ctx) override;
  void fields(FieldVisitor& v) override;

 private:
  struct Quad {
    int slot;
    const RegionAttachment* attachment;
    Color light;  // slot light colour x attachment colour
    Color dark;
  };
  const Material* materialFor(const RegionAttachment& a) const;

  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::map<const Material*, std::shared_ptr<Material>> overrides_;
  std::vector<Vector2> vertices_;
  std::vector<Quad> quads_;
  MaterialPropertyBlock tintBlock_;
};

}  // namespace engine
