// The car select's builder: world-bound, the world's own (brand) template or the game's; its locked cars
// are sold for coins through the unlock flows. Its car buttons are named "Car <id>" for scripted clicks.
#include <stdexcept>

#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Code/LevelEffects/TestingShortcuts.hpp"
#include "Assets/Code/Models/WorldMenuLooks.hpp"
#include "Assets/Code/Screens/Forwarded/CarSelectScreen.hpp"
#include "Assets/Code/Screens/Forwarded/CarUnlocksController.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotifications.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyValImpl.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;
namespace FW = Assets::Code::Screens::Forwarded;
using ScreensPart::Option;
using ScreensPart::WorldPtr;

namespace {

// One unlock controller for every world's car select: it reminds of locked cars while there are any.
std::shared_ptr<FW::CarUnlocksController> carUnlocksOf(ScreenBuildContext& st) {
  if (!st.carUnlocks) {
    if (!st.notifications)
      st.notifications = com::quillbeam::WrenGame::Notifications::LocalNotifications::createInstance();
    const auto worlds = st.args.commonArgs.modelsInitPart->wModels;
    st.carUnlocks = std::make_shared<FW::CarUnlocksController>(
        [worlds] {
          // Each world's first car is free: it is never waiting to be unlocked.
          for (const auto& w : worlds)
            for (const auto& c : w->carsSkinModelsWithoutDefaultCars)
              if (!c->isUnlocked->value()) return true;
          return false;
        },
        st.notifications, st.args.analytics, Models::ModelServices{}, nullptr,
        LevelEffects::TestingShortcuts::enabled());
  }
  return st.carUnlocks;
}

}  // namespace

void Builders::carSelectScreen(const std::shared_ptr<ScreenBuildContext>& st, ScreenBuilderSlots& slots) {
  slots.args.screens.carSelect =
      [st](const WorldPtr& world) -> std::shared_ptr<ScreensPart::ICarSelectScreen> {
    // A world may bring its own (brand) car select screen.
    const auto* looks = world->binding->looks();
    auto* carSelectTemplate = looks ? looks->_carSelectScreenPrefab.get() : nullptr;
    auto& o = carSelectTemplate ? st->clone(carSelectTemplate, "the car select screen of " + world->name())
                                : st->clone("Screens/CarSelectScreen");
    auto* backing = o.getComponent<FW::CarSelectScreenBase>();
    if (!backing) throw std::runtime_error("GameScreensPart: the car select template has no CarSelectScreen");
    auto unlocks = carUnlocksOf(*st);
    FW::CarSelectScreenBase::CreateArgs c;
    c.world = world;
    c.ads = st->ads ? st->ads->rewardedAds : nullptr;
    c.analytics = st->args.analytics;
    c.carUnlocksControllerOpt = Option<FW::CarSelectScreenBase::LazyController>(
        std::make_shared<W::Functional::LazyValImpl<std::shared_ptr<FW::CarUnlocksController>>>(
            [unlocks] { return unlocks; }));
    c.looks = menuLooks();
    c.selectedCar = st->selectedCar;
    auto screen = backing->createScreen(c);
    ScreenBuildContext::initWorldBound(o, world);
    o.setActive(false);
    // Its locked cars are sold for coins through the unlock flows.
    st->carSelectScreen->setValue(screen);
    st->purchasesPart();
    return screen;
  };
}

}  // namespace Assets::Code::Init
