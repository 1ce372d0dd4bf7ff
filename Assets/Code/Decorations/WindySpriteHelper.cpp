/*
 * Turns a sprite into a mesh whose vertex colours carry sway weights, and shares such meshes
 * between equal requests. getModifiedMesh looks the key up in a function-static cache and calls
 * generateMesh on a miss or a forced rebuild, while getDefaultMaterial hands the same material to
 * its callers until reset. WindySpriteManager writes its settings into that material on update, so
 * they reach the decorations without touching their meshes.
 */
#include "Assets/Code/Decorations/WindySpriteHelper.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/ResetRegistry.hpp"
#include "engine/render/Shader.hpp"

namespace Assets::Code {

namespace {

// Quotients scale by 255 before dividing: dividing by (extent / 255) rounds the top or farthest vertex
// down to 254, and it must reach full weight.
// A sway quotient as the byte the shader reads: truncated toward zero and kept inside 0..255, so a
// degenerate sprite (no width, no height, every vertex at the origin) gives 0 instead of an undefined
// float-to-byte conversion.
std::uint8_t toByte(float q) {
  if (!std::isfinite(q)) return 0;
  return static_cast<std::uint8_t>(std::clamp(std::trunc(q), 0.0f, 255.0f));
}

}  // namespace

std::size_t WindySpriteHelper::KeyHash::operator()(const Key& k) const {
  // Uses the same three fields that Key compares, so equal keys hash alike.
  std::size_t h = std::hash<int>{}(k.sprite);
  h = (h * 397) ^ static_cast<std::size_t>(static_cast<std::int32_t>(k.type));
  h = (h * 397) ^ std::hash<std::uint8_t>{}(k.shift);
  return h;
}

std::unordered_map<WindySpriteHelper::Key, WindySpriteHelper::Cached, WindySpriteHelper::KeyHash>&
WindySpriteHelper::cache() {
  static std::unordered_map<Key, Cached, KeyHash> c;
  // A static initialiser runs once, so reset joins the registry at the first use of the cache and
  // not again.
  static const bool joined = engine::ResetRegistry::join(&WindySpriteHelper::reset);
  (void)joined;
  return c;
}

std::shared_ptr<engine::Material>& WindySpriteHelper::defaultMaterial() {
  static std::shared_ptr<engine::Material> m;
  return m;
}

void WindySpriteHelper::reset() {
  cache().clear();
  defaultMaterial().reset();
}

std::shared_ptr<engine::Mesh> WindySpriteHelper::getModifiedMesh(const WindySpriteData& spriteData,
                                                                 bool force) {
  auto& c = cache();
  // A missing sprite takes id 0, so such requests share one empty mesh per type and shift.
  const Key key{spriteData.sprite ? spriteData.sprite->instanceId() : 0, spriteData.type, spriteData.shift};
  auto it = c.find(key);
  if (it == c.end()) {
    // Meshes of sprites gone are dropped; those made without a sprite stay.
    std::erase_if(c, [](const auto& e) { return !e.second.sprite.empty() && !e.second.sprite.alive(); });
    auto mesh = std::make_shared<engine::Mesh>();
    generateMesh(spriteData, *mesh);
    // The entry keeps a handle rather than the shared pointer, so the cache itself does not keep
    // the sprite alive.
    it = c.emplace(key, Cached{engine::Handle<engine::Sprite>(spriteData.sprite.get()), std::move(mesh)})
             .first;
  } else if (force) {
    it->second.mesh->clear();
    generateMesh(spriteData, *it->second.mesh);
  }
  return it->second.mesh;
}

std::shared_ptr<engine::Material> WindySpriteHelper::getDefaultMaterial() {
  auto& m = defaultMaterial();
  if (!m) m = std::make_shared<engine::Material>(engine::Shader::find("Sprites/Windy"));
  return m;
}

void WindySpriteHelper::generateMesh(const WindySpriteData& spriteData, engine::Mesh& mesh) {
  mesh.setName("WindySprite");
  if (!spriteData.sprite) return;
  const engine::Sprite& sprite = *spriteData.sprite;
  const std::vector<engine::Vector2> verts2 = sprite.vertices();

  std::vector<engine::Vector3> verts;
  verts.reserve(verts2.size());
  for (const auto& v : verts2) verts.push_back({v.x, v.y, 0});
  std::vector<int> tris;
  for (auto t : sprite.triangles()) tris.push_back(static_cast<int>(t));

  const engine::Rect b = sprite.localBounds();
  const float minX = b.xMin(), minY = b.yMin();
  const float width = b.xMax() - b.xMin(), height = b.yMax() - b.yMin();

  std::vector<engine::Color32> colors;
  colors.reserve(verts2.size());
  switch (spriteData.type) {
    case WindySprite::Type::LINEAR:
      for (const auto& v : verts2) {
        // A vertex 1 above the bottom of a sprite 2 high gives 127.5, stored as 127; the top gives
        // 255 and the bottom 0, so the base carries no weight.
        const std::uint8_t r = toByte((v.y - minY) * 255.0f / height);
        const std::uint8_t g = toByte((v.x - minX) * 255.0f / width);
        colors.push_back({r, g, spriteData.shift, 0});
      }
      break;
    case WindySprite::Type::CIRCULAR: {
      float dmax = 0;
      // Distances are measured from the sprite's local origin, not from the centre of its bounds;
      // the farthest vertex gets full weight.
      for (const auto& v : verts2) dmax = std::max(dmax, std::sqrt(v.x * v.x + v.y * v.y));
      for (const auto& v : verts2) {
        const std::uint8_t r = toByte(std::sqrt(v.x * v.x + v.y * v.y) * 255.0f / dmax);
        const float xPart = (v.x - minX) * 255.0f / width;
        // The phase is scaled by the weight: with xPart 255 and r 127 it is 126.5, stored as 126,
        // and with r 255 it is 254. Zero width gives 0.
        const std::uint8_t g = std::isfinite(xPart) ? toByte(xPart * static_cast<float>(r) / 256.0f) : 0;
        colors.push_back({r, g, spriteData.shift, 0});
      }
      break;
    }
    default:  // NONE and unknown values: no sway
      colors.assign(verts2.size(), engine::Color32{0, 0, 0, 0});
      break;
  }

  // Positions, UVs and colours are matched by index, so all three must keep the sprite's vertex
  // order.
  mesh.setVertices(std::move(verts));
  mesh.setTriangles(std::move(tris));
  mesh.setUV(sprite.uv());
  mesh.setColors(std::move(colors));
  mesh.recalculateBounds();
}

WindySpriteManager* WindySpriteManager::instance = nullptr;

void WindySpriteManager::awake() {
  instance = this;
}

void WindySpriteManager::onDestroy() {
  // Another manager may have taken the slot since; clearing it without the check would drop that
  // one.
  if (instance == this) instance = nullptr;
}

void WindySpriteManager::update() {
  // Fetched anew on each update, so after a reset the settings go into the new material.
  auto m = WindySpriteHelper::getDefaultMaterial();
  m->setFloat("_speed", speed);
  m->setFloat("_constantStrength", constantStrength);
  m->setFloat("_sideWave", sideWave);
  m->setFloat("_amplitude", amplitude);
  m->setVector("_windDirection", {windDirection.x, windDirection.y, windDirection.z, 0});
}

void WindySpriteManager::fields(engine::FieldVisitor& v) {
  v.field("speed", speed);
  v.field("constantStrength", constantStrength);
  v.field("sideWave", sideWave);
  v.field("amplitude", amplitude);
  v.field("windDirection", windDirection);
}

}  // namespace Assets::Code
