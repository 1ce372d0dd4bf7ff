#pragma once
// Base of everything a camera draws: materials, sorting layer and order, property block, visibility.
//
// Drawing order within a camera: sorting layer (SortingLayer order), then sorting order, then distance from
// the camera as its transparency sort mode measures it (farther first), then the order renderers were
// enabled in.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Material.hpp"

namespace engine {

class Camera;
class RenderContext;

class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  // The first material, shared with whoever else holds it.
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
  void setSharedMaterial(std::shared_ptr<Material> m);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    materials_ = std::move(ms);
    owned_.clear();
  }
  // This renderer's own copy of its first material, made on first use (a default-sprite material when it
  // has none); changing it changes this renderer only.
  std::shared_ptr<Material> material();
  void setMaterial(std::shared_ptr<Material> m) { setSharedMaterial(std::move(m)); }
  // Own copies of all its materials.
  std::vector<std::shared_ptr<Material>> materials();

  int sortingLayerID() const { return sortingLayerID_; }
  void setSortingLayerID(int id) { sortingLayerID_ = id; }
  std::string sortingLayerName() const;
  void setSortingLayerName(const std::string& name);
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

  void setPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void getPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  bool hasPropertyBlock() const { return !block_.isEmpty(); }
  const MaterialPropertyBlock& propertyBlock() const { return block_; }

  // Whether some camera drew it in the last frame that rendered.
  bool isVisible() const { return visible_; }

  // Draws itself for one camera.
  virtual void render(RenderContext& ctx) = 0;
  // The point whose distance from the camera orders it among equals (default: its position).
  virtual Vector3 sortingPosition() const;

  void onEnable() override;
  void onDisable() override;
  void fields(FieldVisitor& v) override;

  // Internal: set by the module.
  void setVisible(bool v) { visible_ = v; }
  std::uint64_t enableSerial() const { return serial_; }

 protected:
  // The first material, or the default sprite material when it has none.
  const Material* drawMaterial() const;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<const Material*> owned_;  // materials this renderer made for itself
  int sortingLayerID_ = 0;
  int sortingOrder_ = 0;
  MaterialPropertyBlock block_;
  bool visible_ = false;
  std::uint64_t serial_ = 0;
};

// A component on the same object as a renderer that wants to know, once per camera, that it is about to
// be drawn (for example to face that camera).
class WillRenderObjectListener {
 public:
  virtual ~WillRenderObjectListener() = default;
  virtual void onWillRenderObject(Camera& camera) = 0;
};

}  // namespace engine
