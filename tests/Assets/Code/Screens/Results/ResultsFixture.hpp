/*
 * Builds start and result screens on a test canvas and stands in for the services they talk to. A
 * test calls one of the build methods, which leaves the screen inactive, prepares a result screen
 * with run data, and then passes it through shared and show, which activate it and hand it to the
 * controller. Time moves on through play, while clicks and ad endings are driven by the test. What
 * comes out is read from plain text lists: screen events in `events`, analytics in `reports` and
 * ad shows in the scripted service. The worlds, the coins model and the run data share one store
 * file, so what one step saves is seen by the next.
 */
#pragma once
// The start and result screens built from their templates in the data tree, on the dialog fixture's canvas,
// with a scripted rewarded-ad service, a games binding the test signs in, a world with models over a
// store file, and a recording analytics sink. Screen events are kept as text.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Models/GameCoinsModel.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreenRC.hpp"
#include "Assets/Code/Screens/StartScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_Coins.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_MainMenu.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_RaceEnd.hpp"
#include "Assets/Plugins/kit_gps_bridge/IGpsBinding.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"

namespace results_test {

namespace W = com::quillbeam::WrenLib;
namespace S = Assets::Code::Screens;
namespace E = Assets::Code::Screens::Events;
namespace F = Assets::Code::Screens::Forwarded;
namespace Ads = com::quillbeam::WrenGame::AdNetworks;
namespace Models = Assets::Code::Models;
using W::Functional::Unit;

// Rewarded ads the test answers: availability per placement (none until set), each show waits for `finish`.
class ScriptedAds final : public Ads::RewardedAds {
 public:
  // Hands out the shared cell itself rather than its present value, so a later setAvailable also
  // reaches a screen that took it earlier.
  std::shared_ptr<W::Reactive::IRxVal<Ads::AdAvailability>> rewardedAdAvailable(
      const Ads::RewardedPlacement& placement) override {
    return ref(placement.value());
  }
  // Gives none, and records nothing, unless the placement is available at this moment. Otherwise
  // the result carries a future that stays open until finish.
  W::Functional::Option<Ads::RewardedAdResult> showRewarded(
      const std::string& screen, const Ads::RewardedPlacement& placement) override {
    if (ref(placement.value())->value() != Ads::AdAvailability::Available) return {};
    shows.push_back(screen + " " + placement.value());
    // The call leaves the promise behind the future in `pending`, which is how finish gets at it.
    // There is one slot, so one show can be waiting at a time.
    return W::Functional::Option<Ads::RewardedAdResult>(
        Ads::RewardedAdResult{W::Concurrent::Future<bool>::async(pending)});
  }
  void setAvailable(const std::string& placement, bool available) {
    ref(placement)->setValue(available ? Ads::AdAvailability::Available : Ads::AdAvailability::NotAvailable);
  }
  // Ends the show that is on: watched to the end or closed early.
  void finish(bool watched) {
    // ASSERT_TRUE returns from this method only. The test goes on after the failure is recorded.
    ASSERT_TRUE(pending) << "no ad is showing";
    // The slot is emptied before the promise completes. Code that runs on completion may start
    // another show, and a reset afterwards would throw that new promise away.
    auto p = pending;
    pending.reset();
    p->complete(watched);
  }
  // One "screen placement" entry for each show that really started, in order.
  std::vector<std::string> shows;

