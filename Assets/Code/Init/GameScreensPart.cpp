#include "Assets/Code/Init/GameScreensPart.hpp"
#include "Assets/Code/Init/ResultScreenChoice.hpp"
#include "Assets/Code/Init/FreeCoinsButtonPart.hpp"
#include "Assets/Code/Init/PublisherItemsPart.hpp"
#include "Assets/Code/Init/QuitHelper.hpp"
#include "Assets/Plugins/modules/screen-controller/IScreenExts.hpp"

#include "Assets/Code/Screens/Forwarded/LevelFinishedScreen.hpp"
#include "Assets/Code/Screens/Forwarded/ResultScreenSupport.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Init/DemoCars.hpp"
#include "Assets/Code/Init/CarCustomizationPart.hpp"
#include "Assets/Code/Init/LotteryPart.hpp"
#include "Assets/Code/Init/ExperiencePart.hpp"
#include "Assets/Code/Init/LoadingCoverPart.hpp"
#include "Assets/Code/WorldUnlocker.hpp"
#include "Assets/Code/Init/CoinsPart.hpp"
#include "Assets/Code/Init/RevivePopupPart.hpp"
#include "Assets/Code/Init/ScreensInitPartVOX.hpp"
#include "Assets/Code/Init/WeaponUpgradePart.hpp"
#include "Assets/Code/Init/PurchasesInitPartVOXs.hpp"
#include "Assets/Code/Init/ShopScreenPart.hpp"
#include "Assets/Code/Init/EconomyScreensSeams.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/Image.hpp"
#include "Assets/Code/Screens/Events/ScreenEventOpenBuyCoinsScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_MainMenu.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreenRC.hpp"
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreenWithCoins.hpp"
#include "Assets/Code/Init/ScreensPartAdapters.hpp"
#include "Assets/Code/Screens/AboutScreen.hpp"
#include "Assets/Code/Screens/ForwardedScreen.hpp"
#include "Assets/Code/Screens/Forwarded/CarSelectScreen.hpp"
#include "Assets/Code/Screens/Forwarded/CarUnlocksController.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelButtonBase.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelSelectScreen.hpp"
#include "Assets/Code/Screens/ParentalGateScreen.hpp"
#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreen.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreenInit.hpp"
#include "Assets/Code/Screens/Seasons/SeasonSelectPart.hpp"
#include "Assets/Code/Screens/SettingsScreen.hpp"
#include "Assets/Code/Screens/StartScreen.hpp"
#include "Assets/Code/Screens/Unlock/WorldUnlockScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_RVWatchedForWorld.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_UIButtonClick.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_WorldUnlock.hpp"
#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Code/Screens/Events/ScreenEventBackClicked.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Code/Screens/WorldBoundedScreen.hpp"
#include "Assets/Code/Screens/WorldSelectScreen.hpp"
#include "Assets/Code/WorldBinding.hpp"
#include "Assets/Code/WorldButton.hpp"
#include "Assets/Code/Weapons/WeaponUpgradeData.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotifications.hpp"
#include "Assets/Vendor/WrenLib/Data/ScreenPosition.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyValImpl.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;
namespace S = Assets::Code::Screens;
namespace L = Assets::Code::Screens::LevelSelect;
namespace FW = Assets::Code::Screens::Forwarded;
using S::ScreensEnum;
using ScreensPart::Option;
using ScreensPart::Screen;
using ScreensPart::WorldPtr;

namespace {

// A real screen shown through the part's view of it: every screen operation goes to the screen.
template <class Inner, class Seam>
class Seamed : public S::ForwardedScreen<Inner>, public Seam {
 public:
  explicit Seamed(std::shared_ptr<Inner> inner) : S::ForwardedScreen<Inner>(std::move(inner)) {}
  Option<S::IScreenWithCoinsView*> asScreenWithCoinsView() override {
    return this->backing->asScreenWithCoinsView();
  }
  void Dispose() override { this->backing->Dispose(); }
  std::string screenText() const override { return this->backing->screenText(); }
};

// The start screen: its play, settings and about buttons.
// Back asks the quit question through the start screen; where the edition cannot show dialogs, back quits
// at once.
class Start final : public Seamed<S::StartScreen::Init, ScreensPart::IStartScreen> {
 public:
  Start(std::shared_ptr<S::StartScreen::Init> screen, Act<> quitAtOnce,
        std::shared_ptr<PublisherItemsPart> publisherItems = nullptr)
      : Seamed(std::move(screen)), quitAtOnce_(std::move(quitAtOnce)), publisherItems_(std::move(publisherItems)) {}
  void onLeave() override {
    if (publisherItems_) publisherItems_->startScreenCovered();
    Seamed::onLeave();
  }
  // The button clones were laid out before the canvas had its size: they are laid out again over it.
  void onEnter() override {
    if (auto* o = sceneObject().get())
      for (std::size_t i = 0; i < o->childCount(); ++i)
        if (auto* r = dynamic_cast<engine::RectTransform*>(&o->child(i).transform())) {
          const auto size = r->sizeDelta();
          r->setSizeDelta({size.x + 1, size.y});
          r->setSizeDelta(size);
        }
    Seamed::onEnter();
    if (publisherItems_) publisherItems_->startScreenActive();
  }
  bool handleBack() override {
    if (!quitAtOnce_) return backing->handleBack();
    quitAtOnce_();
    return true;
  }
  ScreensPart::Obs<ScreensPart::Unit> startClick() override { return backing->startClick(); }
  ScreensPart::Obs<ScreensPart::Unit> settingsClick() override {
    if (auto* s = backing->settings().get()) return clicksOf(s->sceneObject());
    return never_;
  }
  Option<ScreensPart::Obs<ScreensPart::Unit>> aboutClick() override {
    if (backing->aboutButtonOpt().isNone()) return {};
    auto* o = backing->aboutButtonOpt().get().get();
    if (!o) return {};
    return Option<ScreensPart::Obs<ScreensPart::Unit>>(clicksOf(*o));
  }
  ScreensPart::Obs<ScreensPart::Unit> becameActive() override { return backing->onBecomeActiveObs(); }
  engine::Handle<engine::SceneObject> settingsButton() override {
    if (auto* s = backing->settings().get()) return engine::Handle<engine::SceneObject>(&s->sceneObject());
    return {};
  }

