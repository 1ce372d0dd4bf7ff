#include "engine/render/MeshRenderer.hpp"

#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/RenderContext.hpp"

namespace engine {

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
  if (!mesh_) mesh_ = std::make_shared<Mesh>();
  return mesh_;
}

void MeshFilter::fields(FieldVisitor& v) {
  assetField(v, "mesh", mesh_);
}

void MeshRenderer::render(RenderContext& ctx) {
  MeshFilter* f = getComponent<MeshFilter>();
  if (f == nullptr || !f->sharedMesh()) return;
  const Mesh& mesh = *f->sharedMesh();
  if (mesh.triangles().empty()) return;
  const Matrix4x4 m = transform().localToWorldMatrix();
  thread_local std::vector<Vector3> world;
  world.clear();
  for (const Vector3& v : mesh.vertices()) world.push_back(m.multiplyPoint3x4(v));
  ResolvedMaterial rm = ctx.resolve(drawMaterial(), hasPropertyBlock() ? &propertyBlock() : nullptr, nullptr);
  ctx.drawTriangles(rm, world, mesh.uv(), mesh.colors32(), Color::white(), mesh.triangles());
}

Vector3 MeshRenderer::sortingPosition() const {
  MeshFilter* f = getComponent<MeshFilter>();
  if (f == nullptr || !f->sharedMesh()) return transform().position();
  return transform().transformPoint(f->sharedMesh()->bounds().center);
}

}  // namespace engine