 private:
  // Finds or creates the cell of a placement. The reader and the setter both come through here, so
  // it makes no difference whether the test sets availability before or after a screen first asks
  // for it.
  std::shared_ptr<W::Reactive::RxRef<Ads::AdAvailability>> ref(const std::string& placement) {
    // Must be a reference: the new cell is assigned through it into the map. With a copy each call
    // would make a cell of its own, and setAvailable would change one that nobody watches.
    auto& r = refs[placement];
    if (!r) r = W::Reactive::RxRef<Ads::AdAvailability>::a(Ads::AdAvailability::NotAvailable);
    return r;
  }
  std::map<std::string, std::shared_ptr<W::Reactive::RxRef<Ads::AdAvailability>>> refs;
  std::shared_ptr<W::Concurrent::Promise<bool>> pending;
};

class FakeGps final : public com::quillbeam::WrenGame::kit_gps_bridge::IGpsBinding {
 public:
  using LeaderboardId = com::quillbeam::WrenGame::kit_gps_bridge::LeaderboardId;
  using AchievementId = com::quillbeam::WrenGame::kit_gps_bridge::AchievementId;
  void submitScore(const LeaderboardId&, float) override {}
  void showLeaderboard(const LeaderboardId&) override {}
  void submitAchievement(const AchievementId&) override {}
  void showAchievements() override {}
  // Only counts the request. A test that wants the player signed in sets `signed_` itself, which
  // lets it look at the time between the request and the answer.
  void signIn() override { ++signIns; }
  void signOut() override { signed_->setValue(false); }
  std::shared_ptr<W::Reactive::IRxVal<bool>> signedIn() const override { return signed_; }
  // Public so that a test can write it, while screens get it as a read-only value from signedIn.
  std::shared_ptr<W::Reactive::RxRef<bool>> signed_ = W::Reactive::RxRef<bool>::a(false);
  int signIns = 0;
};

// Each report as text: "MainMenu Play", "Coins +10 RaceComplete", "RaceEnd place=2 earned=8 ...".
class Reports final : public com::quillbeam::WrenGame::Analytics::WrenAnalytics {
 public:
  std::vector<std::string> events;
  // Tries the known event types one after the other and turns the first match into text.
  void report(const com::quillbeam::WrenGame::Analytics::IAnalyticsEvent& event) override {
    using Assets::Code::Init::AE_Coins;
    using Assets::Code::Init::AE_MainMenu;
    if (const auto* m = dynamic_cast<const AE_MainMenu*>(&event)) {
      events.push_back(std::string("MainMenu ") + (m->button == AE_MainMenu::Button::Play   ? "Play"
                                                   : m->button == AE_MainMenu::Button::GPGS ? "GPGS"
                                                                                            : "other"));
    } else if (const auto* c = dynamic_cast<const AE_Coins*>(&event)) {
      events.push_back(fmt::format("Coins {0}{1} {2}", c->added ? "+" : "-", c->currencyValue,
                                   c->action == AE_Coins::Action::RaceComplete ? "RaceComplete"
                                   : c->action == AE_Coins::Action::RaceCompleteDoubleCoins
                                       ? "RaceCompleteDoubleCoins"
                                       : "other"));
    } else if (const auto* r = dynamic_cast<const Assets::Code::Init::AE_RaceEnd*>(&event)) {
      events.push_back(fmt::format("RaceEnd place={0} earned={1} coins={2} time={3} distance={4} levels={5}",
                                   r->position, r->currencyEarned, r->currency, r->timeTaken,
                                   r->totalDistance, r->totalLevels));
    } else {
      // An unknown event still takes a place in the list, so comparing the whole list also catches
      // reports nobody expected.
      events.push_back("other");
    }
  }
};

class ResultsFixture : public dialog_test::DialogFixture {
 protected:
  explicit ResultsFixture(int width = 1280, int height = 720) : DialogFixture(width, height) {
    // Has to come before any template is loaded, since the paths given to templateAt are looked up
    // under this root.
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
    // The screen under test's predecessor is an object of its own, so that leaving it leaves the canvas on.
    screens.reset();
    auto& before = canvasRect->sceneObject().createChild("Before");
    before.addComponent<engine::RectTransform>();
    menu = std::make_shared<dialog_test::MenuScreen>(before);
    // Takes the place of the controller dropped above, with `menu` as the screen it starts from
    // and an event subject of its own. Screens built here must get their stream from this
    // controller, or their events would not reach the recorder below.
    screens = Controller::create({}, menu, W::Data::scenes::SceneName("Empty"),
                                 W::Reactive::Subject<E::ScreenEventPtr>::a(),
                                 &Assets::Code::Screens::Dialog::ModalDialog::handleBack);
    // Only writes down the text of an event and navigates nowhere. After a back press or a click
    // that raises an event, the same screen is therefore still there for the next step.
    routing = screens->eventStream()->subscribe(
        tracker, [this](const E::ScreenEventPtr& e) { events.push_back(e->text()); });
  }
  // The recorder holds `this`, so its subscription is ended first. The screens go next, while the
  // models, ads and reports they were given are still alive.
  ~ResultsFixture() override {
    tracker.Dispose();
    results.clear();
    start.reset();
  }

  // Throws on a missing template, so a wrong path shows up by name and not as a null handle
  // somewhere later.
  static engine::Handle<engine::Template> templateAt(const std::string& path) {
    auto* t = engine::Resources::instance().load<engine::Template>(path);
    if (!t) throw std::runtime_error("no template " + path);
    return engine::Handle<engine::Template>(*t);
  }
  // Builds under the fixture's canvas. The report is used only for the exception text when no
  // object comes back.
  engine::SceneObject* instantiate(const std::string& path) {
    engine::DataReport report;
    auto* o = templateAt(path)->instantiate(canvasRect->sceneObject().scene(), canvasRect, report);
    if (!o) throw std::runtime_error("template did not build: " + path + ": " + report.text());
    return o;
  }

