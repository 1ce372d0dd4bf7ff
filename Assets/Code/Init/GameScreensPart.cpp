#include "Assets/Code/Init/GameScreensPart.hpp"

#include <fmt/format.h>

#include "Assets/Code/Init/CarCustomizationPart.hpp"
#include "Assets/Code/Init/Loader.hpp"
#include "Assets/Code/Init/LoadingCoverPart.hpp"
#include "Assets/Code/Init/PlayGames.hpp"
#include "Assets/Code/Init/QuitHelper.hpp"
#include "Assets/Code/Init/Reminders.hpp"
#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Code/Init/ScreensInitPartVOX.hpp"
#include "Assets/Code/Init/ScreensPartAdapters.hpp"
#include "Assets/Code/Worlds/WorldUnlocker.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;
namespace S = Assets::Code::Screens;
using ScreensPart::Option;

namespace {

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

// The coins' counter over the menus and their gain animation over the canvas, and the experience bar; the
// counters sit in the menus' button panel where the main scene has one.
void makeCounters(ScreenBuildContext& st) {
  auto* canvas = st.canvas();
  if (!canvas) return;
  engine::Transform* over = st.args.additionalButtonsPanel.get();
  if (!over) over = st.main().canvasForeground.get();
  st.coins = CoinsPart::create(st.edition(), over ? *over : *canvas, *canvas);
  RewardingLevelUpArgs rewarding;
  rewarding.gems = st.coins ? st.coins->premiumModule() : nullptr;
  rewarding.selectedCar = st.selectedCar;
  rewarding.looks = menuLooks();
  st.experience = ExperiencePart::create(st.edition(), over ? *over : *canvas,
                                         st.coins ? &st.coins->model() : nullptr, std::move(rewarding));
}

// The ads, the dialogs, the rate-us conversation and the loading cover as the screens part reaches them.
void joinServices(ScreenBuildContext& st, ScreensInitPartArgs& a) {
  auto adsPart = st.ads;
  a.ads = std::make_shared<ScreensPart::KelmarScreensPartAds>(
      [adsPart]() -> Option<std::shared_ptr<com::quillbeam::WrenGame::kelmar::IKelmarAPI>> {
        return adsPart ? adsPart->ads().value()
                       : Option<std::shared_ptr<com::quillbeam::WrenGame::kelmar::IKelmarAPI>>();
      },
      adsPart ? adsPart->rewardedAds : nullptr);
  auto dialogFactory = st.args.dialogFactory;
  a.dialogs = std::make_shared<ScreensPart::DialogFactoryDialogs>(
      [dialogFactory]() -> S::Factories::DialogFactory& { return *dialogFactory->strict(); });
  // The rate-us conversation of the main scene, with the edition's mascot and the game's dialogs.
  if (auto* rateUs = st.main().rateUs.get()) {
    const auto* ed = st.edition();
    rateUs->init(ed ? ed->_mascot.get() : static_cast<const engine::Template*>(nullptr),
                 [dialogFactory]() -> S::Factories::DialogFactory* {
                   return dialogFactory ? dialogFactory->strict().get() : nullptr;
                 });
    a.rateUs = Option<std::shared_ptr<ScreensPart::IRateUs>>(
        std::make_shared<ScreensPart::RateUsBubble>(engine::Handle<S::RateUs::RateUs>(*rateUs)));
  }
  a.ignoreBackPresses = st.args.ignoreBackPresses;
  // The cover over level loads lies over everything, the counters too.
  if (auto* cover = st.args.loadingCoverBinding.get())
    a.loading = createLoadingCover(st.edition(), *cover);
  else if (auto* over = st.main().canvasForeground.get())
    a.loading = createLoadingCover(st.edition(), *over);
  if (!a.loading) a.loading = std::make_shared<NoLoadingCover>();
}

// The edition's flags of the menu flow, and what a level load reads of worlds and cars.
void readEdition(ScreenBuildContext& st, ScreensInitPartArgs& a) {
  a.carSkinModelFactory =
      std::make_shared<const Models::CarsSkinModel::Factory>(st.args.commonArgs.carSkinModelFactory);
  a.defaultCarDriveAudio = st.args.commonArgs.defaultCarDriveAudio;
  if (const auto* ed = st.edition()) {
    a.flags.showWorldsScreen = ed->showWorldsScreen();
    a.flags.useFirstTimeExperience = ed->useFirstTimeExperience();
    a.flags.openMapUponPressingNextInLevelFinishedScreen =
        ed->openMapUponPressingNextInLevelFinishedScreen().value;
    a.flags.unlockNextWorldAfterCompletingAllLevels =
        ed->unlockNextWorldUponFinishingLastLevelOfCurrentWorld().value;
  }
  // The weapons the models part made at start-up; the edition's own when it made none (a part built alone).
  if (const auto& made = st.args.commonArgs.modelsInitPart->weaponData)
    a.weaponUpgradeData = ScreensPart::Option<std::shared_ptr<ScreensPart::IWeaponUpgradeData>>(
        std::make_shared<EditionWeapons>(made));
  else
    a.weaponUpgradeData = editionWeapons(st.edition());
  // The game has its more-games ending; its links still open only through the parental gate.
  a.flags.showExternalLinks = true;
  a.quitGame = [] { QuitHelper::AN_Exit(); };
  a.openUrl = [](const std::string& url) {
    W::Logger::ILogExts::info(*W::Logger::Log::d(), fmt::format("Open link: {0}", url));
  };
  if (auto* rateUs = st.main().rateUs.get()) rateUs->openUrl = a.openUrl;
  // A world without its own HUD plays with the standard one; a HUD set for every world wins.
  a.worldData = [](const Models::WorldModel& world) {
    auto d = worldLevelDataOf(world);
    if (GameScreensPart::defaultPlayUI().alive()) d.playUI = GameScreensPart::defaultPlayUI();
    if (!d.playUI.alive())
      if (auto* hud = loadTemplate("UI/HUD/StandardHUD")) d.playUI = engine::Handle<engine::Object>(*hud);
    return d;
  };
  a.carPrefabOverride = [](const Models::CarsSkinModel& car) {
    return engine::Handle<engine::Template>(car.binding ? CarCustomization::physics(*car.binding) : nullptr);
  };
  // The parts the car wears, for the race events.
  a.currentCarParts = [](const Models::CarsSkinModel& car) {
    std::vector<std::string> guids;
    const auto* d = car.binding ? CarCustomization::definitionOf(*car.binding) : nullptr;
    const auto parts = d ? CarCustomization::currentParts(*d) : Option<CarCustomization::Parts>();
    if (parts.isNone()) return guids;
    const auto& p = parts.unsafeGetValue();
    if (p.body.binding) guids.push_back(p.body.binding->guid().text());
    for (const auto& w : {p.rightWheels, p.leftWheels})
      if (w.isSome() && w.get().binding) guids.push_back(w.get().binding->guid().text());
    for (const auto& x : p.accessories)
      if (x.binding) guids.push_back(x.binding->guid().text());
    return guids;
  };
  a.carTitle = [](const Models::CarsSkinModel& car) -> std::string {
    return car.binding ? CarCustomization::title(*car.binding) : std::string();
  };
}

// The menu's counters and the experience bar, shown or hidden per screen.
void joinCounters(const ScreenBuildContext& st, ScreensInitPartVOX::ScreensInitPartArgsVOX& vox) {
  if (auto experience = st.experience) {
    vox.levelUpModule = Option<std::shared_ptr<ScreensPart::ILevelUpModule>>(experience);
    vox.showExpBar = Option<Act<bool>>([experience](bool show) { experience->show(show); });
  }
  if (auto coins = st.coins) {
    vox.coins = coins->modelPtr();
    vox.showCoinsCounter = [coins](bool show) { coins->showCounter(show); };
    if (coins->premiumModule())
      vox.showPremiumCounter = Option<Act<bool>>([coins](bool show) { coins->showPremiumCounter(show); });
  }
}

}  // namespace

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

