// The car customisation's builder (editions with coins): between car select and level select, the car's
// parts and colours, paid with coins through the unlock flows.
#include "Assets/Code/Init/CarCustomizationPart.hpp"
#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfoExts.hpp"
#include "engine/data/Resources.hpp"

namespace Assets::Code::Init {

using ScreensPart::Option;
namespace Sounds = Assets::modules::module_sounds;

namespace {

// Every tile touch answers with a sound: a part put on, or a locked part.
std::function<void(const Cars::CarPartType*)> tileSound(const char* path) {
  engine::Handle<Sounds::SoundInfo> sound(engine::Resources::instance().load<Sounds::SoundInfo>(path));
  return [sound](const Cars::CarPartType*) { Sounds::SoundInfoExts::playIfSet(sound); };
}

}  // namespace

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
        c.playSetSound = tileSound("Sounds/Customization/PartSet");
        c.playLockedSound = tileSound("Sounds/Customization/PartLocked");
        c.report = [analytics = st->args.analytics](const AE_PartUnlockedByUser& e) {
          if (analytics) analytics->report(e);
        };
        return CarCustomization::buildScreen(c);
      });
  slots.vox.updateCar = [](const ScreensPart::CarPtr& car, const ScreensPart::CustomizationResult& r) {
    CarCustomization::updateCar(car, r);
  };
}

}  // namespace Assets::Code::Init
