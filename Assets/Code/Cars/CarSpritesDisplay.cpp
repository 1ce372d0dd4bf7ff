/*
 * Shows one car in a menu either as a picture or as a spawned copy, a choice made in refresh().
 * Setting a car, rebuilding it and changes of `showCarSprite` all lead there, and it spawns only
 * when the car may be shown, its look has a live template and no copy exists yet. Emptying the
 * spawned handle is therefore how a fresh copy is requested. Sorting orders are shifted relative
 * to the last applied offset, which is reset along with the copy.
 */
#include "Assets/Code/Cars/CarSpritesDisplay.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "Assets/Code/Cars/CarSprites.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/RectTransform.hpp"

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

// Both subscriptions skip the current value, so the single refresh() at the end handles the
// starting state.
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

std::string toString(const CarSpritesDisplay::CarData& d) {
  const std::string model = d.model ? d.model->binding->uniqueIdentifier() : "null";
  return "CarData(model: " + model + ", materialFactory: " +
         (d.materialFactory != nullptr ? fmt::format("{}", static_cast<const void*>(d.materialFactory))
                                       : std::string("standard")) +
         ")";
}

std::string toString(const CarSpritesDisplay::CarToSpawn& s) {
  const auto* prefab = s.prefab.get();
  return "CarToSpawn(spawnParts: " + std::string(s.spawnParts ? "SpawnCarParts" : "null") +
         ", prefab: " + (prefab != nullptr ? prefab->name() : std::string("null")) + ")";
}

void CarSpritesDisplay::setCarWithCurrentParts(const std::shared_ptr<Models::CarsSkinModel>& carModel,
                                               const CarMenuLooks& looks, float scale,
                                               ICarMaterialFactory* carMaterialFactory) {
  scale_ = scale;
  // Equality covers model and factory, so the same model with another factory counts as a new car.
  // A null model takes the branch below on each call and leaves empty texts and no look.
  const CarData data{carModel, carMaterialFactory};
  // The same car again keeps its look; only the scale changes.
  if (!carModel || currentCar_.isNone() || !(currentCar_.get() == data)) {
    currentCar_ = carModel ? com::quillbeam::WrenLib::Functional::Option<CarData>(data)
                           : com::quillbeam::WrenLib::Functional::Option<CarData>();
    look_ = carModel && looks ? looks(*carModel) : CarMenuLook{};
    for (auto& t : carNames)
      if (auto* text = t.get()) text->setText(look_.title);
    clearSpawned();
  }
  refresh();
}

bool CarSpritesDisplay::showsPicture() const {
  return currentCar_.isSome() && showCarSprite->value();
}

CarSprites* CarSpritesDisplay::carSprites() const {
  return spawned_.get();
}

// The look is not asked for again: its stored spawn step runs once more on a new copy.
void CarSpritesDisplay::rebuild() {
  clearSpawned();
  refresh();
}

void CarSpritesDisplay::clearSpawned() {
  if (auto* s = spawned_.get()) s->sceneObject().destroy();
  spawned_ = nullptr;
  // A new copy comes with unshifted orders, so an offset left from the old one must not be
  // subtracted from them.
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
      // A scale of 30 is the carousel's normal size; a fitted car fills the icon's box as it is.
      const float s = fitToIcon ? 1.0f : scale_ / 30.0f;
      image->sceneObject().transform().setLocalScale({s, s, s});
    }
  }
  if (shown && hasLook && !spawned_) spawn(CarToSpawn{look_.spawnParts, look_.prefab});
}