 private:
  ScreensPart::Obs<ScreensPart::Unit> clicksOf(engine::SceneObject& o) {
    if (auto* f = o.getComponentInChildren<W::Components::ui::UIClickForwarder>(true)) return f->onClick();
    return never_;
  }
  std::shared_ptr<W::Reactive::Subject<ScreensPart::Unit>> never_ = W::Reactive::Subject<ScreensPart::Unit>::a();
  Act<> quitAtOnce_;
  std::shared_ptr<PublisherItemsPart> publisherItems_;
};

class WorldSelect final : public Seamed<S::WorldSelectScreen::Init, ScreensPart::IWorldSelectScreen> {
 public:
  using Seamed::Seamed;
  ScreensPart::Obs<WorldPtr> worldClick() override { return backing->worldClick(); }
};

// The car buttons are made when the screen is entered: they are named then.
class CarSelect final : public Seamed<FW::CarSelectScreenBase::Init, ScreensPart::ICarSelectScreen> {
 public:
  using Seamed::Seamed;
  ScreensPart::Obs<ScreensPart::CarPtr> carClick() override { return backing->carClick(); }
  void onEnter() override {
    Seamed::onEnter();
    auto* standard = dynamic_cast<FW::CarSelectScreen::Init*>(backing.get());
    if (!standard) return;
    auto& buttons = standard->pageInstantiator().buttons;
    for (std::size_t i = 0; i < buttons.size() && i < standard->cars.size(); ++i)
      if (auto* b = buttons[i].first.get())
        b->sceneObject().setName("Car " + standard->cars[i]->binding->uniqueIdentifier());
  }
};

class LevelSelect final : public Seamed<L::LevelSelectScreen::Init, ScreensPart::ILevelSelectScreen> {
 public:
  using Seamed::Seamed;
  ScreensPart::Obs<ScreensPart::LevelChoice> levelStart() override { return backing->levelStart(); }
  void onEnter() override {
    Seamed::onEnter();
    if (auto* o = sceneObject().get())
      o->forEachInTree([](engine::SceneObject& x) {
        if (auto* b = x.getComponent<L::LevelButtonBase>())
          x.setName("Level " + std::to_string(b->levelId().value() + 1));
      });
  }
};

// The result screen of an edition without coins: the level's time, stars and the next, restart and home
// buttons.
class LevelFinished final : public Seamed<FW::LevelFinishedScreenNormal::Init, ScreensPart::ILevelFinishedScreenNormal> {
 public:
  using Seamed::Seamed;
  void prepareForShowingBase(const Models::LevelCompletedNormalData& data) override {
    backing->prepareForShowingBase(data);
  }
  void prepareForShowing(const ScreensPart::LevelChoice& level, const Models::LevelCompletedNormalData& data) override {
    backing->prepareForShowing(level, data);
  }
  ScreensPart::Obs<ScreensPart::Unit> showInterstitial() override { return backing->showInterstitial(); }
  ScreensPart::Obs<ScreensPart::Unit> showRateUs() override { return backing->showRateUs(); }
};

// The result screen of an edition with coins: the winnings box, the coins won, and the same buttons.
class LevelFinishedWithCoins final
    : public Seamed<FW::LevelFinishedScreenWithCoins::Init, ScreensPart::ILevelFinishedScreenWithCoins> {
 public:
  LevelFinishedWithCoins(std::shared_ptr<FW::LevelFinishedScreenWithCoins::Init> screen,
                         std::shared_ptr<ExperiencePart> experience)
      : Seamed(std::move(screen)), experience_(std::move(experience)) {}
  void prepareForShowingBase(const Models::LevelCompletedNormalData& data) override {
    backing->prepareForShowingBase(data);
  }
  void prepareForShowing(const ScreensPart::LevelChoice& level, const Models::LevelCompletedVoxData& data,
                         bool skipTimeAndStarsAnimation) override {
    backing->prepareForShowingCoins(level, data, skipTimeAndStarsAnimation);
    if (experience_) experience_->levelFinished(level, data);
  }
  ScreensPart::Obs<ScreensPart::Unit> showInterstitial() override { return backing->showInterstitial(); }
  ScreensPart::Obs<ScreensPart::Unit> showRateUs() override { return backing->showRateUs(); }

 private:
  std::shared_ptr<ExperiencePart> experience_;
};

// The result screen of a race world: the place the player finished in, then the winnings as with coins.
class LevelFinishedRace final
    : public Seamed<FW::LevelFinishedScreenRC::Init, ScreensPart::ILevelFinishedScreenRC> {
 public:
  LevelFinishedRace(std::shared_ptr<FW::LevelFinishedScreenRC::Init> screen, std::shared_ptr<ExperiencePart> experience,
                    std::shared_ptr<const Assets::Code::Init::IGamePrefs> prefs)
      : Seamed(std::move(screen)), experience_(std::move(experience)), prefs_(std::move(prefs)) {}
  void prepareForShowingBase(const Models::LevelCompletedNormalData& data) override {
    backing->prepareForShowingBase(data);
  }
  void prepareForShowing(const ScreensPart::LevelChoice& level, const Models::LevelCompletedVoxData& data,
                         bool skipTimeAndStarsAnimation) override {
    backing->prepareForShowingCoins(level, data, skipTimeAndStarsAnimation);
    if (experience_) experience_->levelFinished(level, data);
  }
  void prepareForShowingRace(const ScreensPart::LevelChoice& level, const Models::LevelCompletedRcData& data,
                             const Models::GamePrefs& prefs, const Assets::Code::Init::RaceEventData& race) override {
    // The game's own preferences object outlives every screen; a borrowed one is only used for this call.
    auto p = prefs_ ? prefs_ : std::shared_ptr<const Assets::Code::Init::IGamePrefs>(std::shared_ptr<void>(), &prefs);
    backing->prepareForShowingRace(level, data, std::move(p), race, false);
    if (experience_) experience_->levelFinished(level, data.voxData);
  }
  ScreensPart::Obs<ScreensPart::Unit> showInterstitial() override { return backing->showInterstitial(); }
  ScreensPart::Obs<ScreensPart::Unit> showRateUs() override { return backing->showRateUs(); }

 private:
  std::shared_ptr<ExperiencePart> experience_;
  std::shared_ptr<const Assets::Code::Init::IGamePrefs> prefs_;
};

// The offer to unlock a locked world.
class WorldUnlock final : public Seamed<S::Unlock::WorldUnlockScreen::Init, ScreensPart::IWorldUnlockScreen> {
 public:
  using Seamed::Seamed;
  bool hasActiveButtons() override { return backing->hasActiveButtons(); }
};

// Without a cover template the load goes on under the last menu.
class NoLoadingCover final : public ScreensPart::ILoadingCover {
 public:
  void startedLoading(bool, bool) override { active_->setValue(true); }
  void setProgress(float) override {}
  void finishedLoading() override { active_->setValue(false); }
  ScreensPart::Rx<bool> isActive() override { return active_; }

