// The car customisation's builder (editions with coins): between car select and level select, the car's
// parts and colours, paid with coins through the unlock flows.
#include "Assets/Code/Init/CarCustomizationPart.hpp"
#include "Assets/Code/Init/DemoCars.hpp"
#include "Assets/Code/Init/ScreenBuilders.hpp"

namespace Assets::Code::Init {

using ScreensPart::Option;

void Builders::carCustomizationScreen(const std::shared_ptr<ScreenBuildContext>& st,
                                      ScreenBuilderSlots& slots) {
  if (!st->coins) return;
  slots.vox.customizationScreen = Option<Fn<std::shared_ptr<ScreensPart::ICarCustomizationScreen>>>(
      [st]() -> std::shared_ptr<ScreensPart::ICarCustomizationScreen> {
        CarCustomization::ScreenArgs c;
        c.parent = st->canvas();
        c.buyPart = [st](const std::string& id, std::int32_t price, std::function<void()> unlock) {
          if (auto* purchases = st->purchasesPart()) purchases->buyPart(id, price, std::move(unlock));
        };
        c.everythingUnlocked = st->args.unlockedFeatures.unlockedAllWorldsAndCars;
        c.carTitle = [](const Models::CarsSkinModel& car) -> std::string {
          if (const auto* d = DemoCars::find(car.binding->uniqueIdentifier())) return d->title;
          return car.binding->uniqueIdentifier();
        };
        return CarCustomization::buildScreen(c);
      });
  slots.vox.updateCar = [](const ScreensPart::CarPtr& car, const ScreensPart::CustomizationResult& r) {
    CarCustomization::updateCar(car, r);
  };
}

}  // namespace Assets::Code::Init