void CarSpritesDisplay::spawn(const CarToSpawn& toSpawn) {
  if (auto* l = loading.get()) l->setActive(true);
  engine::Transform* parent = iconParent.get();
  if (parent == nullptr && icon.get() != nullptr) parent = &icon->transform();
  if (parent == nullptr) parent = &transform();
  engine::SceneObject* copy = toSpawn.prefab->instantiate(*parent);
  CarSprites* sprites = copy ? copy->getComponent<CarSprites>() : nullptr;
  if (sprites == nullptr) {
    if (copy) copy->destroy();
    return;
  }
  // Parts go on before the layer, sorting and fitting steps, so that those reach the parts'
  // objects and renderers as well.
  if (toSpawn.spawnParts) sprites->applySpawnCarParts(toSpawn.spawnParts);
  setLayerRecursively(*copy, kUiLayer);
  const float s = scale_ * sprites->iconScaleFactor;
  const engine::Vector2 offset = useIconOffset ? sprites->uiIconOffset : engine::Vector2{};
  copy->transform().setLocalPosition({offset.x * s, offset.y * s, 0});
  copy->transform().setLocalScale({s, s, s});
  if (auto* l = loading.get()) l->setActive(false);
  // shiftTo() works on `spawned_` and returns early while it is empty, so the handle is set first,
  // with a zero offset as nothing is shifted yet.
  spawned_ = sprites;
  currentSortingOrderOffset_ = 0;
  shiftTo(layerOffsetRef->value());
  sprites->initUi();
  // Runs last, because it measures the finished car and replaces the position and scale set above.
  if (fitToIcon) fitInto(*copy, *parent);
}

void CarSpritesDisplay::fitInto(engine::SceneObject& car, const engine::Transform& box) {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&box);
  // Only a rectangle has a box to fill; under a plain transform the set scale and offset stay.
  if (rect == nullptr) return;
  auto& t = car.transform();
  const engine::Vector3 oldPosition = t.localPosition(), oldScale = t.localScale();
  // The parts' extent measured in the box's own space at scale 1, so that the scales above cancel out.
  t.setLocalPosition({0, 0, 0});
  t.setLocalScale({1, 1, 1});
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const auto* r : car.getComponentsInChildren<engine::SpriteRenderer>(false)) {
    if (!r->isActiveAndEnabled() || !r->sprite()) continue;
    const engine::Rect b = r->sprite()->localBounds();
    for (const float x : {b.xMin(), b.xMax()})
      for (const float y : {b.yMin(), b.yMax()}) {
        // A flipped sprite is mirrored about its own origin, so its corners are mirrored before
        // the transform; bounds from -1 to 3 become -3 to 1.
        const engine::Vector3 local{r->flipX ? -x : x, r->flipY ? -y : y, 0};
        const engine::Vector3 p = box.inverseTransformPoint(r->transform().transformPoint(local));
        x0 = any ? std::min(x0, p.x) : p.x;
        x1 = any ? std::max(x1, p.x) : p.x;
        y0 = any ? std::min(y0, p.y) : p.y;
        y1 = any ? std::max(y1, p.y) : p.y;
        any = true;
      }
  }
  const engine::Rect area = rect->rect();
  // An empty or flat extent, or an empty box, gives no usable factor, so the earlier placement is
  // put back.
  if (!any || x1 - x0 <= 0 || y1 - y0 <= 0 || area.width <= 0 || area.height <= 0) {
    t.setLocalPosition(oldPosition);
    t.setLocalScale(oldScale);
    return;
  }
  // The smaller ratio keeps the whole car inside: parts 4 by 1 in a box of 200 by 100 give min(50,
  // 100) = 50.
  const float k = std::min(area.width / (x1 - x0), area.height / (y1 - y0));
  const engine::Vector2 c = area.center();
  t.setLocalScale({k, k, k});
  // Scaling moves the extent's middle to k times its old place, which is subtracted from the box's
  // centre: limits 1 and 5 with k = 50 and centre 0 give x = -150.
  t.setLocalPosition({c.x - k * (x0 + x1) * 0.5f, c.y - k * (y0 + y1) * 0.5f, 0});
}

void CarSpritesDisplay::shiftTo(const LayerOffset& offset) {
  auto* sprites = spawned_.get();
  if (sprites == nullptr) return;
  const auto list = sprites->sceneObject().getComponentsInChildren<engine::Renderer>(true);
  const int layer = engine::SortingLayer::nameToID(offset.sortingLayer);
  for (auto* r : list) {
    r->setSortingLayerID(layer);
    // Taking off the previous offset keeps shifts from adding up and preserves the order among the
    // parts: 3 becomes 103 at offset 100, then 43 at offset 40.
    r->setSortingOrder(r->sortingOrder() + offset.sortingOrderOffset - currentSortingOrderOffset_);
  }
  currentSortingOrderOffset_ = offset.sortingOrderOffset;
}

}  // namespace Assets::Code::Cars
