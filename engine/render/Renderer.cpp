/*
 * Keeps the materials a renderer draws with, its sorting layer and its enable serial. Drawing
 * reads the list through drawMaterial, which leaves it unchanged, while material() and materials()
 * swap shared entries for private copies and note their addresses in owned_, so a later call
 * returns the same copy.
 */
#include "engine/render/Renderer.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/SortingLayer.hpp"

namespace engine {

namespace {
// Starts at 1, so a serial_ of 0 marks a renderer that has not been enabled yet.
std::uint64_t nextSerial = 1;
}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

void Renderer::onEnable() {
  // A serial is taken only when add returns true; disabling and enabling again gives a higher one,
  // which moves the renderer later among equals.
  if (engine().live<Renderer>().add(*this)) serial_ = nextSerial++;
}

void Renderer::onDisable() {
  if (!engine().live<Renderer>().remove(*this)) return;
  visible_ = false;
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty())
    materials_.push_back(std::move(m));
  else
    materials_[0] = std::move(m);
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty()) materials_.push_back(nullptr);
  auto& m = materials_[0];
  if (m && std::find(owned_.begin(), owned_.end(), m.get()) != owned_.end()) return m;
  auto copy = m ? Material::copyOf(*m) : std::make_shared<Material>();
  // A material named "Rock" gives "Rock (Instance)"; an empty slot gives "Sprites/Default
  // (Instance)".
  copy->setName((m ? m->name() : std::string("Sprites/Default")) + " (Instance)");
  m = copy;
  owned_.push_back(m.get());
  return m;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  // An empty list gets one own material first, so the result has at least one entry.
  if (materials_.empty()) material();
  for (auto& m : materials_) {
    if (m && std::find(owned_.begin(), owned_.end(), m.get()) != owned_.end()) continue;
    auto copy = m ? Material::copyOf(*m) : std::make_shared<Material>();
    copy->setName((m ? m->name() : std::string("Sprites/Default")) + " (Instance)");
    m = copy;
    owned_.push_back(m.get());
  }
  return materials_;
}

std::string Renderer::sortingLayerName() const {
  return SortingLayer::idToName(sortingLayerID_);
}
void Renderer::setSortingLayerName(const std::string& name) {
  sortingLayerID_ = SortingLayer::nameToID(name);
}

Vector3 Renderer::sortingPosition() const {
  return transform().position();
}

const Material* Renderer::drawMaterial() const {
  // Shared by all renderers lacking a first material; the list stays as it was, so
  // sharedMaterial() still returns nullptr.
  static const std::shared_ptr<Material> fallback = std::make_shared<Material>();
  return !materials_.empty() && materials_[0] ? materials_[0].get() : fallback.get();
}

void Renderer::fields(FieldVisitor& v) {
  // Data names the layer; the id is a run-time number.
  std::string layer = sortingLayerName();
  v.field("sortingLayer", layer);
  if (v.reading()) setSortingLayerName(layer);
  v.field("sortingOrder", sortingOrder_);
  assetListField(v, "materials", materials_);
}

}  // namespace engine
