#include "Assets/Code/Cars/CarSpritesDisplay.hpp"

#include "Assets/Code/Cars/CarSprites.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SortingLayer.hpp"

namespace Assets::Code::Cars {

namespace {
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<CarSpritesDisplay>("CarSpritesDisplay");
  return true;
}();

constexpr int kUiLayer = 5;

void setLayerRecursively(engine::SceneObject& o, int layer) {
  o.forEachInTree([layer](engine::SceneObject& x) { x.setLayer(layer); });
}
}  // namespace

void CarSpritesDisplay::awake() {
  showCarSprite->subscribeWithoutEmit(tracker_, [this](const bool&) { refresh(); });
  layerOffsetRef->subscribeWithoutEmit(tracker_, [this](const LayerOffset& o) {
    if (spawned_) shiftTo(o);
  });
  refresh();
}

void CarSpritesDisplay::onDestroy() {
  tracker_.Dispose();
  // The anchor may lie outside the display's own tree.
  clearSpawned();
}

void CarSpritesDisplay::setCarWithCurrentParts(const std::shared_ptr<Models::CarsSkinModel>& carModel,
                                               const CarMenuLooks& looks, float scale) {
  scale_ = scale;
  if (carModel != car_) {
    car_ = carModel;
    look_ = car_ && looks ? looks(*car_) : CarMenuLook{};
    for (auto& t : carNames)
      if (auto* text = t.get()) text->setText(look_.title);
    clearSpawned();
  }
  refresh();
}

bool CarSpritesDisplay::showsPicture() const {
  return car_ && showCarSprite->value();
}

CarSprites* CarSpritesDisplay::carSprites() const {
  return spawned_.get();
}

void CarSpritesDisplay::rebuild() {
  clearSpawned();
  refresh();
}

void CarSpritesDisplay::clearSpawned() {
  if (auto* s = spawned_.get()) s->sceneObject().destroy();
  spawned_ = nullptr;
  currentSortingOrderOffset_ = 0;
}

void CarSpritesDisplay::refresh() {
  const bool shown = showsPicture();
  const bool hasLook = look_.prefab.alive();
  if (!shown) clearSpawned();
  if (auto* image = icon.get()) {
    image->sceneObject().setActive(shown);
    // A car drawn from its parts replaces the picture; the icon object stays as its anchor.
    image->setEnabled(!hasLook);
    if (shown && !hasLook) {
      // Without a picture of its own the car is drawn with the icon's drawing, in its tint.
      if (look_.picture) image->setSprite(look_.picture);
      image->setColor(look_.tint);
      // A scale of 30 is the carousel's normal size.
      const float s = scale_ / 30.0f;
      image->sceneObject().transform().setLocalScale({s, s, s});
    }
  }
  if (shown && hasLook && !spawned_) spawn();
}

void CarSpritesDisplay::spawn() {
  if (auto* l = loading.get()) l->setActive(true);
  engine::Transform* parent = iconParent.get();
  if (parent == nullptr && icon.get() != nullptr) parent = &icon->transform();
  if (parent == nullptr) parent = &transform();
  engine::SceneObject* copy = look_.prefab->instantiate(*parent);
  CarSprites* sprites = copy ? copy->getComponent<CarSprites>() : nullptr;
  if (sprites == nullptr) {
    if (copy) copy->destroy();
    return;
  }
  if (look_.spawnParts) sprites->applySpawnCarParts(look_.spawnParts);
  setLayerRecursively(*copy, kUiLayer);
  const float s = scale_ * sprites->iconScaleFactor;
  const engine::Vector2 offset = useIconOffset ? sprites->uiIconOffset : engine::Vector2{};
  copy->transform().setLocalPosition({offset.x * s, offset.y * s, 0});
  copy->transform().setLocalScale({s, s, s});
  if (auto* l = loading.get()) l->setActive(false);
  spawned_ = sprites;
  currentSortingOrderOffset_ = 0;
  shiftTo(layerOffsetRef->value());
  sprites->initUi();
}

void CarSpritesDisplay::shiftTo(const LayerOffset& offset) {
  auto* sprites = spawned_.get();
  if (sprites == nullptr) return;
  const auto list = sprites->sceneObject().getComponentsInChildren<engine::Renderer>(true);
  const int layer = engine::SortingLayer::nameToID(offset.sortingLayer);
  for (auto* r : list) {
    r->setSortingLayerID(layer);
    r->setSortingOrder(r->sortingOrder() + offset.sortingOrderOffset - currentSortingOrderOffset_);
  }
  currentSortingOrderOffset_ = offset.sortingOrderOffset;
}

}  // namespace Assets::Code::Cars