  // The start screen of the demo edition: logo, about and shop buttons; a sprite play button unless a
  // play-button template is given.
  S::StartScreen::Init& buildStart(bool withLogo = true, bool playTemplate = false, bool coinsView = true) {
    auto* o = instantiate("Screens/StartScreen");
    using PlayIcon = S::StartScreen::Init::PlayIcon;
    // Left stands for the built-in button with a sprite, here an empty handle, and Right for a
    // template to clone. The settings button's template serves as the clone, so the two objects
    // have the same name and a test must tell them apart by address.
    PlayIcon icon = playTemplate ? PlayIcon::Right(templateAt("Screens/StartSettingsButton"))
                                 : PlayIcon::Left(engine::Handle<engine::Sprite>());
    using TOpt = W::Functional::Option<engine::Handle<engine::Template>>;
    // `start` is the owner. A second call replaces it, so a reference from the first call must not
    // be used after that.
    start = std::make_shared<S::StartScreen::Init>(
        *o->getComponent<S::StartScreen>(), withLogo ? TOpt(templateAt("Screens/StartLogo")) : TOpt(), icon,
        screens->eventStream(), W::Functional::Option<engine::Handle<engine::SceneObject>>(), gps,
        W::Functional::Option<S::StartScreen::LeaderboardsAchievements>(), reports,
        templateAt("Screens/StartSettingsButton"), TOpt(templateAt("Screens/StartAboutButton")),
        TOpt(templateAt("Screens/StartShopButton")), coinsView);
    // Left off until show switches it on, so subscriptions can be made before the screen is first
    // enabled.
    o->setActive(false);
    return *start;
  }

  // A world of three levels with one free car and, unless `lockedCars` is 0, locked ones.
  std::shared_ptr<Models::WorldModel> makeWorld(int lockedCars) {
    std::vector<game_state_test::TestWorld::Car> cars{std::make_shared<game_state_test::TestCar>("free-car")};
    for (int i = 0; i < lockedCars; ++i)
      cars.push_back(
          std::make_shared<game_state_test::TestCar>(fmt::format("prize-car-{0}-{1}", worldsMade, i)));
    ++worldsMade;
    auto def = std::make_shared<game_state_test::TestWorld>("Meadow", 3, cars, 1);
    return std::make_shared<Models::WorldModel>(
        def, state.analytics,
        Models::CarsSkinModel::createFactory(W::Reactive::RxVal<bool>::a(false), storage()),
        Models::ModelServices{storage(), state.clock, state.gameClock});
  }

  const Models::Storage& storage() const { return state.file.storage(); }

  // Collects what a result screen is built with. A derived fixture can change the returned value
  // before it creates the screen.
  F::ResultScreenArgs args(std::shared_ptr<Models::WorldModel> world) {
    F::ResultScreenArgs a;
    a.eventStream = screens->eventStream();
    a.world = std::move(world);
    a.analytics = reports;
    a.ads = ads;
    a.freeCoins =
        W::Functional::Option<engine::Handle<engine::Template>>(templateAt("Screens/FreeCoinsPopup"));
    // A raw pointer: `coins` keeps the ownership and has to outlive the screens.
    a.coinsModuleOpt = W::Functional::Option<F::CurrencyView>(F::CurrencyView{coins.get(), nullptr});
    a.storage = storage();
    a.clock = state.clock;
    // A fixed seed, so random choices come out the same in each run of the tests.
    a.rng = W::Functional::Option<W::Data::Rng>(W::Data::Rng(W::Data::Rng::Seed(20261229)));
    return a;
  }

  // A result screen from the template at `path`, built for `world` and left inactive, as the world-bound
  // mechanism leaves it.
  template <class Screen = F::LevelFinishedScreenWithCoins::Init>
  Screen& buildResult(const std::string& path, std::shared_ptr<Models::WorldModel> world,
                      bool developerShortcuts = false) {
    auto* o = instantiate(path);
    auto a = args(std::move(world));
    a.developerShortcuts = developerShortcuts;
    // The component is looked up by its base type, and its own createScreen decides which Init is
    // made. That lets one method serve the templates with coins, without coins and with a race
    // place.
    auto screen = o->getComponent<F::LevelFinishedScreenNormal>()->createScreen(a);
    o->setActive(false);
    // This list owns the screen, which keeps the returned reference valid until the fixture is
    // destroyed.
    results.push_back(screen);
    // Fails here if the template's component makes another kind of screen than the caller named.
    auto* typed = dynamic_cast<Screen*>(screen.get());
    if (!typed) throw std::runtime_error("unexpected result screen type");
    return *typed;
  }

