#include "Assets/Code/Screens/Lottery/CarButtonLottery.hpp"

namespace Assets::Code::Screens::Lottery {

void CarButtonLottery::setModel(const std::shared_ptr<Models::CarsSkinModel>& car, std::int32_t price,
                                const Cars::CarMenuLook& look) {
  tracker.Dispose();
  if (auto* p = picture.get()) {
    if (look.picture) p->setSprite(look.picture);
    p->setColor(look.tint);
  }
  if (auto* t = priceText.get()) t->setText(std::to_string(price));
  if (auto* t = nameText.get()) t->setText(look.title);
  const engine::Handle<CarButtonLottery> self(*this);
  car->isUnlocked->subscribe(tracker, [self](const bool& unlocked) {
    auto* b = self.get();
    if (!b) return;
    if (auto* g = b->priceGroup.get()) g->setActive(!unlocked);
    if (auto* t = b->nameText.get()) t->sceneObject().setActive(unlocked);
  });
}

}  // namespace Assets::Code::Screens::Lottery
