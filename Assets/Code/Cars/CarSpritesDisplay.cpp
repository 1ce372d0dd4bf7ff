#include "Assets/Code/Cars/CarSpritesDisplay.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Cars {

namespace {
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<CarSpritesDisplay>("CarSpritesDisplay");
  return true;
}();
}  // namespace

void CarSpritesDisplay::awake() {
  showCarSprite->subscribeWithoutEmit(tracker_, [this](const bool&) { refresh(); });
  refresh();
}

void CarSpritesDisplay::setCarWithCurrentParts(const std::shared_ptr<Models::CarsSkinModel>& carModel,
                                               const CarMenuLooks& looks, float scale) {
  scale_ = scale;
  if (carModel != car_) {
    car_ = carModel;
    look_ = car_ && looks ? looks(*car_) : CarMenuLook{};
    for (auto& t : carNames)
      if (auto* text = t.get()) text->setText(look_.title);
  }
  refresh();
}

bool CarSpritesDisplay::showsPicture() const {
  return car_ && showCarSprite->value();
}

void CarSpritesDisplay::refresh() {
  auto* image = icon.get();
  if (!image) return;
  const bool shown = showsPicture();
  image->sceneObject().setActive(shown);
  if (!shown) return;
  // Without a picture of its own the car is drawn with the icon's drawing, in its tint.
  if (look_.picture) image->setSprite(look_.picture);
  image->setColor(look_.tint);
  // A scale of 30 is the carousel's normal size.
  const float s = scale_ / 30.0f;
  image->sceneObject().transform().setLocalScale({s, s, s});
}

}  // namespace Assets::Code::Cars
