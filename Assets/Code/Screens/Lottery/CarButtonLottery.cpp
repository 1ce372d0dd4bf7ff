/*
 * Fills the car display with a model and its price, then lets the car's unlock value decide which
 * of the price and the name is visible.
 */
#include "Assets/Code/Screens/Lottery/CarButtonLottery.hpp"

#include <string>

namespace Assets::Code::Screens::Lottery {

void CarButtonLottery::setModel(const std::shared_ptr<Models::CarsSkinModel>& model, std::int32_t price,
                                const Cars::CarMenuLooks& looks,
                                Cars::ICarMaterialFactory* carMaterialFactory) {
  setCarWithCurrentParts(model, looks, 25, carMaterialFactory);
  if (auto* t = priceText.get()) t->setText(std::to_string(price));
  // The button is reused from draw to draw, so the earlier car's subscription goes first;
  // otherwise that car's unlock could still switch this one's labels.
  modelSubscription.Dispose();
  if (!model) return;
  const engine::Handle<CarButtonLottery> self(*this);
  model->isUnlocked->subscribe(modelSubscription, [self](const bool& unlocked) {
    if (auto* b = self.get()) b->showNameOrPrice(unlocked);
  });
}

void CarButtonLottery::showNameOrPrice(bool unlocked) {
  if (auto* g = priceTextGO.get()) g->setActive(!unlocked);
  if (auto* g = carNameGO.get()) g->setActive(unlocked);
}

}  // namespace Assets::Code::Screens::Lottery
