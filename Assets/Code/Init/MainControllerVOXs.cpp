/*
 * Sets up this game's run-long reporting and then makes the generic main controller's routine with
 * the game's own part builders. `init` is a plain function, not a routine: its body runs at the
 * call, and only the stages in the `engine::Steps` it returns wait for frames. Its subscriptions
 * are registered with the caller's tracker. The screens part's builder sits in one process-wide
 * slot that `init` copies at the call, so another builder has to be set before then.
 */
#include "Assets/Code/Init/MainControllerVOXs.hpp"

#include <fmt/format.h>
#include "Assets/Code/Init/GameScreensPart.hpp"
#include "Assets/Code/Init/PlayGames.hpp"

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_Settings.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/AE_FBCampaignLevelCompleted.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/AE_LocalNotificationBase.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationScheduler.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotifications.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationsExts.hpp"
#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/data/Resources.hpp"

namespace Assets::Code::Init {

namespace {

// Both statics are made at the first call. The reset hook, joined once, assigns into the same
// object, so a reference handed out earlier stays valid and sees the game's builder again after a
// reset.
MainControllerVOXs::ScreensPartBuilder& builderSlot() {
  static MainControllerVOXs::ScreensPartBuilder b = GameScreensPart::builder();
  static const bool joined = engine::ResetRegistry::join([] { builderSlot() = GameScreensPart::builder(); });
  (void)joined;
  return b;
}

}  // namespace

void MainControllerVOXs::setScreensPartBuilder(ScreensPartBuilder builder) {
  // An empty builder puts the game's own back; stored as it is, it would leave `init` calling an
  // empty function in the screens stage.
  builderSlot() = builder ? std::move(builder) : GameScreensPart::builder();
}

const MainControllerVOXs::ScreensPartBuilder& MainControllerVOXs::screensPartBuilder() {
  return builderSlot();
}

namespace {
// The edition's promotion, loaded from its resource path; the level's billboards and coins pick from its
// textures. One that does not load is left out and the game goes on.
com::quillbeam::WrenLib::Functional::Option<Ads::GreedyGame::GreedyGamePromotion::Init> loadPromotion(
    const GameType::DataForGameTypeVOX& gameData) {
  namespace GG = Ads::GreedyGame;
  using PromotionOpt = com::quillbeam::WrenLib::Functional::Option<GG::GreedyGamePromotion::Init>;
  namespace LogX = com::quillbeam::WrenLib::Logger::ILogExts;
  const auto log = com::quillbeam::WrenLib::Logger::Log::d();
  // The texture lists are static and outlive a run, so they are emptied before either early
  // return; otherwise an edition without a promotion would keep the textures of the one loaded
  // before.
  GG::GreedyGameBillboard::textures.clear();
  GG::GreedyGameCoin::textures.clear();
  const auto path = gameData.promotionResourcePath();
  if (path.isNone()) return PromotionOpt();
  const auto* asset = engine::Resources::instance().load<GG::GreedyGamePromotion>(path.get());
  if (asset == nullptr) {
    LogX::error(*log, fmt::format("Failed to load greedy game promotion asset from \"{0}\"", path.get()));
    return PromotionOpt();
  }
  auto init = asset->initFor();
  GG::GreedyGameBillboard::textures = init.get().billboardTextures;
  GG::GreedyGameCoin::textures = init.get().coinTextures;
  LogX::info(*log, fmt::format("Promotion \"{0}\": {1} billboard and {2} coin textures", path.get(),
                               init.get().billboardTextures.size(), init.get().coinTextures.size()));
  return init;
}

// Keeps a derived value alive with the subscriptions on it.
class Held final : public ::IDisposable {
 public:
  explicit Held(std::shared_ptr<void> held) : held(std::move(held)) {}
  void Dispose() override { held.reset(); }

