// The car customisation's builder (editions with coins): between car select and level select, the car's
// parts and colours, paid with coins through the unlock flows.
#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Init/CarCustomizationPart.hpp"
#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfoExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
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

// The parts the edition offers every car, when its customisation data names them.
Option<Cars::CarPartModels> editionSharedParts(const GameType::DataForGameType* edition) {
  if (!edition) return {};
  const auto data = edition->customizationData();
  if (data.isNone()) return {};
  auto* prefabs = data.unsafeGetValue()._customizationPrefabs.get();
  if (!prefabs) return {};
  const auto cfg = Configuration::DefaultGameConfigs::voxs()->carCustomization();
  try {
    return Option<Cars::CarPartModels>(Cars::CarPartModels::createSharedModels(
        prefabs->carParts(),
        cfg.isSome() ? cfg.unsafeGetValue().partUnlocksForAllCarsCfg : Cars::PartUnlocksForAllCarsCfg{}));
  } catch (const std::exception& e) {
    // The cars keep their own parts.
    com::quillbeam::WrenLib::Logger::ILogExts::error(*com::quillbeam::WrenLib::Logger::Log::d(), e.what());
    return {};
  }
}

}  // namespace

void Builders::carCustomizationScreen(const std::shared_ptr<ScreenBuildContext>& st,
                                      ScreenBuilderSlots& slots) {
  if (!st->coins) return;
  // The start-up's shared parts, so the screen and the developer's unlock act on the same models.
  const auto& models = st->args.commonArgs.modelsInitPart;
  CarCustomization::setSharedParts(
      models && models->customizationInitData.isSome()
          ? Option<Cars::CarPartModels>(models->customizationInitData.unsafeGetValue().sharedCarPartModels)
          : editionSharedParts(st->edition()));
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
