/*
 * Draws the filter's mesh by moving its vertices to world space on the CPU and passing them, with
 * the mesh's own UVs and indices, to the render context. A material whose shader kind is Windy
 * takes a second path, where the vertex colours displace the vertices. Rendering and sorting read
 * sharedMesh(), so they do not create a mesh as mesh() does.
 */
#include "engine/render/MeshRenderer.hpp"

#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/WindSway.hpp"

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
  const Material* material = drawMaterial();
  const MaterialPropertyBlock* block = hasPropertyBlock() ? &propertyBlock() : nullptr;
  // Kept per thread so that its capacity is reused by the next draw, hence the clear.
  thread_local std::vector<Vector3> world;
  world.clear();
  const bool windy = material && material->shader() && material->shader()->kind() == ShaderKind::Windy;
  if (windy) {
    // The vertex colours are sway data: they move the vertices and do not colour them.
    const WindSettings wind = WindSettings::of(material, block);
    const float t = engine().time().time();
    const auto& codes = mesh.colors32();
    const auto& verts = mesh.vertices();
    for (std::size_t i = 0; i < verts.size(); ++i) {
      // The offset is added before the matrix, so it turns and scales with the object; a vertex
      // without a colour stays still.
      const Vector2 d = i < codes.size() ? windSwayOffset(codes[i], wind, t) : Vector2{0, 0};
      world.push_back(m.multiplyPoint3x4(Vector3{verts[i].x + d.x, verts[i].y + d.y, verts[i].z}));
    }
  } else {
    for (const Vector3& v : mesh.vertices()) world.push_back(m.multiplyPoint3x4(v));
  }
  ResolvedMaterial rm = ctx.resolve(material, block, nullptr);
  ctx.drawTriangles(rm, world, mesh.uv(),
                    windy ? std::span<const Color32>{} : std::span<const Color32>(mesh.colors32()),
                    Color::white(), mesh.triangles());
}

Vector3 MeshRenderer::sortingPosition() const {
  MeshFilter* f = getComponent<MeshFilter>();
  if (f == nullptr || !f->sharedMesh()) return transform().position();
  // Depends on the bounds as last recalculated, not on the current vertices.
  return transform().transformPoint(f->sharedMesh()->bounds().center);
}

}  // namespace engine
