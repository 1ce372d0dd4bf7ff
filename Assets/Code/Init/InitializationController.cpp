/*
 * Runs the game's start as one coroutine: it sets up the game services, the ads and the models,
 * gathers the shared arguments and hands over to the main controller. It works from Main and its
 * edition data, which are checked first; the helpers turn these into world definitions,
 * customisation data and argument structs. The order matters: the ads mode is derived from
 * adsDisabled, the models wait for the ads start to complete, and the argument structs copy what
 * was made before them. Missing required data throws, while car parts that fail to load are only
 * logged.
 */
#include "Assets/Code/Init/InitializationController.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <typeinfo>

#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Code/Init/CarCustomizationPart.hpp"
#include "Assets/Code/Init/MainControllerVOXs.hpp"
#include "Assets/Code/Init/ModelsInitPart.hpp"
#include "Assets/Code/LevelEffects/TestingShortcuts.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/WrenAdsInitializer.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/KelmarApi.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Generated/GeneratedBuildInfo.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/FrameTimingScope.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Logger/LogHelpers.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/Template.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;
namespace WG = com::quillbeam::WrenGame;
namespace AN = com::quillbeam::WrenGame::AdNetworks;
using W::Components::FrameTimingScope;

namespace {

// Keeps something alive until its tracker is disposed.
class Held final : public ::IDisposable {
 public:
  // The name inside std::move is the parameter, which hides the member here. A shared_ptr<void>
  // can take over an owner of any type and still destroys the object with its original deleter.
  explicit Held(std::shared_ptr<void> held) : held(std::move(held)) {}
  // Drops this one reference, so the object dies here only if nobody else still owns it. A second
  // call finds an empty pointer and does nothing.
  void Dispose() override { held.reset(); }