std::shared_ptr<Screens::GameUsableScreen> GameScreensPart::startScreen() const {
  return state_->start;
}

bool GameScreensPart::bonusLevelSelected() const {
  return part_ && part_->selectedLevel().isLeft();
}

void GameScreensPart::init(const ScreensInitPartInitArgs& initArgs) {
  auto st = state_;
  st->canvasCamera = initArgs.canvasCamera;
  // The menus' pointer is the gamepad cursor: the level select's border zones follow it.
  if (auto cursor = Loader::gamepadCursorPosition(); cursor && st->args.commonArgs.tracker) {
    std::weak_ptr<com::quillbeam::WrenLib::Reactive::RxRef<com::quillbeam::WrenLib::Data::ScreenPosition>>
        pointer = st->pointer;
    cursor->subscribe(*st->args.commonArgs.tracker,
                      [pointer](const com::quillbeam::WrenLib::Data::ScreenPosition& at) {
                        if (auto p = pointer.lock()) p->setValue(at);
                      });
  }
  const auto& models = *st->args.commonArgs.modelsInitPart;
  makeCounters(*st);
  // The run's one notification service, for the reminders and the car select's.
  if (!st->notifications) st->notifications = st->args.notifications;
  // The week's free world opens before any screen shows the worlds.
  if (st->args.unlockedFeatures.weeklyWorldUnlock)
    WorldUnlocker::instance().unlockWorldIfNeeded(models.wModels);

  ScreensInitPartArgs a;
  a.wModels = models.wModels;
  a.gamePrefs = models.gamePrefs;
  a.selectedWorld = st->selectedWorld;
  a.selectedCar = st->selectedCar;
  a.eventStream = st->args.eventStream;
  a.analytics = st->args.analytics;
  joinServices(*st, a);
  readEdition(*st, a);
  a.screens.backing = st->main().screens;

  ScreensInitPartVOX::ScreensInitPartArgsVOX vox;
  ScreenBuilderSlots slots{a, vox};
  for (const auto& entry : screenBuilders()) entry.install(st, slots);
  joinCounters(*st, vox);
  // The coin leaderboards and the player level's achievements, for the whole run.
  if (st->args.gps && st->args.commonArgs.tracker && st->args.leaderboardsAchievementsOpt.isSome()) {
    const auto& gps = st->args.leaderboardsAchievementsOpt.get();
    if (st->coins)
      PlayGames::submitCoinScores(st->args.gps, gps.leaderboards(), st->coins->modelPtr(),
                                  *st->args.commonArgs.tracker);
    if (st->experience)
      PlayGames::submitLevelAchievements(st->args.gps, gps.achievements(),
                                         st->experience->module().playerLevelView,
                                         *st->args.commonArgs.tracker);
  }
  // The reminders that bring the player back, for the whole run.
  if (st->notifications && st->args.commonArgs.tracker) {
    Reminders::keep({st->notifications, st->args.analytics, st->args.unlockedFeatures.weeklyWorldUnlock,
                     models.wModels, vox.dailyRewardsModel,
                     vox.dailyRewardsModel ? Reminders::dailyRewardTexts() : Daily::NotificationTextsLists{}},
                    *st->args.commonArgs.tracker);
  }
  vox.baseArgs = std::move(a);

  auto* voxPart = new ScreensInitPartVOX(std::move(vox));
  part_.reset(voxPart);
  st->part = part_.get();
  part_->init({initArgs.cmcInScreens,
               initArgs.cameraBackgroundScale,
               {},
               Option<std::shared_ptr<
                   W::Concurrent::Promise<Fn<com::quillbeam::WrenGame::Analytics::CurrentScreenInfo>>>>(
                   initArgs.screenDataP)});
  if (auto* lottery = st->lottery.get()) lottery->join(*voxPart);
}

}  // namespace Assets::Code::Init