 private:
  std::shared_ptr<void> held;
};
}  // namespace

void MainControllerVOXs::reportCampaignProgress(
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::int32_t>>& total,
    std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics,
    com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker) {
  // `init` passes the total as a temporary and keeps no reference to it, so this hold ties the
  // derived value's life to the tracker rather than to the end of the call.
  tracker.track(std::make_shared<Held>(total));
  total->subscribeWithoutEmit(tracker, [analytics](const std::int32_t& levels) {
    // The test is on the value reached, not on multiples passed: 14 to 15 reports 15, 15 to 16
    // nothing, and a jump from 14 to 16 nothing either.
    if (analytics && levels % 5 == 0)
      analytics->report(com::quillbeam::WrenGame::kelmar::AE_FBCampaignLevelCompleted(levels));
  });
}

void MainControllerVOXs::handleReceivedNotifications(
    com::quillbeam::WrenGame::Notifications::ILocalNotifications& notifications,
    std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics,
    com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker) {
  namespace N = com::quillbeam::WrenGame::Notifications;
  notifications.receivedNotifications()->subscribe(tracker, [analytics](const N::ReceivedNotification& n) {
    auto log = com::quillbeam::WrenLib::Logger::Log::d();
    if (com::quillbeam::WrenLib::Logger::ILogExts::isDebug(*log))
      com::quillbeam::WrenLib::Logger::ILogExts::debug(
          *log, fmt::format("Notification received: {0}", N::LocalNotificationsExts::asString(n)));
    // A notification that fails the scheduler's check of its user data ends here: it is logged
    // where debug is on, but not reported as an opening.
    if (!analytics ||
        !LocalNotification::LocalNotificationScheduler::checkUserDataIsLocalNotification(n.userData))
      return;
    com::quillbeam::WrenGame::Analytics::ParamMap data;
    for (const auto& [k, v] : n.userData) data.add(k, v);
    analytics->report(AE_LocalNotificationOpened(
        n.id, com::quillbeam::WrenLib::system::DateTime::now(),
        com::quillbeam::WrenLib::Functional::Option<com::quillbeam::WrenGame::Analytics::ParamMap>(data)));
  });
}

void MainControllerVOXs::reportSettingsChanges(
    std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics,
    com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker) {
  using Assets::modules::module_sounds::AudioSettings;
  AudioSettings::soundsEnabled()->subscribeWithoutEmit(tracker, [analytics](const bool& on) {
    if (analytics) analytics->report(AE_Settings(AE_Settings::Type::Sound, on));
  });
  AudioSettings::musicEnabled()->subscribeWithoutEmit(tracker, [analytics](const bool& on) {
    if (analytics) analytics->report(AE_Settings(AE_Settings::Type::Music, on));
  });
}

engine::Steps MainControllerVOXs::init(MainControllerInitArgs args,
                                       const GameType::DataForGameTypeVOX& gameData) {
  auto& tracker = *args.commonArgs.tracker;
  auto notifications = com::quillbeam::WrenGame::Notifications::LocalNotifications::createInstance();
  tracker.track(std::make_shared<Held>(notifications));
  handleReceivedNotifications(*notifications, args.analytics, tracker);
  // `args` is this function's own copy, so the service and the binding below can be written into
  // it. The screens builder receives them through `initArgs`, which must therefore be copied after
  // both are set.
  args.notifications = notifications;
  // Play Games where the main scene configures it: one binding for the run, the worlds' achievements.
  if (args.leaderboardsAchievementsOpt.isSome()) {
    if (!args.gps) args.gps = PlayGames::create();
    PlayGames::submitWorldAchievements(args.gps, args.leaderboardsAchievementsOpt.get().achievements(),
                                       args.commonArgs.modelsInitPart->wModels, tracker);
  }
  reportCampaignProgress(
      Models::WorldModelExts::totalLevelsCompleted(args.commonArgs.modelsInitPart->wModels), args.analytics,
      tracker);
  reportSettingsChanges(args.analytics, tracker);
  // The ads part is made here, ahead of the first stage, so the generic controller's "create" step
  // only returns the pointer; `init()` on it still waits for its stage. The promotion is loaded
  // here too, so the routine does not use the `gameData` reference later.
  auto adsInitPart =
      std::make_shared<AdsInitPartVOXs>(AdsInitPartArgs{args.ads, args.analytics, args.gameConfigCommon,
                                                        args.adsDisabled, loadPromotion(gameData)},
                                        args.commonArgs.modelsInitPart->wModels);
  auto builder = screensPartBuilder();
  auto initArgs = std::make_shared<MainControllerInitArgs>(args);
  return Base::init(
      args.commonArgs, [adsInitPart] { return adsInitPart; },
      [builder, initArgs](Base::SelectedWorld world, std::shared_ptr<AdsInitPartVOXs> ads) {
        return builder(*initArgs, std::move(world), std::move(ads));
      },
      [](std::shared_ptr<IScreensInitPart>) -> std::shared_ptr<IPurchasesInitPart> {
        // The purchases stage calls `init()` on whatever comes back without a null test, so a game
        // without purchases still has to supply a part.
        return std::make_shared<NoPurchasesInitPart>();
      });
}

}  // namespace Assets::Code::Init
