#include "Assets/Code/Rig/RigAtlasRenderer.hpp"

#include <map>

#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Texture2D.hpp"

namespace Assets::Code::Rig {

namespace RigHelpers {

void setMesh2Colors(engine::Mesh& mesh, engine::Color color1, engine::Color color2) {
  const auto n = static_cast<std::size_t>(mesh.vertexCount());
  mesh.setColors(std::vector<engine::Color>(n, color1));
  mesh.setNormals(std::vector<engine::Vector3>(n, engine::Vector3{color2.r, color2.g, color2.b}));
}

namespace {
// One atlas material per atlas page (texture), shared by every region on it.
std::shared_ptr<engine::Material> pageMaterial(const std::shared_ptr<engine::Texture2D>& page) {
  static std::map<const engine::Texture2D*, std::shared_ptr<engine::Material>> pages;
  auto& m = pages[page.get()];
  if (!m) {
    m = std::make_shared<engine::Material>();
    m->setMainTexture(page);
  }
  return m;
}
}  // namespace

std::pair<std::shared_ptr<engine::Mesh>, std::shared_ptr<engine::Material>> regionMesh(
    const engine::SpriteSheet& atlas, const std::string& region, float scale) {
  const auto sprite = atlas.sprite(region);
  if (!sprite) return {nullptr, nullptr};
  const auto& r = sprite->rect();
  const auto pivot = sprite->pivot();
  const float x0 = -pivot.x * scale, y0 = -pivot.y * scale;
  const float x1 = x0 + r.width * scale, y1 = y0 + r.height * scale;
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->setVertices({{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
  mesh->setTriangles({0, 1, 2, 2, 3, 0});
  const auto& tex = sprite->texture();
  const float w = tex && tex->width() > 0 ? static_cast<float>(tex->width()) : 1.0f;
  const float h = tex && tex->height() > 0 ? static_cast<float>(tex->height()) : 1.0f;
  const float u0 = r.x / w, v0 = r.y / h, u1 = (r.x + r.width) / w, v1 = (r.y + r.height) / h;
  mesh->setUV({{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
  mesh->recalculateBounds();
  return {mesh, pageMaterial(tex)};
}

}  // namespace RigHelpers

namespace RigAttachmentMaterial {
namespace {
std::map<std::pair<const engine::Material*, int>, std::shared_ptr<engine::Material>>& matCache() {
  static std::map<std::pair<const engine::Material*, int>, std::shared_ptr<engine::Material>> cache;
  return cache;
}
}  // namespace

std::shared_ptr<engine::Material> convertMaterial(const engine::Material& source,
                                                  const std::shared_ptr<engine::Material>& prototype) {
  auto& copy = matCache()[{prototype.get(), source.instanceId()}];
  if (!copy) copy = std::make_shared<engine::Material>(*prototype);
  copy->setMainTexture(source.mainTexture());
  return copy;
}

void resetForTests() {
  matCache().clear();
}
}  // namespace RigAttachmentMaterial

void RigAtlasRenderer::awake() {
  mf = &sceneObject().addComponent<engine::MeshFilter>();
  mr = &sceneObject().addComponent<engine::MeshRenderer>();
  refresh();
}

void RigAtlasRenderer::refresh() {
  if (!mf || !mr) return;
  if (!atlasAsset) {
    mf->setSharedMesh(nullptr);
    return;
  }
  auto [mesh, atlasMaterial] = RigHelpers::regionMesh(*atlasAsset, atlasRegion, 0.01f);
  mf->setSharedMesh(mesh);
  if (!mesh) return;
  RigHelpers::setMesh2Colors(*mesh, color1, color2);
  auto material = atlasMaterial;
  if (atlasMaterial && materialPrototype)
    material = RigAttachmentMaterial::convertMaterial(*atlasMaterial, materialPrototype);
  mr->setSharedMaterial(material);
}

void RigAtlasRenderer::set2Colors(engine::Color c1, engine::Color c2) {
  color1 = c1;
  color2 = c2;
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