 private:
  std::shared_ptr<void> held;
};

// The edition's worlds, each a copy of its template kept (inactive) under the Main object for the run.
std::vector<ModelsInitPart::WorldDefinition> worldDefinitions(const GameType::DataForGameType& gameData,
                                                              Main& main) {
  auto& holder = main.sceneObject().scene().createObject("Worlds");
  // Switched off before the loop, so the copies are made under a parent that is already inactive.
  holder.setActive(false);
  holder.transform().setParent(&main.transform(), false);
  // Gets one entry per listed world, in the edition's order: a list of three gives three copies, a
  // world listed twice is copied twice, and an empty list gives an empty vector.
  std::vector<ModelsInitPart::WorldDefinition> worlds;
  for (const auto& ref : gameData.worlds) {
    const auto* t = ref.get();
    // An unset reference stops the start instead of being skipped, so the result cannot silently
    // hold fewer worlds than the edition lists.
    if (t == nullptr) throw std::invalid_argument("The edition lists a world that is not set");
    auto* copy = t->instantiate(holder.transform());
    // A failed instantiate and a template without the component both end as a null binding, so the
    // one check below covers both.
    auto* binding = copy == nullptr ? nullptr : copy->getComponent<WorldBinding>();
    if (binding == nullptr)
      throw std::invalid_argument(fmt::format("The world template {0} has no WorldBinding", t->name()));
    // The copy lives with the Main object, as long as the models do.
    worlds.emplace_back(std::shared_ptr<void>(), static_cast<const Models::IWorldDefinition*>(binding));
  }
  return worlds;
}

// The features the edition opens up front (the next world after a world's last level, weekly unlocks).
UnlockedFeatures unlockedFeaturesOf(const GameType::DataForGameType& gameData,
                                    W::Components::ITiming& timing) {
  FrameTimingScope scope("misc", timing);
  UnlockedFeatures unlockedFeatures;
  unlockedFeatures.unlockNextWorldAfterCompletingAllLevels =
      gameData.unlockNextWorldUponFinishingLastLevelOfCurrentWorld().value;
  // Nothing in this function sets unlockedAllWorldsAndCars, so this copies the value the struct
  // starts with. init passes that same flag to the car skin factory, which keeps the two in step.
  unlockedFeatures.unlockedAllWorlds = unlockedFeatures.unlockedAllWorldsAndCars;
  unlockedFeatures.weeklyWorldUnlock = gameData.weeklyWorldUnlockEnabled();
  return unlockedFeatures;
}

// Customisation needs both the edition's part definitions and the game's settings; none without either,
// or when the parts do not load (the cars then keep their own parts).
W::Functional::Option<ModelsInitPart::CustomizationInitData> customizationInitData(
    const GameType::DataForGameType& gameData, W::Components::ITiming& timing) {
  // Customisation follows the game's settings; the parts offered to every car are the ones the edition's
  // customisation data names (none without it, and the cars keep their own parts).
  FrameTimingScope scope("customization", timing);
  const auto data = gameData.customizationData();
  const auto cfg = Configuration::DefaultGameConfigs::voxs()->carCustomization();
  // Only missing settings give an empty result. Settings without part definitions still give a
  // present one with no shared parts, so a present result does not prove that there are parts.
  if (!cfg.isSome()) return {};
  auto* prefabs = data.isSome() ? data.unsafeGetValue()._customizationPrefabs.get() : nullptr;
  // The settings go in at once and the parts start empty, so there is a complete value to return
  // whichever way the loading below goes.
  ModelsInitPart::CustomizationInitData init{cfg.unsafeGetValue(), {}};
  if (prefabs) {
    try {
      // The assignment happens only after createSharedModels has returned, so an exception leaves
      // the parts empty rather than half filled.
      init.sharedCarPartModels =
          Cars::CarPartModels::createSharedModels(prefabs->carParts(), init.cfg.partUnlocksForAllCarsCfg);
    } catch (const std::exception& e) {
      // The start goes on after this message, with the settings and no shared parts.
      W::Logger::ILogExts::error(*W::Logger::Log::d(), e.what());
    }
  }
  return W::Functional::Option<ModelsInitPart::CustomizationInitData>(std::move(init));
}

// The debug console's page of the ads state; it holds the values weakly, so it never keeps them alive.
void registerConsolePage(const std::shared_ptr<W::Reactive::IRxVal<bool>>& adsDisabled,
                         const std::shared_ptr<W::Reactive::IRxVal<AN::OperationMode>>& mode,
                         W::Components::ITiming& timing) {
  FrameTimingScope scope("register to dconsole", timing);
  std::weak_ptr<W::Reactive::IRxVal<bool>> weakDisabled = adsDisabled;
  std::weak_ptr<W::Reactive::IRxVal<AN::OperationMode>> weakMode = mode;
  auto token = W::Components::DebugConsole::DConsole::instance().addOnShow(
      [weakDisabled, weakMode](W::Components::DebugConsole::DConsole& console) {
        W::Components::DebugConsole::DConsoleRegistrar r(console, "InitializationController");
        // The pointer is locked at each reading, so the row shows the value of that moment: "True"
        // or "False" while an owner is left, "gone" after the last one has let go.
        r.register_("adsDisabled?", [weakDisabled] {
          auto d = weakDisabled.lock();
          return d ? std::string(d->value() ? "True" : "False") : std::string("gone");
        });
        r.register_("OperationMode?", [weakMode] {
          auto m = weakMode.lock();
          return m ? AN::toString(m->value()) : std::string("gone");
        });
      });
  (void)token;
}

// What every main controller is given: the run's tracker and timing, the edition, the main scene's objects.
MainControllerCommonArgs commonArgsOf(
    const InitializationController::Args& args, Main& main, const GameType::DataForGameType* gameData,
    const std::shared_ptr<ModelsInitPart>& modelsInitPart,
    const std::shared_ptr<Assets::modules::module_sounds::BackgroundMusicPlayer>& music,
    const Models::CarsSkinModel::Factory& carSkinModelFactory) {
  MainControllerCommonArgs common;
  common.tracker = args.tracker;
  common.stageReporting = args.stageReporting;
  // A bare pointer, which does not keep the timing alive. Its owner here is args, which lives in
  // init's coroutine frame.
  common.timing = args.timing.get();
  common.gameData = gameData;
  common.background = main.background;
  common.backgroundMusicPlayer = music;
  common.modelsInitPart = modelsInitPart;
  common.canvasCamera = main.canvasCamera;
  common.cmcInScreens = args.cmcInScreens;
  common.gyroBackground = main.gyroBackgroundParent;
  common.mainCamera = main.mainCamera;
  common.onInitializationFinishedP = args.onInitializationFinishedP;
  common.screenDataP = args.screenDataP;
  common.carSkinModelFactory = carSkinModelFactory;
  common.menuTerrain = main.menuTerrain;
  common.carMaterialFactory = main.carMaterialFactory;
  common.defaultCarDriveAudio = main._defaultCarDriveAudio;
  return common;
}

// The main controller's own arguments that come from the main scene and the start's arguments; the
// services made during the start are filled in by the caller.
MainControllerInitArgs initArgsOf(const InitializationController::Args& args, Main& main,
                                  const MainControllerCommonArgs& common,
                                  const UnlockedFeatures& unlockedFeatures) {
  MainControllerInitArgs initArgs;
  initArgs.main = args.main;
  initArgs.unlockedFeatures = unlockedFeatures;
  initArgs.gameConfigCommon = Configuration::DefaultGameConfigs::common();
  // The struct is copied, so common has to be complete before this function is called; later
  // changes to the caller's copy do not arrive here.
  initArgs.commonArgs = common;
  initArgs.ignoreBackPresses = args.ignoreBackClicks;
  // A main scene without a canvas does not stop the start: the handle just keeps its default.
  if (auto* canvas = main.canvas.get())
    initArgs.canvasTransform = engine::Handle<engine::Transform>(&canvas->transform());
  initArgs.additionalButtonsPanel = main.additionalButtonsPanel;
  initArgs.offerwall = main._offerwallButtonPositions;
  initArgs.loadingCoverBinding = main.loadingCoverBinding;
  if (const auto* so = main.leaderboardsAchievementsSO())
    initArgs.leaderboardsAchievementsOpt = so->leaderboardsAchievementsOpt();
  return initArgs;
}

}  // namespace

