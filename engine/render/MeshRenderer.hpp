#pragma once
// A mesh on a scene object: the filter holds it, the renderer draws it with its material, in the object's
// space.
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
  // The filter's mesh, made empty on first use when it has none.
  const std::shared_ptr<Mesh>& mesh();
  void setMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
  void fields(FieldVisitor& v) override;

 private:
  std::shared_ptr<Mesh> mesh_;
};

class MeshRenderer : public Renderer {
 public:
  void render(RenderContext& ctx) override;
  Vector3 sortingPosition() const override;
};

}  // namespace engine