  // Facts of one run, with defaults for a won one. Its coins are 7 additional and 3 collected, so
  // a plain Run{} is worth 10.
  struct Run {
    Models::LevelCompleteState state = Models::LevelCompleteState::FinishedWon;
    float time = 42.5f;
    float distance = 300.0f;
    float maxSpeed = 20.0f;
    std::uint32_t additionalCoins = 7;
    std::uint32_t collected = 3;
    bool forDistance = false;
    bool coinsWhenLost = false;
    bool firstTime = false;
  };
  // Not a plain conversion: building the data works on the store, and the finish count goes up
  // with it. Call it once for each run that should count.
  std::shared_ptr<const Models::LevelCompletedCommonData> common(const Run& r) {
    // A fresh cell for each run, so an advantage stored by one does not reach the next.
    // `advantage` points to the latest one only.
    advantage = std::make_shared<Cell>();
    return std::make_shared<const Models::LevelCompletedCommonData>(
        r.time, 60.0f, r.distance, r.maxSpeed, Models::LevelDifficulty(5, advantage), r.coinsWhenLost,
        Models::CoinsReward{{r.forDistance, r.additionalCoins},
                            W::Functional::Option<std::uint32_t>(r.collected)},
        r.state, storage());
  }
  Models::LevelCompletedVoxData vox(const Run& r) { return {{common(r), r.firstTime}, {}}; }
  // Right is an ordinary level by its index from 0. Bonus levels are the Left side and are known
  // by an ExtraLevelId.
  static Models::WorldModel::Level level(int i) {
    return Models::WorldModel::Level::Right(Models::LevelId(i));
  }

  void show(const std::shared_ptr<S::GameUsableScreen>& screen) {
    // The build methods leave the object off, so it is switched on before the controller takes the
    // screen over.
    if (auto* o = screen->sceneObject().get()) o->setActive(true);
    screens->goToNextScreen(screen);
    frame();
  }
  // The build methods return references, but the controller wants shared ownership. This finds the
  // owner by address, so it works only for screens held in `results` or `start`.
  std::shared_ptr<S::GameUsableScreen> shared(S::GameUsableScreen& s) {
    for (auto& r : results)
      if (r.get() == &s) return r;
    if (start.get() == &s) return start;
    throw std::logic_error("not a fixture screen");
  }
  // Seconds of play in frames of 1/20 s.
  void play(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.65 s gives 13.5, cut to 13 ticks. Without it a
    // product a hair below 13 would lose a frame.
    for (int i = 0; i < static_cast<int>(seconds * 20.0f + 0.5f); ++i) eng.tick(0.05f);
  }
  // The path starts below `root`, with "/" between the names, and a wrong one throws instead of
  // giving null.
  static engine::SceneObject& objectAt(engine::SceneObject& root, const std::string& path) {
    auto* t = root.transform().find(path);
    if (!t) throw std::runtime_error("no object " + path);
    return t->sceneObject();
  }
  // Active and not scaled away.
  bool visible(engine::SceneObject& o) const {
    // Looks at the object's own scale, since things may be hidden by shrinking them while they
    // stay active.
    return o.activeInHierarchy() && o.transform().localScale().x > 0.01f;
  }

  // A stored advantage kept in memory.
  struct Cell final : W::Reactive::Ref<Models::LevelDifficulty::PlayerAdvantage> {
    Models::LevelDifficulty::PlayerAdvantage v;
    Models::LevelDifficulty::PlayerAdvantage value() const override { return v; }
    void setValue(Models::LevelDifficulty::PlayerAdvantage a) override { v = a; }
  };

  // Declared before the models below because their initialisers already use its store file.
  struct State {
    game_state_test::StoreFile file;
    // Starts at a fixed moment, so results do not depend on the date of the machine.
    std::shared_ptr<game_state_test::FakeClock> clock =
        std::make_shared<game_state_test::FakeClock>(game_state_test::DateTime(2026, 3, 10, 12, 0, 0));
    std::shared_ptr<game_state_test::FakeGameClock> gameClock =
        std::make_shared<game_state_test::FakeGameClock>();
    std::shared_ptr<game_state_test::RecordingAnalytics> analytics =
        std::make_shared<game_state_test::RecordingAnalytics>();
  } state;
  W::Functional::DisposableTracker modelTracker;
  // Needs both `modelTracker` and `state` to exist, so it has to stay below them.
  std::unique_ptr<Models::GameCoinsModel> coins =
      std::make_unique<Models::GameCoinsModel>(modelTracker, state.file.storage());
  std::shared_ptr<Cell> advantage;
  int worldsMade = 0;  // each world's prize cars have ids of their own
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<FakeGps> gps = std::make_shared<FakeGps>();
  std::shared_ptr<Reports> reports = std::make_shared<Reports>();
  std::shared_ptr<S::StartScreen::Init> start;
  std::vector<std::shared_ptr<F::LevelFinishedScreenNormal::Init>> results;
  W::Functional::DisposableTracker tracker;
  std::shared_ptr<W::Reactive::ISubscription> routing;
  std::vector<std::string> events;
};

}  // namespace results_test