// The timing is taken by value and copied, not moved, into the option: the timing scope refers to
// it until the function returns. The result has a single owner, and init turns it into a shared
// one for the tracker.
std::unique_ptr<WG::WrenGame> InitializationController::initWrenGame(
    std::shared_ptr<WG::Analytics::WrenAnalytics> analytics,
    WG::Analytics::WrenAnalyticsSettings& analyticsSettings, std::shared_ptr<W::Components::ITiming> timing) {
  FrameTimingScope scope("initWrenGame", *timing);
  return std::make_unique<WG::WrenGame>(
      false, std::move(analytics), analyticsSettings,
      W::Functional::Option<std::shared_ptr<W::Components::ITiming>>(timing), engine::Screen::kNeverSleep);
}

// Builds the factory from the canvas foreground, where the dialogs' parent is, and a copy of the
// edition's dialog template. Each missing piece throws invalid_argument with its own message. The
// foreground and the template are checked before anything is instantiated, so a failure there
// leaves no copy in the scene.
std::shared_ptr<Screens::Factories::DialogFactory> InitializationController::createDialogFactory(
    Main& main, const GameType::DataForGameType& gameData) {
  // The cast gives null both for an unset foreground and for a plain transform that is not a UI
  // rectangle, so both end in the same exception.
  auto* parent = dynamic_cast<engine::RectTransform*>(main.canvasForeground.get());
  if (parent == nullptr)
    throw std::invalid_argument("DialogFactory: Main#canvasForeground is not set to a UI rectangle");
  const auto* t = gameData.gamePrefabs.dialogPrefab.get();
  if (t == nullptr)
    throw std::invalid_argument("DialogFactory: the edition's gamePrefabs.dialogPrefab is not set");
  // The template's copy, kept inactive under the Main object, is the pool's original.
  auto* copy = t->instantiate(main.transform());
  auto* binding = copy == nullptr ? nullptr : copy->getComponent<Screens::DialogBinding>();
  if (binding == nullptr)
    throw std::invalid_argument(
        fmt::format("DialogFactory: the template {0} has no DialogBinding", t->name()));
  copy->setActive(false);
  return std::make_shared<Screens::Factories::DialogFactory>(engine::Handle<engine::RectTransform>(parent),
                                                             engine::Handle<Screens::DialogBinding>(binding));
}

