#pragma once
// ScreenBuildContext: what every screen builder reads when it makes its screen: the main controller's
// arguments, the edition's data, the player's coins and experience where the edition has them, the ads,
// the selected world and car, and the helpers that clone a screen's template under the main canvas. One
// per game screens part, shared by the builders it installs (ScreenBuilders.hpp) and kept while the part
// lives.

#include <memory>
#include <string>

#include "Assets/Code/Cars/CarSpritesDisplay.hpp"
#include "Assets/Code/Currency/CurrencyModule.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Init/AdsInitPartVOXs.hpp"
#include "Assets/Code/Init/CoinsPart.hpp"
#include "Assets/Code/Init/ExperiencePart.hpp"
#include "Assets/Code/Init/LotteryPart.hpp"
#include "Assets/Code/Init/MainControllerInitArgs.hpp"
#include "Assets/Code/Init/MainControllerVOXs.hpp"
#include "Assets/Code/Init/PurchasesInitPartVOXs.hpp"
#include "Assets/Code/Init/ScreensInitPart.hpp"
#include "Assets/Code/Init/ScreensInitPartVOX.hpp"
#include "Assets/Code/Screens/Forwarded/CarUnlocksController.hpp"
#include "Assets/Code/Tumble/WeaponUpgradeData.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/ILocalNotifications.hpp"
#include "Assets/Vendor/WrenLib/Data/ScreenPosition.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::Code::Screens {
class StartScreen;
}

namespace Assets::Code::Init {

// A template of the game's data by path (none when it is missing).
engine::Template* loadTemplate(const std::string& path);

// The cars in the menus: their titles and their looks from their chosen parts.
Cars::CarMenuLooks menuLooks();

// The edition's weapons as the screens part carries them to each run.
class EditionWeapons final : public ScreensPart::IWeaponUpgradeData {
 public:
  explicit EditionWeapons(std::shared_ptr<Weapons::WeaponUpgradeData::Init> d) : data(std::move(d)) {}
  const std::shared_ptr<Weapons::WeaponUpgradeData::Init> data;
};

// The edition's weapons; none without a weapon upgrade asset or with a broken one (logged).
ScreensPart::Option<std::shared_ptr<ScreensPart::IWeaponUpgradeData>> editionWeapons(
    const GameType::DataForGameType* edition);

struct ScreenBuildContext {
  using WorldPtr = ScreensPart::WorldPtr;

  MainControllerInitArgs args;
  MainControllerVOXs::Base::SelectedWorld selectedWorld;
  std::shared_ptr<AdsInitPartVOXs> ads;
  engine::Handle<engine::Camera> canvasCamera;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<com::quillbeam::WrenLib::Data::ScreenPosition>>
      pointer = com::quillbeam::WrenLib::Reactive::RxRef<com::quillbeam::WrenLib::Data::ScreenPosition>::a(
          com::quillbeam::WrenLib::Data::ScreenPosition{});
  std::shared_ptr<Screens::Forwarded::CarUnlocksController> carUnlocks;
  std::shared_ptr<com::quillbeam::WrenGame::Notifications::ILocalNotifications> notifications;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<ScreensPart::Option<ScreensPart::CarPtr>>>
      selectedCar = com::quillbeam::WrenLib::Reactive::RxRef<ScreensPart::Option<ScreensPart::CarPtr>>::a({});
  // Template clones that serve as sources (kept inactive).
  engine::Handle<engine::SceneObject> worldButtonTemplate;
  std::shared_ptr<ScreensPart::IStartScreen> start;
  // The screens part, while it lives.
  ScreensInitPart* part = nullptr;
  // The player's coins, where the edition has them.
  std::shared_ptr<CoinsPart> coins;
  // The coin and video unlock flows, made with the first screen that needs them (editions with coins only).
  std::unique_ptr<PurchasesInitPartVOXs> purchases;
  // The player's level and experience, where the edition has a level-up module.
  std::shared_ptr<ExperiencePart> experience;
  // The selected world's car select screen, for the coin and video unlocks of its cars.
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<PurchasesInitPartVOXs::CarSelectPtr>>
      carSelectScreen =
          com::quillbeam::WrenLib::Reactive::RxRef<PurchasesInitPartVOXs::CarSelectPtr>::a(nullptr);
  // The lottery box button, its offer and the lottery (editions with coins and a lottery only).
  std::unique_ptr<LotteryPart> lottery;

  // Back from the unlock offer to the world choice, then on to the selected world's cars; only while the
  // offer is still the screen shown.
  void goToSelectedWorldCarSelect() const;
  // The coin and video unlock flows; none for an edition without coins.
  PurchasesInitPartVOXs* purchasesPart();

  Main& main() const;
  engine::Scene& scene() const;
  engine::Transform* canvas() const { return args.canvasTransform.get(); }

  // A clone of the template under the main canvas; throws with the data report when it fails. The screen
  // is built over it while it is active, then left inactive.
  engine::SceneObject& clone(engine::Template* t, const std::string& what) const;
  engine::SceneObject& clone(const std::string& path) const { return clone(loadTemplate(path), path); }
  // The world-bound elements of a world's screen learn their world.
  static void initWorldBound(engine::SceneObject& o, const WorldPtr& world);
  // The edition's template when it names one, else the game's own.
  static engine::Template* either(const engine::Handle<engine::Template>& edition, const std::string& path);
  const GameType::DataForGameType* edition() const { return args.commonArgs.gameData; }
  // The edition's coin module; none for an edition without one.
  const Currency::CurrencyModule* economy() const;
  // The shop: where the edition has coins, a shop screen and dialog; its button on the start screen.
  bool hasShop() const;
  ScreensPart::Option<engine::Handle<engine::Template>> shopButton() const;
};

// The slots a screen builder fills: the common screens part's builders and the edition's.
struct ScreenBuilderSlots {
  ScreensInitPartArgs& args;
  ScreensInitPartVOX::ScreensInitPartArgsVOX& vox;
};

}  // namespace Assets::Code::Init
