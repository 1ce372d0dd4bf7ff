/*
 * Builds a quad for one atlas region, writes the two tint colours into it and picks the material
 * to draw it with. Every setter of the component ends in refresh, which makes a new mesh from the
 * current fields, while materials come from two process-wide caches: one per atlas page, one per
 * pair of prototype and page material. Renderers with the same pair therefore share one material,
 * and their colours must stay in the mesh.
 */
#include "Assets/Code/Rig/RigAtlasRenderer.hpp"

#include <map>
#include <utility>

#include "engine/core/Handle.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Texture2D.hpp"

namespace Assets::Code::Rig {

namespace {
// Both caches are kept by instance ids, which no later object takes, with handles that tell when an
// entry's objects are gone: the entry is then dropped, so neither grows with pages or prototypes unloaded.
struct Page {
  engine::Handle<engine::Texture2D> texture;
  std::shared_ptr<engine::Material> material;
};
// The first two handles identify the key's objects and show when either is gone; the shared
// pointer owns the copy.
struct Copy {
  engine::Handle<engine::Material> prototype, source;
  std::shared_ptr<engine::Material> material;
};

void forgetAll();

std::map<int, Page>& pages() {
  static std::map<int, Page> all;
  static const bool joined = engine::ResetRegistry::join(&forgetAll);
  (void)joined;
  return all;
}

std::map<std::pair<int, int>, Copy>& copies() {
  static std::map<std::pair<int, int>, Copy> all;
  // Either cache can be used first, so each accessor registers the same function; running it twice
  // just clears empty maps.
  static const bool joined = engine::ResetRegistry::join(&forgetAll);
  (void)joined;
  return all;
}

void forgetAll() {
  pages().clear();
  copies().clear();
}
}  // namespace

namespace RigHelpers {

void setMesh2Colors(engine::Mesh& mesh, engine::Color color1, engine::Color color2) {
  // Both arrays need one entry per vertex, so the vertices must be set before this call. Existing
  // normals are overwritten, and the alpha of the second colour is dropped.
  const auto n = static_cast<std::size_t>(mesh.vertexCount());
  mesh.setColors(std::vector<engine::Color>(n, color1));
  mesh.setNormals(std::vector<engine::Vector3>(n, engine::Vector3{color2.r, color2.g, color2.b}));
}

std::pair<std::shared_ptr<engine::Mesh>, std::shared_ptr<engine::Material>> regionMesh(
    const engine::SpriteSheet& atlas, const std::string& region, float scale) {
  const auto sprite = atlas.sprite(region);
  if (!sprite) return {nullptr, nullptr};
  const auto& r = sprite->rect();
  const auto pivot = sprite->pivot();
  // The pivot is in pixels from the region's corner and becomes the origin. A 100 by 50 region
  // with pivot (50, 25) at scale 0.01 spans -0.5 to 0.5 in x and -0.25 to 0.25 in y.
  const float x0 = -pivot.x * scale, y0 = -pivot.y * scale;
  const float x1 = x0 + r.width * scale, y1 = y0 + r.height * scale;
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->setVertices({{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
  mesh->setTriangles({0, 1, 2, 2, 3, 0});
  const auto& tex = sprite->texture();
  // A missing or zero-sized texture divides by 1 instead of by zero. On a page 256 wide, a region
  // at x 64 with width 32 gets u from 0.25 to 0.375.
  const float w = tex && tex->width() > 0 ? static_cast<float>(tex->width()) : 1.0f;
  const float h = tex && tex->height() > 0 ? static_cast<float>(tex->height()) : 1.0f;
  const float u0 = r.x / w, v0 = r.y / h, u1 = (r.x + r.width) / w, v1 = (r.y + r.height) / h;
  // Same corner order as the vertices; changing one list alone would twist the picture.
  mesh->setUV({{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
  mesh->recalculateBounds();
  return {mesh, pageMaterial(tex)};
}

std::shared_ptr<engine::Material> pageMaterial(const std::shared_ptr<engine::Texture2D>& page) {
  auto& all = pages();
  // All calls without a page share the entry under key 0.
  const int id = page ? page->instanceId() : 0;
  // Dead entries are swept only on a miss, so a hit costs one lookup.
  if (auto it = all.find(id); it != all.end()) return it->second.material;
  // A page without a texture has an empty handle: it stays.
  std::erase_if(all, [](const auto& e) { return !e.second.texture.empty() && !e.second.texture.alive(); });
  auto m = std::make_shared<engine::Material>();
  m->setMainTexture(page);
  all.emplace(id, Page{engine::Handle<engine::Texture2D>(page.get()), m});
  return m;
}

}  // namespace RigHelpers

namespace RigAttachmentMaterial {
std::shared_ptr<engine::Material> convertMaterial(const engine::Material& source,
                                                  const std::shared_ptr<engine::Material>& prototype) {
  auto& all = copies();
  const std::pair key{prototype->instanceId(), source.instanceId()};
  auto it = all.find(key);
  if (it == all.end()) {
    std::erase_if(all, [](const auto& e) { return !e.second.prototype.alive() || !e.second.source.alive(); });
    it = all.emplace(key, Copy{engine::Handle<engine::Material>(prototype.get()),
                               engine::Handle<engine::Material>(const_cast<engine::Material*>(&source)),
                               std::make_shared<engine::Material>(*prototype)})
             .first;
  }
  // Done on hits too, so the copy follows a change of the source's texture. The prototype is
  // copied only on a miss.
  it->second.material->setMainTexture(source.mainTexture());
  return it->second.material;
}

void resetForTests() {
  forgetAll();
}
}  // namespace RigAttachmentMaterial

void RigAtlasRenderer::awake() {
  mf = &sceneObject().addComponent<engine::MeshFilter>();
  mr = &sceneObject().addComponent<engine::MeshRenderer>();
  refresh();
}

void RigAtlasRenderer::refresh() {
  // Setters may run before awake: they store their value, and the refresh in awake applies it.
  if (!mf || !mr) return;
  if (!atlasAsset) {
    mf->setSharedMesh(nullptr);
    return;
  }
  auto [mesh, atlasMaterial] = RigHelpers::regionMesh(*atlasAsset, atlasRegion, 0.01f);
  mf->setSharedMesh(mesh);
  // An unknown region leaves the filter without a mesh and the renderer's material as it was.
  if (!mesh) return;
  RigHelpers::setMesh2Colors(*mesh, color1, color2);
  auto material = atlasMaterial;
  // convertMaterial dereferences the prototype, so without one the shared page material is used
  // directly.
  if (atlasMaterial && materialPrototype)
    material = RigAttachmentMaterial::convertMaterial(*atlasMaterial, materialPrototype);
  mr->setSharedMaterial(material);
}

void RigAtlasRenderer::set2Colors(engine::Color c1, engine::Color c2) {
  color1 = c1;
  color2 = c2;
  // The colours live in the vertices, so a new tint means a rebuilt mesh.
  refresh();
}
void RigAtlasRenderer::setAtlasRegion(std::string region) {
  atlasRegion = std::move(region);
  refresh();
}
void RigAtlasRenderer::setMaterialPrototype(std::shared_ptr<engine::Material> prototype) {
  materialPrototype = std::move(prototype);
  refresh();
}

void RigAtlasRenderer::fields(engine::FieldVisitor& v) {
  engine::assetField(v, "atlasAsset", atlasAsset);
  v.field("atlasRegion", atlasRegion);
  v.field("color1", color1);
  v.field("color2", color2);
  engine::assetField(v, "materialPrototype", materialPrototype);
}

void registerRigAtlasTypes() {
  engine::registerComponentType<RigAtlasRenderer>("RigAtlasRenderer");
}

}  // namespace Assets::Code::Rig