 private:
  std::shared_ptr<W::Reactive::RxRef<bool>> active_ = W::Reactive::RxRef<bool>::a(false);
};

engine::Template* loadTemplate(const std::string& path) {
  return engine::Resources::instance().load<engine::Template>(path);
}

// The demo cars' physics and looks by car id (stands in for the per-car asset loading).
Option<Cars::BaseCar::CarInitData> carLook(const Models::ICarDefinition& car) {
  return CarCustomization::look(car.uniqueIdentifier());
}

// The cars in the menus: their titles and their looks from their chosen parts.
Cars::CarMenuLooks menuLooks() {
  return [](const Models::CarsSkinModel& car) {
    Cars::CarMenuLook look;
    if (const auto* d = DemoCars::find(car.binding->uniqueIdentifier())) {
      look.title = d->title;
      look.picture = DemoCars::picture(d->id);
      // The car drawn from its parts in their colours, as in a level.
      CarCustomization::look(d->id).voidFold([] {}, [&look](const Cars::BaseCar::CarInitData& data) {
        look.prefab = data.carSpritesPrefab;
        look.spawnParts = data.spawnCarParts;
      });
    }
    if (look.title.empty()) look.title = car.binding->uniqueIdentifier();
    return look;
  };
}

// The edition's weapons as the screens part carries them to each run.
class EditionWeapons final : public ScreensPart::IWeaponUpgradeData {
 public:
  explicit EditionWeapons(std::shared_ptr<Weapons::WeaponUpgradeData::Init> d) : data(std::move(d)) {}
  const std::shared_ptr<Weapons::WeaponUpgradeData::Init> data;
};

Option<std::shared_ptr<ScreensPart::IWeaponUpgradeData>> editionWeapons(const GameType::DataForGameType* ed) {
  if (!ed) return {};
  const auto asset = ed->maybeWeaponUpgrade();
  if (asset.isNone() || !asset.get()) return {};
  try {
    return Option<std::shared_ptr<ScreensPart::IWeaponUpgradeData>>(
        std::make_shared<EditionWeapons>(std::make_shared<Weapons::WeaponUpgradeData::Init>(*asset.get())));
  } catch (const std::invalid_argument& e) {
    // A broken weapon setup: the runs go on with the standard HUD.
    W::Logger::ILogExts::error(*W::Logger::Log::d(), e.what());
    return {};
  }
}

// The engine sound of the run's car: its own where its assets name one, else the shared default; no
// default, no engine sound.
Option<Cars::BaseCar::CarInitData> withDriveSound(Option<Cars::BaseCar::CarInitData> look,
                                                  const CarLevelInitData& car) {
  if (look.isNone() || !car.carAudio) return look;
  Cars::BaseCar::CarInitData data = look.get();
  Cars::BaseCar::PlayerCarSpecificInitData specific =
      data.specificInitData.isSome() ? data.specificInitData.get() : Cars::BaseCar::PlayerCarSpecificInitData{};
  specific.maybeDefaultCarDriveAudio = car.carAudio;
  // The binding loads its assets lazily on first use; the definition is otherwise left as it is.
  if (auto* binding = dynamic_cast<const Cars::CarBinding*>(car.carBinding.get()))
    if (auto* assets = const_cast<Cars::CarBinding*>(binding)->assetLoader())
      if (assets->maybeCustomCarAudio) specific.maybeCustomCarAudio = assets->maybeCustomCarAudio;
  data.specificInitData = Option<Cars::BaseCar::PlayerCarSpecificInitData>(specific);
  return Option<Cars::BaseCar::CarInitData>(data);
}

// The screens part's record of a run, as the run reads it.
S::LevelInitParams runParams(const LevelInitParams& p) {
  S::LevelInitParams r;
  p.carInitData.voidFold([] {},
                         [&r](const CarLevelInitData& car) {
                           if (car.carBinding) r.carInitData = withDriveSound(carLook(*car.carBinding), car);
                         });
  r.backgroundScale = p.backgroundScale;
  auto events = p.eventStream;
  r.eventStream = [events](S::Events::ScreenEventPtr e) {
    if (events) events->push(e);
  };
  r.levelLabel = p.levelLabel;
  r.worldId = p.worldId;
  if (p.worldParams) r.worldParams = *p.worldParams;
  r.playerAdvantage = p.playerAdvantage;
  r.isFirstTimeExperience = p.isFirstTimeExperience;
  r.finishPlaceData = p.finishPlaceData;
  const auto& n = p.levelInitParams;
  r.levelInitParams.blockLevelLoadDataOpt = n.blockLevelLoadDataOpt;
  r.levelInitParams.carPrefab = n.carPrefab;
  r.levelInitParams.playUI = n.playUI;
  r.levelInitParams.maybePlayerHp = n.maybePlayerHp;
  r.levelInitParams.levelId = n.levelId;
  r.levelInitParams.hasWeaponData = n.weaponData.isSome();
  if (n.weaponData.isSome())
    if (auto* w = dynamic_cast<const EditionWeapons*>(n.weaponData.get().get()))
      r.levelInitParams.weaponModels = w->data->weaponModels;
  return r;
}

// The long-lived play screen; each level start makes one run over it, with the level scene's camera.
class PlayScreenPart final : public ScreensPart::IPlayScreen {
 public:
  PlayScreenPart(engine::SceneObject& object, engine::Handle<engine::Camera> canvasCamera,
                 std::function<S::Factories::DialogFactory*()> dialogFactory,
                 Option<std::shared_ptr<S::PlayUISeam::IRevivePopup>> revivePopup = {},
                 Option<Currency::LevelCoinsData> levelCoins = {},
                 Currency::VirtualCurrencyModule::Init* coins = nullptr,
                 Option<Currency::LevelPremiumCurrencyData> levelGems = {},
                 Currency::VirtualCurrencyModule::Init* gems = nullptr)
      : levelGems_(std::move(levelGems)),
        gems_(gems),
        object_(&object),
        canvasCamera_(std::move(canvasCamera)),
        dialogFactory_(std::move(dialogFactory)),
        revivePopup_(std::move(revivePopup)),
        levelCoins_(std::move(levelCoins)),
        coins_(coins) {}
  engine::Handle<engine::SceneObject> sceneObject() const override { return object_; }
  Screen createLevelRun(const LevelInitParams& params) override {
    auto* o = object_.get();
    if (!o) throw std::runtime_error("Can't initialize level: the play screen is gone");
    S::PlayScreen::Init::Args args;
    args.backing = engine::Handle<S::PlayScreen>(o->getComponent<S::PlayScreen>());
    args.canvasCamera = canvasCamera_;
    args.dialogFactory = dialogFactory_;
    args.revivePopupOpt = revivePopup_;
    args.levelCoinsDataOpt = levelCoins_;
    args.coinsModuleOpt = coins_;
    args.levelPremiumCurrencyDataOpt = levelGems_;
    args.premiumCurrencyModuleOpt = gems_;
    args.weaponSelectSound = weaponSound_;
    if (auto* e = engine::Engine::current())
      if (auto* scene = e->scenes().activeScene())
        if (auto* cam = scene->findObject("/Main Camera", true))
          args.mainCamera = engine::Handle<engine::Camera>(cam->getComponent<engine::Camera>());
    auto screen = std::make_shared<S::PlayScreen::Init>(args);
    return std::make_shared<S::LevelInit>(screen, runParams(params));
  }

 private:
  Option<Currency::LevelPremiumCurrencyData> levelGems_;
  Currency::VirtualCurrencyModule::Init* gems_;
  engine::Handle<engine::SceneObject> object_;
  engine::Handle<engine::Camera> canvasCamera_;
  std::function<S::Factories::DialogFactory*()> dialogFactory_;
  Option<std::shared_ptr<S::PlayUISeam::IRevivePopup>> revivePopup_;
  Option<Currency::LevelCoinsData> levelCoins_;
  Currency::VirtualCurrencyModule::Init* coins_;

 public:
  // The sound of the weapon picker before a race, where the edition's cars carry weapons.
  Assets::modules::module_sounds::SoundInfoOption weaponSound_;
};

}  // namespace

struct GameScreensPart::State {
  MainControllerInitArgs args;
  MainControllerVOXs::Base::SelectedWorld selectedWorld;
  std::shared_ptr<AdsInitPartVOXs> ads;
  engine::Handle<engine::Camera> canvasCamera;
  std::shared_ptr<W::Reactive::RxRef<W::Data::ScreenPosition>> pointer =
      W::Reactive::RxRef<W::Data::ScreenPosition>::a(W::Data::ScreenPosition{});
  std::shared_ptr<FW::CarUnlocksController> carUnlocks;
  std::shared_ptr<com::quillbeam::WrenGame::Notifications::ILocalNotifications> notifications;
  std::shared_ptr<W::Reactive::RxRef<Option<ScreensPart::CarPtr>>> selectedCar =
      W::Reactive::RxRef<Option<ScreensPart::CarPtr>>::a({});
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
  std::shared_ptr<W::Reactive::RxRef<PurchasesInitPartVOXs::CarSelectPtr>> carSelectScreen =
      W::Reactive::RxRef<PurchasesInitPartVOXs::CarSelectPtr>::a(nullptr);
  // The lottery box button, its offer and the lottery (editions with coins and a lottery only).
  std::unique_ptr<LotteryPart> lottery;

  // Back from the unlock offer to the world choice, then on to the selected world's cars; only while the
  // offer is still the screen shown.
  void goToSelectedWorldCarSelect() const {
    if (!part) return;
    auto& sc = part->sc();
    const auto active = sc.active()->value();
    if (!active || active->screenType() != ScreensEnum::WorldUnlock) return;
    sc.back();
    sc.goToNextScreen(part->onWorldSelectClickChangeScreen());
  }
  PurchasesInitPartVOXs* purchasesPart() {
    if (!coins) return nullptr;
    if (!purchases) {
      PurchasesInitPartArgs p;
      p.analytics = args.analytics;
      auto dialogs = args.dialogFactory;
      p.dialogFactory = [dialogs]() -> S::Factories::DialogFactory& { return *dialogs->strict(); };
      p.selectedWorld = selectedWorld;
      p.goToSelectedWorldCarSelect = [this] { goToSelectedWorldCarSelect(); };
      p.carSelectScreen = carSelectScreen;
      purchases = std::make_unique<PurchasesInitPartVOXs>(std::move(p), Configuration::DefaultGameConfigs::voxs(),
                                                           coins->model());
      purchases->init();
    }
    return purchases.get();
  }

  Main& main() const {
    auto* m = args.main.get();
    if (!m) throw std::logic_error("GameScreensPart: the main scene's Main is gone");
    return *m;
  }
  engine::Scene& scene() const { return main().sceneObject().scene(); }
  engine::Transform* canvas() const { return args.canvasTransform.get(); }