// The result is the build switch negated: a build with mediation (true) starts with adsDisabled
// false, one without it with adsDisabled true.
InitializationController::RxBool InitializationController::adsDisabled(bool buildHasMediation) {
  // The ad-free setting has no switch in this game yet: it stays off.
  return W::Reactive::RxVal<bool>::a(!buildHasMediation);
}

// Derives the ads mode from the adsDisabled value, the edition's rewarded-ads flag and a debug
// override read from the storage. The same override goes to the console page and to the mode, so
// both work from one source. A null console only leaves the page out.
std::shared_ptr<W::Reactive::IRxVal<AN::OperationMode>> InitializationController::createOperationMode(
    const RxBool& adsDisabled, bool rewardedAdsAlwaysEnabled, W::Data::PrefValStorage& storage,
    W::Components::DebugConsole::DConsole* console) {
  auto debugOverrideOpt = AN::WrenAdsInitializer::operationModeOverride(storage);
  if (console != nullptr) AN::WrenAdsInitializer::addOverridePageOnShow(*console, debugOverrideOpt);
  return AN::WrenAdsInitializer::operationMode(adsDisabled, rewardedAdsAlwaysEnabled, debugOverrideOpt);
}

// Args is taken by value so that it lives in the coroutine frame. The references to the tracker,
// the reporting and the timing taken below reach through it and are used after many yields; with a
// reference parameter they could dangle once the caller's object is gone.
engine::Steps InitializationController::init(Args args) {
  auto& tracker = *args.tracker;
  const auto& report = args.stageReporting;
  auto& timing = *args.timing;
  // The handle is resolved once and the bare pointer is used across the yields below, so Main has
  // to stay alive until these steps end.
  Main* main = args.main.get();
  if (main == nullptr) throw std::logic_error("InitializationController: the main scene's Main is gone");
  const GameType::DataForGameType* gameData = main->edition();
  if (gameData == nullptr) throw std::logic_error("InitializationController: Main has no edition data");

  // The stage is reported before the yield, which lets a frame pass between the report and the
  // work itself.
  report.start(InitStageName::InitWrenGame);
  co_yield engine::NextFrame{};

  // The single owner becomes a shared one, because the tracker has to keep the object after this
  // coroutine has ended.
  std::shared_ptr<WG::WrenGame> wrenGame = initWrenGame(args.analytics, *args.analyticsSettings, args.timing);
  tracker.track(std::make_shared<Held>(wrenGame));
  report.finish(InitStageName::InitWrenGame);
  co_yield engine::NextFrame{};

  auto adsDisabled = InitializationController::adsDisabled(WG::Parts::kelmar_with_admob_mediation);
  auto mode =
      createOperationMode(adsDisabled, gameData->rewardedAdsAlwaysEnabled(), *W::Data::PrefVal<>::player(),
                          &W::Components::DebugConsole::DConsole::instance());
  // The console page registered later holds the mode only weakly. This reference keeps it readable
  // there until the tracker is disposed.
  tracker.track(std::make_shared<Held>(mode));
  report.start(InitStageName::WrenAdsInit);
  // Returns a future that the loop below polls once per frame: if it is first seen completed at
  // the third check, two frames have passed, and if it is completed at once, none.
  auto apiF = WG::kelmar::KelmarApi::init(mode, args.sessionNumber.isFirst(), /*turnOffMediation*/ false,
                                          /*immediatelyAskForPermissions*/ true);
  // No time limit: the publisher's start decides.
  while (!apiF.isCompleted()) co_yield engine::NextFrame{};
  // From here on apiF is completed, so the main controller, which gets it through initArgs, does
  // not have to wait for it again.
  report.finish(InitStageName::WrenAdsInit);
  co_yield engine::NextFrame{};

  report.start(InitStageName::ModelsInit);
  const UnlockedFeatures unlockedFeatures = unlockedFeaturesOf(*gameData, timing);
  const auto customization = customizationInitData(*gameData, timing);
  // One factory serves the whole start: it goes to the models part and, through the common
  // arguments, to the main controller. The customisation data has to be ready first, since both
  // the factory and the models part take it.
  auto carSkinModelFactory = CarCustomization::trackModels(Models::CarsSkinModel::createFactory(
      unlockedFeatures.unlockedAllWorldsAndCars, Models::StoredValues::player(), customization));
  std::shared_ptr<ModelsInitPart> modelsInitPart;
  {
    FrameTimingScope scope("ModelsInitPart", timing);
    // An edition without weapon upgrades gives none here, and the models part is then passed a
    // null pointer.
    const auto weapons = gameData->maybeWeaponUpgrade();
    modelsInitPart = std::make_shared<ModelsInitPart>(
        worldDefinitions(*gameData, *main), args.analytics, timing, W::Functional::None{}, unlockedFeatures,
        carSkinModelFactory, args.gamePrefs, Models::ModelServices{},
        LevelEffects::TestingShortcuts::enabled(), weapons.isSome() ? weapons.get().get() : nullptr,
        customization);
  }
  tracker.track(std::make_shared<Held>(modelsInitPart));
  std::shared_ptr<W::Functional::LazyVal<std::shared_ptr<Screens::Factories::DialogFactory>>> dialogFactory;
  {
    FrameTimingScope scope("DialogFactory", timing);
    // The lambda resolves Main through its handle again instead of capturing the bare pointer, so
    // if Main is gone when it runs the result is a logic_error and not a dangling access. The
    // exceptions of createDialogFactory also come out when the lambda runs.
    dialogFactory = W::Functional::F::loggedLazy("DialogFactory", [mainHandle = args.main, gameData] {
      auto* m = mainHandle.get();
      if (m == nullptr) throw std::logic_error("DialogFactory: the main scene's Main is gone");
      return createDialogFactory(*m, *gameData);
    });
  }
  report.finish(InitStageName::ModelsInit);
  co_yield engine::NextFrame{};

  registerConsolePage(adsDisabled, mode, timing);
  auto eventStream = W::Reactive::Subject<Screens::Events::ScreenEventPtr>::a();
  std::shared_ptr<Assets::modules::module_sounds::BackgroundMusicPlayer> music;
  // Without an audio source in the main scene the player stays null and is passed on like that, so
  // users of backgroundMusicPlayer must allow for null.
  if (auto* source = main->backgroundAudio.get()) {
    const auto& m = gameData->defaultBackgroundMusic();
    music = std::make_shared<Assets::modules::module_sounds::BackgroundMusicPlayer>(m.clip(), m.volume(),
                                                                                    *source);
  }

  // Built only now because it copies the models part, the music player and the car factory made
  // above.
  const MainControllerCommonArgs common =
      commonArgsOf(args, *main, gameData, modelsInitPart, music, carSkinModelFactory);

  // The helper fills in what comes from the scene and args; the five assignments below add the
  // services made during these steps.
  MainControllerInitArgs initArgs = initArgsOf(args, *main, common, unlockedFeatures);
  initArgs.analytics = wrenGame->analytics();
  initArgs.ads = apiF;
  initArgs.dialogFactory = dialogFactory;
  initArgs.eventStream = eventStream;
  initArgs.adsDisabled = adsDisabled;

  // The main controller takes the derived edition type, so an edition of another type stops the
  // start here, with both type names in the message.
  const auto* vox = dynamic_cast<const GameType::DataForGameTypeVOX*>(gameData);
  if (vox == nullptr)
    throw std::logic_error(fmt::format("Can't cast {0} to {1}",
                                       W::Functional::typeFullName<GameType::DataForGameType>(),
                                       W::Functional::typeFullName<GameType::DataForGameTypeVOX>()));
  // Hands control to the main controller's own init. initArgs is a local of this coroutine, so it
  // stays in the frame while the coroutine is suspended at this yield.
  co_yield MainControllerVOXs::init(initArgs, *vox);
}

}  // namespace Assets::Code::Init