  // A clone of the template under the main canvas; throws with the data report when it fails. The screen
  // is built over it while it is active, then left inactive.
  engine::SceneObject& clone(engine::Template* t, const std::string& what) const {
    if (!t) throw std::runtime_error("GameScreensPart: no template for " + what);
    engine::DataReport report;
    auto* o = t->instantiate(scene(), canvas(), report);
    if (!o) throw std::runtime_error("GameScreensPart: " + what + " did not build: " + report.text());
    return *o;
  }
  // The world-bound elements of a world's screen learn their world.
  static void initWorldBound(engine::SceneObject& o, const WorldPtr& world) {
    for (auto* element : o.getComponentsInChildren<S::IWorldBoundedScreenElement<WorldPtr>>(true))
      element->init(world);
  }
  engine::SceneObject& clone(const std::string& path) const { return clone(loadTemplate(path), path); }

  // The edition's template when it names one, else the game's own.
  static engine::Template* either(const engine::Handle<engine::Template>& edition, const std::string& path) {
    if (auto* t = edition.get()) return t;
    return loadTemplate(path);
  }
  const GameType::DataForGameType* edition() const { return args.commonArgs.gameData; }

  // The shop: where the edition has coins, a shop screen and dialog and a shop button on the start screen.
  const Currency::CurrencyModule* economy() const {
    const auto* vox = dynamic_cast<const GameType::DataForGameTypeVOX*>(edition());
    return vox ? vox->currencyModule().get() : nullptr;
  }
  bool hasShop() const {
    const auto* e = economy();
    return coins && e && e->_shopScreen.get() && e->_shopDialog.get();
  }
  Option<engine::Handle<engine::Template>> shopButton() const {
    if (!hasShop()) return {};
    const auto* vox = dynamic_cast<const GameType::DataForGameTypeVOX*>(edition());
    return vox ? vox->shopButtonOpt() : Option<engine::Handle<engine::Template>>();
  }
  // The start screen's shop button opens the shop on its coins page.
  void joinShopButton(S::StartScreen::Init& start) const {
    if (start.shopButtonOpt().isNone()) return;
    auto* button = start.shopButtonOpt().get().get();
    auto* click = button ? button->getComponentInChildren<W::Components::ui::UIClickForwarder>(true) : nullptr;
    if (!click) return;
    button->setName("ShopButton");
    auto events = args.eventStream;
    auto analytics = args.analytics;
    click->onClick()->subscribe(W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(*button),
                                [events, analytics](const ScreensPart::Unit&) {
                                  if (analytics) analytics->report(AE_MainMenu(AE_MainMenu::Button::Shop));
                                  events->push(S::Events::ScreenEventOpenBuyCoinsScreen::instance());
                                });
  }
  std::shared_ptr<ScreensPart::IShopScreen> buildShop() const {
    const auto* e = economy();
    if (!hasShop() || !e) throw std::logic_error("GameScreensPart: the edition has no shop");
    ShopScreenArgs s;
    s.screenTemplate = e->_shopScreen.get();
    s.dialogTemplate = e->_shopDialog.get();
    s.parent = canvas();
    s.coins = shopCoinsOf(coins->module());
    s.adsDisabled = args.adsDisabled ? args.adsDisabled
                                     : W::Reactive::RxVal<bool>::a(false);
    s.rewardedAds = ads ? ads->rewardedAds.get() : nullptr;
    s.analytics = args.analytics.get();
    s.screenEvents = args.eventStream;
    auto dialogs = args.dialogFactory;
    s.dialogFactory = [dialogs]() -> S::Factories::DialogFactory& { return *dialogs->strict(); };
    return buildShopScreen(s);
  }
};

GameScreensPart::GameScreensPart(const MainControllerInitArgs& args,
                                 MainControllerVOXs::Base::SelectedWorld selectedWorld,
                                 std::shared_ptr<AdsInitPartVOXs> ads)
    : state_(std::make_shared<State>()) {
  state_->args = args;
  state_->selectedWorld = std::move(selectedWorld);
  state_->ads = std::move(ads);
}

GameScreensPart::~GameScreensPart() {
  state_->part = nullptr;
  if (state_->lottery) state_->lottery->leave();
  state_->purchases.reset();
  part_.reset();
  if (state_->carUnlocks) state_->carUnlocks->Dispose();
}

engine::Handle<engine::Object>& GameScreensPart::defaultPlayUI() {
  static engine::Handle<engine::Object> hud;
  static const bool joined = engine::ResetRegistry::join([] { defaultPlayUI() = {}; });
  (void)joined;
  return hud;
}

std::optional<std::uint64_t>& GameScreensPart::winningsSeed() {
  static std::optional<std::uint64_t> seed;
  static const bool joined = engine::ResetRegistry::join([] { winningsSeed().reset(); });
  (void)joined;
  return seed;
}

MainControllerVOXs::ScreensPartBuilder GameScreensPart::builder() {
  return [](const MainControllerInitArgs& args, MainControllerVOXs::Base::SelectedWorld world,
            std::shared_ptr<AdsInitPartVOXs> ads) -> std::shared_ptr<IScreensInitPart> {
    return std::make_shared<GameScreensPart>(args, std::move(world), std::move(ads));
  };
}

std::shared_ptr<GameScreenController> GameScreensPart::sc() const {
  return part_ ? part_->scPtr() : nullptr;
}

std::shared_ptr<Screens::GameUsableScreen> GameScreensPart::startScreen() const { return state_->start; }

bool GameScreensPart::bonusLevelSelected() const { return part_ && part_->selectedLevel().isLeft(); }

void GameScreensPart::init(const ScreensInitPartInitArgs& initArgs) {
  auto st = state_;
  st->canvasCamera = initArgs.canvasCamera;
  auto& scene = st->scene();
  const auto& models = *st->args.commonArgs.modelsInitPart;
  auto analytics = st->args.analytics;
  // The coins: their counter over the menus, their gain animation over the canvas.
  if (auto* canvas = st->canvas()) {
    // The counters sit in the menus' button panel where the main scene has one.
    engine::Transform* over = st->args.additionalButtonsPanel.get();
    if (!over) over = st->main().canvasForeground.get();
    st->coins = CoinsPart::create(st->edition(), over ? *over : *canvas, *canvas);
    st->experience =
        ExperiencePart::create(st->edition(), over ? *over : *canvas, st->coins ? &st->coins->model() : nullptr);
  }


  // The week's free world opens before any screen shows the worlds.
  if (st->args.unlockedFeatures.weeklyWorldUnlock) WorldUnlocker::instance().unlockWorldIfNeeded(models.wModels);

  ScreensInitPartArgs a;
  a.wModels = models.wModels;
  a.gamePrefs = models.gamePrefs;
  a.selectedWorld = st->selectedWorld;
  a.selectedCar = st->selectedCar;
  a.eventStream = st->args.eventStream;
  a.analytics = analytics;
  auto adsPart = st->ads;
  a.ads = std::make_shared<ScreensPart::KelmarScreensPartAds>(
      [adsPart]() -> Option<std::shared_ptr<com::quillbeam::WrenGame::kelmar::IKelmarAPI>> {
        return adsPart ? adsPart->ads().value()
                       : Option<std::shared_ptr<com::quillbeam::WrenGame::kelmar::IKelmarAPI>>();
      },
      adsPart ? adsPart->rewardedAds : nullptr);
  auto dialogFactory = st->args.dialogFactory;
  Fn<S::Factories::DialogFactory&> factory = [dialogFactory]() -> S::Factories::DialogFactory& {
    return *dialogFactory->strict();
  };
  a.dialogs = std::make_shared<ScreensPart::DialogFactoryDialogs>(factory);
  // The rate-us conversation of the main scene, with the edition's mascot and the game's dialogs.
  if (auto* rateUs = st->main().rateUs.get()) {
    const auto* ed = st->edition();
    rateUs->init(ed ? ed->_mascot.get() : static_cast<const engine::Template*>(nullptr),
                 [dialogFactory]() -> S::Factories::DialogFactory* {
                   return dialogFactory ? dialogFactory->strict().get() : nullptr;
                 });
    a.rateUs = Option<std::shared_ptr<ScreensPart::IRateUs>>(
        std::make_shared<ScreensPart::RateUsBubble>(engine::Handle<S::RateUs::RateUs>(*rateUs)));
  }
  a.ignoreBackPresses = st->args.ignoreBackPresses;
  // The cover over level loads lies over everything, the counters too.
  if (auto* cover = st->args.loadingCoverBinding.get())
    a.loading = createLoadingCover(st->edition(), *cover);
  else if (auto* over = st->main().canvasForeground.get())
    a.loading = createLoadingCover(st->edition(), *over);
  if (!a.loading) a.loading = std::make_shared<NoLoadingCover>();
  a.carSkinModelFactory =
      std::make_shared<const Models::CarsSkinModel::Factory>(st->args.commonArgs.carSkinModelFactory);
  a.defaultCarDriveAudio = st->args.commonArgs.defaultCarDriveAudio;
  if (const auto* ed = st->edition()) {
    a.flags.showWorldsScreen = ed->showWorldsScreen();
    a.flags.useFirstTimeExperience = ed->useFirstTimeExperience();
    a.flags.openMapUponPressingNextInLevelFinishedScreen =
        ed->openMapUponPressingNextInLevelFinishedScreen().value;
    a.flags.unlockNextWorldAfterCompletingAllLevels =
        ed->unlockNextWorldUponFinishingLastLevelOfCurrentWorld().value;
  }
  a.weaponUpgradeData = editionWeapons(st->edition());
  // Links go through the parental gate: the players are young children.
  a.flags.showExternalLinks = false;
  a.quitGame = [] { QuitHelper::AN_Exit(); };
  a.openUrl = [](const std::string& url) {
    W::Logger::ILogExts::info(*W::Logger::Log::d(), fmt::format("Open link: {0}", url));
  };
  if (auto* rateUs = st->main().rateUs.get()) rateUs->openUrl = a.openUrl;

  // A world without its own HUD plays with the standard one; a HUD set for every world wins.
  a.worldData = [](const Models::WorldModel& world) {
    auto d = worldLevelDataOf(world);
    if (defaultPlayUI().alive()) d.playUI = defaultPlayUI();
    if (!d.playUI.alive())
      if (auto* hud = loadTemplate("UI/HUD/StandardHUD")) d.playUI = engine::Handle<engine::Object>(*hud);
    return d;
  };
  a.carPrefabOverride = [](const Models::CarsSkinModel& car) {
    return engine::Handle<engine::Template>(DemoCars::physics(car.binding->uniqueIdentifier()));
  };
  a.carTitle = [](const Models::CarsSkinModel& car) -> std::string {
    if (const auto* d = DemoCars::find(car.binding->uniqueIdentifier())) return d->title;
    return car.binding->uniqueIdentifier();
  };

  auto& b = a.screens;
  b.backing = st->main().screens;
  // The start screen: the game's own from its template; a plain one over the main scene's "StartScreen"
  // where the data has no start screen template.
  // The menus, the canvas and Main outlive every level scene; the level scenes bring their own camera.
  engine::SceneObject* plainStart = scene.findObject("/StartScreen", true);
  for (auto* root : scene.rootObjects())
    if (root->name() != "Main Camera") root->surviveSceneLoads();
  if (auto* startTemplate = loadTemplate("Screens/StartScreen"); startTemplate && !plainStart) {
    const auto* ed = st->edition();
    using TOpt = Option<engine::Handle<engine::Template>>;
    auto& o = st->clone(startTemplate, "the start screen");
    auto* backing = o.getComponent<S::StartScreen>();
    if (!backing) throw std::runtime_error("GameScreensPart: the start screen template has no StartScreen");
    const auto logo = ed && ed->_logoUiPrefab.get() ? ed->_logoUiPrefab : engine::Handle<engine::Template>(loadTemplate("Screens/StartLogo"));
    const auto settingsButton = engine::Handle<engine::Template>(
        State::either(ed ? ed->_settingsButton : engine::Handle<engine::Template>(), "Screens/StartSettingsButton"));
    TOpt about = ed ? ed->aboutButtonPrefabOpt() : TOpt();
    if (about.isNone())
      if (auto* t = loadTemplate("Screens/StartAboutButton")) about = TOpt(engine::Handle<engine::Template>(t));
    S::StartScreen::Init::PlayIcon icon = S::StartScreen::Init::PlayIcon::Left(engine::Handle<engine::Sprite>());
    // The edition's play button where it names one; the screen's own otherwise.
    if (ed && (ed->_playIconEither.isA() || ed->_playIconEither.b.alive())) icon = ed->_playIconEither.value();
    auto screen = std::make_shared<S::StartScreen::Init>(
        *backing, logo.alive() ? TOpt(logo) : TOpt(), icon, st->args.eventStream,
        Option<engine::Handle<engine::SceneObject>>(), nullptr, Option<S::StartScreen::LeaderboardsAchievements>(),
        analytics, settingsButton, about, st->shopButton(), /*enableCoinsView*/ st->coins != nullptr);
    st->joinShopButton(*screen);
    const auto* vox = dynamic_cast<const GameType::DataForGameTypeVOX*>(ed);
    if (vox && st->coins && st->ads) {
      vox->freeCoinsButton().voidFold([] {}, [&](const engine::Handle<engine::Template>& prefab) {
        FreeCoinsButtonArgs f;
        f.prefab = prefab.get();
        f.holder = screen->freeCoinsHolder();
        f.rewardedAds = st->ads->rewardedAds;
        f.adsDisabled = st->args.adsDisabled;
        f.coins = &st->coins->model();
        f.coinsToGive = Configuration::DefaultGameConfigs::voxs()->coins().coinsToGiveForWatchedRewardedAd.value;
        f.analytics = analytics;
        f.screenName = [weak = std::weak_ptr<S::StartScreen::Init>(screen)] {
          auto s = weak.lock();
          return s ? Assets::modules::screen_controller::IScreenExts::analyticsScreenName(*s)
                   : std::string("Start");
        };
        createFreeCoinsButton(f);
      });
    }
    o.setActive(false);
    const bool dialogs = ed && ed->gamePrefabs.dialogPrefab.alive() && st->main().canvasForeground.alive();
    // The publisher's items, when the edition has them, once the publisher API is ready.
    std::shared_ptr<PublisherItemsPart> publisherItems;
    if (vox && st->ads)
      vox->kelmarItems().voidFold([] {}, [&](const S::Bindings::KelmarItems& items) {
        publisherItems = std::make_shared<PublisherItemsPart>(items, o.transform(),
                                                              st->coins ? &st->coins->model() : nullptr);
        st->ads->ads().onComplete(
            [weak = std::weak_ptr<PublisherItemsPart>(publisherItems)](
                const std::shared_ptr<com::quillbeam::WrenGame::kelmar::IKelmarAPI>& api) {
              if (auto p = weak.lock()) p->apiReady(api);
            });
      });
    auto start = std::make_shared<Start>(screen, dialogs ? Act<>() : a.quitGame, publisherItems);
    st->start = start;
    b.start = [start] { return start; };
  } else {
    engine::SceneObject* o = plainStart ? plainStart : &scene.createObject("StartScreen");
    o->setActive(false);
    std::shared_ptr<W::Reactive::IRxObservable<ScreensPart::Unit>> clicks = W::Reactive::Subject<ScreensPart::Unit>::a();
    o->forEachInTree([&clicks](engine::SceneObject& x) {
      if (x.name() == "PlayButton")
        if (auto* f = x.getComponent<W::Components::ui::UIClickForwarder>()) clicks = f->onClick();
    });
    auto start = std::make_shared<ScreensPart::StartScreenStandIn>(engine::Handle<engine::SceneObject>(o), clicks,
                                                                  a.quitGame);
    st->start = start;
    b.start = [start] { return start; };
  }
  b.seasonWorldSelect = ScreensBinding::Builders::SeasonWorldSelect::Right([st]() {
    const auto* ed = st->edition();
    engine::Template* screenTemplate = nullptr;
    engine::Template* buttonTemplate = nullptr;
    if (ed) {
      if (ed->_seasonWorldSelectEither.isB()) screenTemplate = ed->_seasonWorldSelectEither.b.get();
      buttonTemplate = ed->gamePrefabs._worldSelectButtonPrefab.get();
    }
    if (!screenTemplate) screenTemplate = loadTemplate("Screens/WorldSelectScreen");
    if (!buttonTemplate) buttonTemplate = loadTemplate("Screens/WorldButton");
    auto& o = st->clone(screenTemplate, "the world select screen");
    auto& button = st->clone(buttonTemplate, "the world button");
    button.setActive(false);
    st->worldButtonTemplate = engine::Handle<engine::SceneObject>(&button);
    auto* backing = o.getComponent<S::WorldSelectScreen>();
    auto* worldButton = button.getComponent<WorldButton>();
    if (!backing || !worldButton) throw std::runtime_error("GameScreensPart: the world select template is wrong");
    auto screen = std::make_shared<S::WorldSelectScreen::Init>(*backing, st->args.commonArgs.modelsInitPart->wModels,
                                                                st->canvasCamera, st->pointer, *worldButton);
    for (const auto& wb : screen->worldButtons)
      if (auto* wbo = wb->backing.get()) wbo->sceneObject().setName("World " + wb->world->name());
    o.setActive(false);
    return std::make_shared<WorldSelect>(screen);
  });
  // Editions with seasons and episodes: one season select in place of the world and level selects.
  if (const auto* ed = st->edition(); ed && ed->_seasonWorldSelectEither.isA()) {
    b.seasonWorldSelect = ScreensBinding::Builders::SeasonWorldSelect::Left([st]() {
      S::Seasons::SeasonSelectPartArgs s;
      s.screenTemplate = st->edition()->_seasonWorldSelectEither.a.get();
      s.scene = &st->scene();
      s.parent = st->canvas();
      s.worlds = st->args.commonArgs.modelsInitPart->wModels;
      if (st->coins) s.coins = Option<Models::CurrencyModel*>(&st->coins->model());
      s.ads = st->ads ? st->ads->rewardedAds : nullptr;
      auto dialogs = st->args.dialogFactory;
      s.dialogFactory = [dialogs]() -> S::Factories::DialogFactory* { return dialogs ? dialogs->strict().get() : nullptr; };
      s.eventStream = st->args.eventStream;
      return S::Seasons::buildSeasonSelect(s);
    });
  }
  b.carSelect = [st, analytics](const WorldPtr& world) -> std::shared_ptr<ScreensPart::ICarSelectScreen> {
    // A world may bring its own (brand) car select screen.
    const auto* worldBinding = dynamic_cast<const WorldBinding*>(world->binding.get());
    auto* carSelectTemplate = worldBinding ? worldBinding->menuLooks()._carSelectScreenPrefab.get() : nullptr;
    auto& o = carSelectTemplate ? st->clone(carSelectTemplate, "the car select screen of " + world->name())
                                : st->clone("Screens/CarSelectScreen");
    auto* backing = o.getComponent<FW::CarSelectScreenBase>();
    if (!backing) throw std::runtime_error("GameScreensPart: the car select template has no CarSelectScreen");
    if (!st->carUnlocks) {
      if (!st->notifications)
        st->notifications = com::quillbeam::WrenGame::Notifications::LocalNotifications::createInstance();
      const auto worlds = st->args.commonArgs.modelsInitPart->wModels;
      st->carUnlocks = std::make_shared<FW::CarUnlocksController>(
          [worlds] {
            for (const auto& w : worlds)
              for (const auto& c : w->carsSkinModels)
                if (!c->isUnlocked->value()) return true;
            return false;
          },
          st->notifications, st->args.analytics);
    }
    auto unlocks = st->carUnlocks;
    FW::CarSelectScreenBase::CreateArgs c;
    c.world = world;
    c.ads = st->ads ? st->ads->rewardedAds : nullptr;
    c.analytics = analytics;
    c.carUnlocksControllerOpt = Option<FW::CarSelectScreenBase::LazyController>(
        std::make_shared<W::Functional::LazyValImpl<std::shared_ptr<FW::CarUnlocksController>>>(
            [unlocks] { return unlocks; }));
    c.looks = menuLooks();
    c.selectedCar = st->selectedCar;
    auto screen = backing->createScreen(c);
    State::initWorldBound(o, world);
    o.setActive(false);
    // Its locked cars are sold for coins through the unlock flows.
    st->carSelectScreen->setValue(screen);
    st->purchasesPart();
    return std::make_shared<CarSelect>(screen);
  };
  auto events = st->args.eventStream;
  b.levelSelect = [st, events](const WorldPtr& world) -> std::shared_ptr<ScreensPart::ILevelSelectScreen> {
    const auto* binding = dynamic_cast<const WorldBinding*>(world->binding.get());
    engine::Template* t = binding ? binding->menuLooks()._seasonLevelSelectEither.levelSelect.get() : nullptr;
    if (!t) t = loadTemplate("Screens/LevelSelectScreen");
    auto& o = st->clone(t, "the level select screen of " + world->name());
    auto* backing = o.getComponent<L::LevelSelectScreen>();
    if (!backing) throw std::runtime_error("GameScreensPart: the level select template has no LevelSelectScreen");
    auto screen = backing->createScreen(events, world, st->canvasCamera, st->pointer);
    State::initWorldBound(o, world);
    o.setActive(false);
    return std::make_shared<LevelSelect>(screen);
  };
  std::shared_ptr<const Assets::Code::Init::IGamePrefs> racePrefs = models.gamePrefs;
  b.levelFinished = [st, events, analytics, racePrefs](const WorldPtr& world) -> std::shared_ptr<ScreensPart::ILevelFinishedScreen> {
    FW::ResultScreenArgs a;
    a.eventStream = events;
    a.world = world;
    a.analytics = analytics;
    a.ads = st->ads ? st->ads->rewardedAds : nullptr;
    if (st->coins) {
      a.coinsModuleOpt = Option<FW::CurrencyView>(st->coins->resultView());
      if (const auto seed = winningsSeed())
        a.rng = Option<W::Data::Rng>(W::Data::Rng(W::Data::Rng::Seed(*seed)));
    }
    // The screen over a clone of a result template, by the kind the template holds; none when this edition
    // cannot show that kind (one that pays coins without coins, the brand result).
    auto build = [&](engine::SceneObject& o) -> std::shared_ptr<ScreensPart::ILevelFinishedScreen> {
      const ResultScreenKind kind = resultScreenKindOf(o);
      if (!editionShows(kind, st->coins != nullptr)) return nullptr;
      std::shared_ptr<ScreensPart::ILevelFinishedScreen> result;
      if (kind == ResultScreenKind::Race) {
        auto screen = std::dynamic_pointer_cast<FW::LevelFinishedScreenRC::Init>(
            o.getComponent<FW::LevelFinishedScreenRC>()->createScreen(a));
        if (!screen) throw std::runtime_error("GameScreensPart: the race result screen did not build");
        result = std::make_shared<LevelFinishedRace>(screen, st->experience, racePrefs);
      } else if (kind == ResultScreenKind::WithCoins) {
        auto screen = std::dynamic_pointer_cast<FW::LevelFinishedScreenWithCoins::Init>(
            o.getComponent<FW::LevelFinishedScreenWithCoins>()->createScreen(a));
        if (!screen) throw std::runtime_error("GameScreensPart: the result screen with coins did not build");
        result = std::make_shared<LevelFinishedWithCoins>(screen, st->experience);
      } else {
        result = std::make_shared<LevelFinished>(o.getComponent<FW::LevelFinishedScreenNormal>()->createScreen(a));
      }
      State::initWorldBound(o, world);
      o.setActive(false);
      return result;
    };
    const auto* binding = dynamic_cast<const WorldBinding*>(world->binding.get());
    if (auto* own = binding ? binding->finishScreenPrefab() : nullptr) {
      auto& o = st->clone(own, "the result screen of " + world->name());
      if (auto screen = build(o)) return screen;
      o.destroyImmediate();
      engine::Log::error("GameScreensPart: the result screen of " + world->name() +
                         " is not one this edition shows; the edition's own is used");
    }
    // Without its own: a world whose HUD counts the race place shows that place; coins editions pay coins.
    const char* path =
        defaultResultScreenPath(st->coins != nullptr, binding && binding->maybeFinishPlace().isSome());
    auto screen = build(st->clone(path));
    if (!screen) throw std::runtime_error(std::string("GameScreensPart: the result template has no result screen: ") + path);
    return screen;
  };
  b.worldUnlock = [st, analytics]() -> std::shared_ptr<ScreensPart::IWorldUnlockScreen> {
    auto& o = st->clone("Screens/WorldUnlockScreen");
    auto* backing = o.getComponent<S::Unlock::WorldUnlockScreen>();
    if (!backing) throw std::runtime_error("GameScreensPart: the world unlock template has no WorldUnlockScreen");
    auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(o);
    // Told before the screen hears the click: a video may end within it. The world on offer at the click is
    // the one a watched video opens, whatever is selected by the time the video ends.
    auto offered = std::make_shared<std::weak_ptr<Models::WorldModel>>();
    if (auto* watch = backing->_watchAd.get())
      watch->onClick()->subscribe(tracker, [st, analytics, offered](const ScreensPart::Unit&) {
        auto world = st->selectedWorld->value();
        *offered = world;
        if (world && analytics) analytics->report(AE_UIButtonClick("Watch Ad", Option<std::string>(world->name())));
      });
    auto screen = std::make_shared<S::Unlock::WorldUnlockScreen::Init>(
        *backing, st->ads ? st->ads->rewardedAds : nullptr, analytics, st->selectedWorld,
        /*testingShortcuts*/ false, [](const Models::WorldModel& w) {
          const auto* binding = dynamic_cast<const WorldBinding*>(w.binding.get());
          return binding ? binding->worldName() : w.name();
        });
    if (auto* back = backing->_back.get()) {
      auto events = st->args.eventStream;
      back->onClick()->subscribe(tracker, [events](const ScreensPart::Unit&) {
        events->push(S::Events::ScreenEventBackClicked::default_());
      });
    }
    // Where the edition has coins, the coin button with the world's price and the video both go through the
    // unlock flows.
    if (auto* purchases = st->purchasesPart()) {
      PurchasesInitPartVOXs::WorldUnlockScreen flows;
      flows.watchedIncentivized = screen->watchedIncentivized();
      const auto buy = screen->buyWithCoins();
      if (auto* b = buy.get()) flows.buyWithCoins = b->onClick();
      flows.setBuyWithCoinsActive = [buy](bool active) {
        if (auto* b = buy.get()) b->sceneObject().setActive(active);
      };
      const auto price = screen->coinPrice();
      flows.setCoinPrice = [price](const std::string& text) {
        if (auto* t = price.get()) t->setText(text);
      };
      flows.tracker = &tracker;
      purchases->bindWorldUnlockScreen(flows);
      o.setActive(false);
      return std::make_shared<WorldUnlock>(screen);
    }
    // A watched video opens the offered world for a while and, while the offer is still shown, the game goes
    // on to its cars.
    const auto seconds = Configuration::DefaultGameConfigs::voxs()->generalKids().worldUnlockDuration;
    screen->watchedIncentivized()->subscribe(tracker, [st, seconds, analytics, offered](const ScreensPart::Unit&) {
      auto world = offered->lock();
      if (!world) world = st->selectedWorld->value();
      if (!world || !st->part) return;
      if (analytics) {
        analytics->report(AE_RVWatchedForWorld(world->name()));
        analytics->report(AE_WorldUnlock(world->name(), AE_WorldUnlock::Type::WatchAds, true));
      }
      world->unlockTimed(static_cast<double>(seconds));
      auto& sc = st->part->sc();
      const auto active = sc.active()->value();
      if (!active || active->screenType() != ScreensEnum::WorldUnlock || st->selectedWorld->value() != world) return;
      sc.back();
      sc.goToNextScreen(st->part->onWorldSelectClickChangeScreen());
    });
    o.setActive(false);
    return std::make_shared<WorldUnlock>(screen);
  };
  b.play = [st]() -> std::shared_ptr<ScreensPart::IPlayScreen> {
    // The template carries the run's editor settings: the HUD and revive-offer parents (the offer lies over
    // the HUD), the coin sound of worlds without one and the editor's distance read-out.
    auto& o = st->clone("Screens/PlayScreen");
    auto* backing = o.getComponent<S::PlayScreen>();
    if (!backing || !backing->playUIParent || !backing->reviveParent)
      throw std::runtime_error(
          "GameScreensPart: the play screen template needs a PlayScreen with its HUD and revive parents");
    auto& screen = *backing;
    auto popup = createRevivePopup(st->edition(), screen, st->ads ? st->ads->rewardedAds : nullptr);
    o.setActive(false);
    // None where the edition cannot make dialogs (the HUD then reports it).
    auto lazy = st->args.dialogFactory;
    auto screenPart = std::make_shared<PlayScreenPart>(
        o, st->canvasCamera,
        [lazy]() -> S::Factories::DialogFactory* {
          try {
            return lazy ? lazy->strict().get() : nullptr;
          } catch (const std::exception&) {
            return nullptr;
          }
        },
        popup,
        st->coins ? Option<Currency::LevelCoinsData>(st->coins->levelCoinsData()) : Option<Currency::LevelCoinsData>(),
        st->coins ? &st->coins->module() : nullptr,
        st->coins ? st->coins->levelPremiumData() : Option<Currency::LevelPremiumCurrencyData>(),
        st->coins ? st->coins->premiumModule() : nullptr);
    screenPart->weaponSound_ = weaponSelectSound(st->edition());
    return screenPart;
  };
  b.parentalGate = [st, analytics, factory, events]() -> std::shared_ptr<ScreensPart::IParentalGate> {
    auto& o = st->clone("Screens/ParentalGateScreen");
    auto* backing = o.getComponent<S::ParentalGateScreen>();
    if (!backing) throw std::runtime_error("GameScreensPart: the parental gate template has no ParentalGateScreen");
    auto gate = std::make_shared<S::ParentalGateScreen::Init>(*backing, *analytics, factory, events, [] {
      auto* e = engine::Engine::current();
      return e ? static_cast<double>(e->time().unscaledTime()) : 0.0;
    });
    o.setActive(false);
    return std::make_shared<ScreensPart::ParentalGate>(gate);
  };
  b.settings = [st, analytics, events]() -> Screen {
    const auto* ed = st->edition();
    auto& o = st->clone(State::either(ed ? ed->_settingsSreen : engine::Handle<engine::Template>(),
                                      "Screens/SettingsScreen"),
                        "the settings screen");
    auto* backing = o.getComponent<S::SettingsScreen>();
    if (!backing) throw std::runtime_error("GameScreensPart: the settings template has no SettingsScreen");
    auto screen = std::make_shared<S::SettingsScreen::Init>(*backing, *analytics, events);
    o.setActive(false);
    return screen;
  };
  b.about = [st, events]() -> Screen {
    const auto* ed = st->edition();
    auto& o = st->clone(State::either(ed ? ed->_aboutScreen : engine::Handle<engine::Template>(),
                                      "Screens/AboutScreen"),
                        "the about screen");
    // Always the brand variant: its privacy-policy button is what takes a parent through the gate.
    auto* backing = o.getComponent<S::AboutScreenBramble>();
    if (!backing) throw std::runtime_error("GameScreensPart: the about template has no AboutScreenBramble");
    std::shared_ptr<engine::Sprite> promo;
    if (ed)
      if (auto* s = ed->promoImage().getOrElse(engine::Handle<engine::Sprite>()).get()) {
        promo = s->weak_from_this().lock();
        if (!promo) promo = std::shared_ptr<engine::Sprite>(s, [](engine::Sprite*) {});  // assets stay loaded
      }
    auto screen = std::make_shared<S::AboutScreenBramble::Init>(*backing, events, std::move(promo));
    o.setActive(false);
    return screen;
  };
  b.finishedAllLevels = [st]() -> Screen {
    const auto* ed = st->edition();
    engine::Template* t = nullptr;
    if (ed)
      if (const auto* more = ed->tryMoreGamesWrenModule.get()) t = more->finishedAllLevelsScreen.get();
    if (!t) t = loadTemplate("Screens/FinishedAllLevelsScreen");
    auto& o = st->clone(t, "the finished-all-levels screen");
    o.setActive(false);
    return std::make_shared<ScreensPart::Plain<>>(ScreensEnum::FinishedAllLevels,
                                                  engine::Handle<engine::SceneObject>(&o));
  };

  // The edition's economy screens are not joined: their builders stay empty.
  ScreensInitPartVOX::ScreensInitPartArgsVOX vox;
  // Cars with weapons: the weapon screen after the car select, paid with gems.
  if (a.weaponUpgradeData.isSome())
    if (auto* w = dynamic_cast<const EditionWeapons*>(a.weaponUpgradeData.get().get())) {
      if (st->edition()->maybeLevelUpModule().isNone()) unlockWeaponsWithoutLevelUp(*w->data);
      WeaponUpgradePartArgs wa;
      wa.weapons = w->data;
      wa.clone = [st](engine::Template* t) -> engine::SceneObject& { return st->clone(t, "the weapon screen"); };
      wa.gems = st->coins && st->coins->premiumModule() ? &st->coins->premiumModule()->model : nullptr;
      auto dialogs = a.dialogs;
      wa.showInfo = [dialogs](const std::string& text) { dialogs->shortInfo(text, "Close"); };
      wa.screenEvents = st->args.eventStream;
      wa.ads = st->ads ? st->ads->rewardedAds.get() : nullptr;
      wa.looks = menuLooks();
      vox.weaponUpgradeScreen = weaponUpgradeScreenBuilder(std::move(wa));
      // The weapon screen shows the gems it is paid with.
      if (auto* gems = st->coins ? st->coins->premiumModule() : nullptr)
        vox.showPremiumCounter = Option<Act<bool>>([gems](bool show) {
          if (auto view = gems->view->strict()) view->setActive(show);
        });
    }
  vox.baseArgs = std::move(a);
  if (st->hasShop()) vox.shopScreen = [st] { return st->buildShop(); };
  if (auto coins = st->coins) {
    // The daily rewards: shown on the way from the start screen from the second session on.
    vox.freeBoxes = std::make_shared<Models::GameFreeBoxesModel>();
    LotteryPart::Args l;
    l.canvas = st->canvas();
    // The lottery box button sits with the counters in the menus' button panel.
    l.buttonParent = st->args.additionalButtonsPanel.get();
    if (!l.buttonParent) l.buttonParent = st->main().canvasForeground.get();
    l.economy = st->economy();
    l.coins = coins->modelPtr();
    l.showCoins = [coins](bool show) { coins->showCounter(show); };
    l.freeBoxes = vox.freeBoxes;
    l.eventStream = st->args.eventStream;
    l.selectedWorld = st->selectedWorld;
    l.looks = menuLooks();
    l.analytics = analytics;
    const auto* vx = dynamic_cast<const GameType::DataForGameTypeVOX*>(st->edition());
    l.dailyCarReward = vx && vx->dailyCarRewardEnabled().value;
    st->lottery = LotteryPart::create(std::move(l));
    if (auto* lottery = st->lottery.get()) {
      vox.lotteryScreen = lottery->lotteryBuilder();
      vox.buyBoxScreen = lottery->buyBoxBuilder();
    }
    vox.dailyRewardsModel = std::make_shared<Models::DailyRewardsModel>(analytics);
    auto freeBoxes = vox.freeBoxes;
    auto daily = vox.dailyRewardsModel;
    vox.dailyRewards = [st, coins, freeBoxes, daily, analytics]() -> std::shared_ptr<ScreensPart::IDailyRewardsScreen> {
      auto& o = st->clone("Screens/DailyRewards");
      auto* backing = o.getComponent<Daily::DailyRewards>();
      if (!backing) throw std::runtime_error("GameScreensPart: the daily rewards template has no DailyRewards");
      Daily::DailyRewards::Init::Args d;
      d.dailyRewards = daily;
      d.freeBoxes = freeBoxes;
      d.coins = coins->modelPtr();
      // The coins fly to the menu's counter in the bottom right corner.
      auto scene = &st->scene();
      d.coinsTarget = [scene] {
        if (auto* corner = scene->findObject("Coins Counter Corner", true)) return corner->transform().position();
        return engine::Vector3{};
      };
      d.buyBoxButtonActive = W::Reactive::RxRef<bool>::a(false);
      d.boxTarget = d.coinsTarget;
      d.eventStream = st->args.eventStream;
      auto* canvas = st->canvas();
      const auto* economy = st->economy();
      const auto sprite = economy ? economy->coinsModule()._currencySprite : engine::Handle<engine::Sprite>();
      d.coinPool = Screens::Coins::CoinTransferAnimation::Pool::a(
          Screens::Coins::CoinTransferAnimation::Pool::Init::withReparenting(
              "Daily Coins", [canvas, sprite]() -> engine::Handle<engine::SceneObject> {
                auto& c = canvas->sceneObject().createChild("Coin");
                c.addComponent<engine::RectTransform>().setSizeDelta({60, 60});
                auto& image = c.addComponent<engine::Image>();
                // Assets stay loaded for the run.
                if (auto* s = sprite.get()) {
                  auto shared = s->weak_from_this().lock();
                  image.setSprite(shared ? shared : std::shared_ptr<engine::Sprite>(s, [](engine::Sprite*) {}));
                } else {
                  image.setColor({1, 0.8f, 0.1f, 1});
                }
                return engine::Handle<engine::SceneObject>(c);
              }));
      d.ads = st->ads ? st->ads->rewardedAds : nullptr;
      d.freeCoinsPopupPrefab = engine::Handle<engine::Template>(loadTemplate("Screens/FreeCoinsPopup"));
      d.worlds = st->args.commonArgs.modelsInitPart->wModels;
      d.analytics = analytics;
      auto screen = std::make_shared<Daily::DailyRewards::Init>(*backing, d);
      o.setActive(false);
      return std::make_shared<ScreensPart::DailyRewardsSeam>(screen);
    };
  }
  if (auto coins = st->coins) {
    // Between car select and level select: the car's parts and colours, paid with coins.
    vox.customizationScreen = Option<Fn<std::shared_ptr<ScreensPart::ICarCustomizationScreen>>>(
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
    vox.updateCar = [](const ScreensPart::CarPtr& car, const ScreensPart::CustomizationResult& r) {
      CarCustomization::updateCar(car, r);
    };
  }
  if (auto experience = st->experience) {
    vox.levelUpModule = Option<std::shared_ptr<ScreensPart::ILevelUpModule>>(experience);
    vox.showExpBar = Option<Act<bool>>([experience](bool show) { experience->show(show); });
  }
  if (auto coins = st->coins) {
    vox.coins = coins->modelPtr();
    vox.showCoinsCounter = [coins](bool show) { coins->showCounter(show); };
    if (coins->premiumModule())
      vox.showPremiumCounter = Option<Act<bool>>([coins](bool show) { coins->showPremiumCounter(show); });
  }
  auto* voxPart = new ScreensInitPartVOX(std::move(vox));
  part_.reset(voxPart);
  st->part = part_.get();
  part_->init({initArgs.cmcInScreens, initArgs.cameraBackgroundScale, {},
               Option<std::shared_ptr<W::Concurrent::Promise<Fn<com::quillbeam::WrenGame::Analytics::CurrentScreenInfo>>>>(
                   initArgs.screenDataP)});
  if (auto* lottery = st->lottery.get()) lottery->join(*voxPart);
}

}  // namespace Assets::Code::Init
