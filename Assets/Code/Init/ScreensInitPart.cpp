// Sections, in order (each opens with a ruled comment):
//   Construction and wiring   init, the menu's wiring, the active screen and the selected car
//   Screen events             the events the screens send and the navigation rules they drive
//   Level loading             the next level, the selected level's load and start, after the load
//   Results                   analytics of a race, interstitials, the outcomes of finished levels
#include "Assets/Code/Init/ScreensInitPart.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Models/Clock.hpp"
#include "Assets/Code/Screens/Events/ScreenEventAboutButtonClick.hpp"
#include "Assets/Code/Screens/Events/ScreenEventBackClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventCarSelectClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventChangeToScreen.hpp"
#include "Assets/Code/Screens/Events/ScreenEventContinueClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedEpisode.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedRcLevel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedTumbleLevel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedVoxLevel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventHomeClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventLevelSelectClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventNextLevelClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventOpenUrl.hpp"
#include "Assets/Code/Screens/Events/ScreenEventRestartClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventSettingsButtonClick.hpp"
#include "Assets/Code/Screens/Events/ScreenEventStartScreenPlayClicked.hpp"
#include "Assets/Code/Screens/Events/StartScreenBack.hpp"
#include "Assets/Code/Screens/ScreenElements/MenuBackground.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_CarSelected.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_HomeScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_LevelEvent.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_MainMenu.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_UIButtonClick.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_WorldSelected.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/AE_ScreenView.hpp"
#include "Assets/Plugins/modules/screen-controller/IScreenExts.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/Physics2D.hpp"

namespace Assets::Code::Init {

namespace F = com::quillbeam::WrenLib::Functional;
namespace R = com::quillbeam::WrenLib::Reactive;
namespace Lg = com::quillbeam::WrenLib::Logger;
namespace E = Screens::Events;
using Models::LevelId;
using Screens::ScreensEnum;
using ScreensPart::Screen;

// Names a state for the log line of a refused load. A value outside the three named ones falls
// through the switch and comes back as its number, so the function returns a string for whatever
// it is given.
std::string toString(ScreensInitPart::LoadState s) {
  switch (s) {
    case ScreensInitPart::LoadState::MENU:
      return "MENU";
    case ScreensInitPart::LoadState::LOADING:
      return "LOADING";
    case ScreensInitPart::LoadState::PLAYING:
      return "PLAYING";
  }
  return std::to_string(static_cast<int>(s));
}

// The default way to gather a world's level data, used by worldData when the arguments bring no
// function of their own. Optional parts that the binding lacks are skipped, so their fields keep
// their default values and readers must expect that.
WorldLevelData worldLevelDataOf(const Models::WorldModel& world) {
  WorldLevelData d;
  const auto& w = *world.binding;
  d.worldName = w.displayName();
  if (auto* ui = w.playUIPrefab()) d.playUI = engine::Handle<engine::Object>(*ui);
  if (auto* physics = w.carPhysics()) d.carPhysics = engine::Handle<engine::Template>(physics);
  d.playerHp = w.playerHp();
  // The shared pointer aliases: it points at the settings but shares ownership of the world's
  // binding. Whoever holds commonParams therefore keeps the binding alive, and the settings can't
  // dangle during a load that outlasts a change of world. Without settings it stays null, which
  // startLoad allows for.
  if (const auto* params = w.sharedSettings())
    d.commonParams = std::shared_ptr<const WorldCommonParams>(world.binding, params);
  d.finishPlace = w.maybeFinishPlace();
  return d;
}

// ---------------------------------------------------------------------------------------------------------
// Construction and wiring

ScreensInitPart::ScreensInitPart(ScreensInitPartArgs args,
                                 std::vector<ScreensBinding::Lazy<Screen>> additional)
    : args_(std::move(args)), additionalScreens_(std::move(additional)) {}

// Runs the action one frame later, provided this object still exists by then. The weak pointer to
// alive_ is the test: it expires with this object, so an action that captured a raw this is
// dropped instead of touching freed memory.
void ScreensInitPart::nextFrame(Act<> action) {
  com::quillbeam::WrenLib::Concurrent::ASync::NextFrame([alive = std::weak_ptr<bool>(alive_), action] {
    if (alive.lock()) action();
  });
}

// Calls the step once per frame until it returns false. The same alive_ test as in nextFrame ends
// the loop when this object is gone. The loading polls rely on it, since they capture a raw this
// and can run for many frames.
void ScreensInitPart::everyFrame(Fn<bool> step) {
  com::quillbeam::WrenLib::Concurrent::ASync::EveryFrame(
      [alive = std::weak_ptr<bool>(alive_), step] { return alive.lock() ? step() : false; });
}

// The handlers subscribed through these three trackers capture a raw this, so they must be cut off
// here, while the members they use still exist. The two narrower trackers belong to screens that
// get rebuilt while this object lives.
ScreensInitPart::~ScreensInitPart() {
  levelSelectTracker_.Dispose();
  levelFinishedTracker_.Dispose();
  tracker_.Dispose();
}

// Returned by value, so a caller that keeps the result works with one world throughout, even if
// the selection changes in between.
ScreensPart::WorldPtr ScreensInitPart::selectedWorld() const {
  return args_.selectedWorld->value();
}

// Does not cache: each call gathers the data anew, through the supplied function if there is one.
WorldLevelData ScreensInitPart::worldData(const Models::WorldModel& world) const {
  return args_.worldData ? args_.worldData(world) : worldLevelDataOf(world);
}

// Must run before events, loads or results are handled, since those methods dereference screens_
// and sc_, which are created here. The order inside matters too: the screens come first, then the
// controller, then the background and the menu wiring, which need both.
void ScreensInitPart::init(InitArgs initArgs) {
  cameraBackgroundScale_ = initArgs.cameraBackgroundScale;
  cmcInScreens_ = initArgs.cmcInScreens;

  // The screens; the finished-all-levels screen joins the additional screens through the assembly.
  screens_ = std::make_unique<ScreensBinding::Init>(args_.screens, additionalScreens_, args_.selectedWorld,
                                                    [this](const Screen& s) { runOnEveryScreen(s); });

  // The controller starts on the placeholder; back presses wait while a level loads.
  auto ignore = args_.ignoreBackPresses;
  // Every screen that becomes active is reported as viewed.
  auto analytics = args_.analytics;
  // The last predicate reads loadState_ at the moment of the press, not a copy taken here. A load
  // that ended without leaving LOADING would thus keep the back key dead, which is why both
  // abandonLoad and onLevelStarted move the state on.
  sc_ = ScreensPart::GameScreenController::create(
      [analytics](const Screen& s) {
        analytics->report(com::quillbeam::WrenGame::Analytics::AE_ScreenView(
            Assets::modules::screen_controller::IScreenExts::analyticsScreenName(*s)));
      },
      std::make_shared<ScreensPart::InitialScreen>(), args_.emptySceneName, args_.eventStream,
      // An open dialog takes the back key first: it closes, and the screen under it hears nothing.
      [this] { return args_.dialogs && args_.dialogs->handleBack(); },
      [this, ignore] { return (ignore && ignore()) || loadState_ == LoadState::LOADING; });

  // The menu background follows the active screen and the selected world's colours.
  bindMenuBackground(sc_->active(), args_.selectedWorld, screens_->blackBackground(),
                     screens_->whiteBackground());

  // Physical back-button clicks go through the controller like any other back press, so the dialog
  // and loading rules given to it above apply to them as well. Both the button and its click
  // stream are optional.
  args_.backButton.voidFold([] {},
                            [this](const BackButton& b) {
                              if (b.clicks)
                                b.clicks->subscribe(
                                    tracker_, [this](const ScreensPart::Unit&) { sc_->userClickedBack(); });
                            });
  initArgs.screenDataP.voidFold([] {},
                                [this](const auto& promise) {
                                  // The function handed to the promise can be called at a later
                                  // time, so it holds the controller weakly and captures nothing
                                  // else. Once the controller is gone it returns a
                                  // default-constructed info instead of failing.
                                  std::weak_ptr<ScreensPart::GameScreenController> weak = sc_;
                                  promise->complete([weak] {
                                    com::quillbeam::WrenGame::Analytics::CurrentScreenInfo info;
                                    if (auto c = weak.lock()) {
                                      const auto active = c->active()->value();
                                      info.name =
                                          Screens::ScreensEnumExts::str().asString(active->screenType());
                                      info.additionalData = active->analyticsAdditionalData();
                                    }
                                    return info;
                                  });
                                });
  wireMenu();

  // Events: one per frame, none while the active screen blocks them.
  args_.eventStream->subscribe(tracker_, [this](const EventPtr& e) { takeEvent(e); });

  // The gamepad cursor is for menus only: not while a run plays, not under the loading cover.
  if (cmcInScreens_) {
    auto loadingActive = args_.loading->isActive();
    // Without a run indicator a constant false stands in, and the loading cover alone decides.
    auto playing = initArgs.runIsPlaying.getOrElse(R::RxRef<bool>::a(false));
    // Both sources share one handler that ignores its argument and reads both values afresh, so it
    // doesn't matter which of them changed. With playing false and loading false the cursor is on;
    // if either turns true it goes off, and it comes back only when both are false again.
    auto update = [this, loadingActive, playing](bool) {
      cmcInScreens_->setValue(!(playing->value() || loadingActive->value()));
    };
    loadingActive->subscribe(tracker_, update);
    playing->subscribe(tracker_, update);
  }

  sc_->active()->subscribe(tracker_, [this](const Screen& s) { screenChanged(s); });
}

// Connects what the menu screens emit to navigation, analytics and loading. Subscriptions to
// screens that can be rebuilt get a tracker of their own, emptied at each rebuild; the rest live
// in tracker_ until destruction.
void ScreensInitPart::wireMenu() {
  auto& start = *screens_->start();
  // Play on the start screen.
  start.startClick()->subscribe(tracker_, [this](const ScreensPart::Unit&) {
    // With the worlds screen shown, Play becomes an event: it passes takeEvent, can be blocked or
    // dropped there, and reaches onNormalGameModeChosen, which may start the first-time run.
    // Without it the click leads straight to car select for the world already selected, and none
    // of those steps apply.
    if (args_.flags.showWorldsScreen) {
      args_.analytics->report(AE_UIButtonClick("Start"));
      args_.analytics->report(AE_HomeScreen(args_.gamePrefs,
                                            NetworkReachability::ReachableViaLocalAreaNetwork,
                                            AE_HomeScreen::Action::TapPlayButton));
      args_.eventStream->push(E::ScreenEventStartScreenPlayClicked::instance());
    } else {
      sc_->goToNextScreen(onWorldSelectClickChangeScreen());
    }
  });
  start.becameActive()->subscribe(tracker_, [this](const ScreensPart::Unit&) {
    args_.analytics->report(AE_HomeScreen(args_.gamePrefs, NetworkReachability::ReachableViaLocalAreaNetwork,
                                          AE_HomeScreen::Action::Opened));
  });
  start.settingsClick()->subscribe(tracker_, [this](const ScreensPart::Unit&) {
    args_.analytics->report(AE_HomeScreen(args_.gamePrefs, NetworkReachability::ReachableViaLocalAreaNetwork,
                                          AE_HomeScreen::Action::TapSettings));
    args_.analytics->report(AE_MainMenu(AE_MainMenu::Button::Settings));
    sc_->goToNextScreen(screens_->settings->strict());
  });
  // The about button is optional; an edition without one simply gets no subscription.
  start.aboutClick().voidFold([] {},
                              [this](const ScreensPart::Obs<ScreensPart::Unit>& clicks) {
                                clicks->subscribe(tracker_, [this](const ScreensPart::Unit&) {
                                  args_.analytics->report(AE_MainMenu(AE_MainMenu::Button::Info));
                                  sc_->goToNextScreen(screens_->about->strict());
                                });
                              });

  // The result screen asks for the interstitial and the rate-us bubble; followed through every rebuild.
  screens_->levelFinished->onComplete(
      [this](const ScreensPart::Rx<std::shared_ptr<ScreensPart::ILevelFinishedScreen>>& rx) {
        rx->subscribe(tracker_, [this](const std::shared_ptr<ScreensPart::ILevelFinishedScreen>& screen) {
          // Handlers of the previous result screen are dropped before the new one is wired.
          // Otherwise a replaced screen that still emitted could ask for an interstitial alongside
          // its successor. A null screen leaves the tracker empty.
          levelFinishedTracker_.Dispose();
          if (!screen) return;
          screen->showInterstitial()->subscribe(
              levelFinishedTracker_, [this](const ScreensPart::Unit&) { showInterstitial("Result_Screen"); });
          screen->showRateUs()->subscribe(levelFinishedTracker_, [this](const ScreensPart::Unit&) {
            args_.rateUs.voidFold([] {}, [](const auto& r) { r->show(false); });
          });
        });
      });

  // World click, or season choice.
  screens_->seasonWorldSelectEither.voidFold(
      [this](const auto& seasonLazy) {
        // In the season edition, picking a season only changes the selected world and stays on the
        // screen; it is the episode click that moves on to car select. So the world is already set
        // by the time the car screen opens.
        seasonLazy->onComplete(
            [this](const std::shared_ptr<ScreensPart::ISeasonEpisodeSelectScreen>& season) {
              season->selectedSeason()->subscribe(
                  tracker_, [this](const ScreensPart::WorldPtr& w) { args_.selectedWorld->setValue(w); });
              season->episodeClicked()->subscribe(tracker_, [this](const ScreensPart::Unit&) {
                sc_->goToNextScreen(screens_->carSelect->strict()->value());
              });
            });
      },
      [this](const auto& worldLazy) {
        worldLazy->onComplete([this](const std::shared_ptr<ScreensPart::IWorldSelectScreen>& worldSelect) {
          // The handler holds its own screen weakly. A strong pointer would let the subscription
          // keep the screen alive for as long as the tracker lives.
          std::weak_ptr<ScreensPart::IWorldSelectScreen> weak = worldSelect;
          worldSelect->worldClick()->subscribe(tracker_, [this, weak](const ScreensPart::WorldPtr& w) {
            auto self = weak.lock();
            // A click counts only while this very screen is the active one. A second click that
            // arrives after the first has already navigated is ignored, rather than opening
            // another screen on top.
            if (!self || sc_->active()->value() != self) return;
            // The world becomes the selected one even if it turns out to be locked, because the
            // choice is made before the lock is looked at. Code that calls selectedWorld() can't
            // assume an unlocked world.
            args_.selectedWorld->setValue(w);
            // A timed unlock counts as unlocked here. The analytics event takes the opposite flag,
            // true for a locked world, hence the negation.
            const bool unlocked = w->isUnlocked()->value() || w->isUnlockedTimed();
            args_.analytics->report(AE_WorldSelected(w->name(), !unlocked));
            if (unlocked) {
              sc_->goToNextScreen(onWorldSelectClickChangeScreen());
            } else {
              // The unlock screen is opened only if it has a button the player can use; otherwise
              // a short dialog explains why nothing can be done.
              auto unlock = screens_->worldUnlock->strict();
              if (unlock->hasActiveButtons())
                sc_->goToNextScreen(unlock);
              else
                args_.dialogs->shortInfo("No connection to the Internet", "Close");
            }
          });
        });
      });

  // Level click on the current level select.
  screens_->seasonLevelSelectEither.voidFold(
      [](const auto&) {},
      [this](const auto& levelSelectLazy) {
        levelSelectLazy->onComplete(
            [this](const ScreensPart::Rx<std::shared_ptr<ScreensPart::ILevelSelectScreen>>& rx) {
              rx->subscribe(tracker_, [this](const std::shared_ptr<ScreensPart::ILevelSelectScreen>& screen) {
                // As with the result screen, the old screen's click handler goes before the new
                // one is attached, so one click on a level can't start two loads.
                levelSelectTracker_.Dispose();
                if (!screen) return;
                screen->levelStart()->subscribe(levelSelectTracker_, [this](const Level& level) {
                  // Only numbered levels are checked against the world; an extra level, the left
                  // side, passes without a check. A refused click returns before selectedLevel_ is
                  // touched, so the earlier selection stays.
                  if (level.isRight() && !selectedWorld()->canPlayLevel(level.unsafeGetRight())) return;
                  // The level travels through selectedLevel_, not as an argument, so it has to be
                  // set before the load call. The load, the result methods and the next-level rule
                  // all read it from there.
                  selectedLevel_ = level;
                  loadSelectedLevelNormal(false, activeScreenName(), false);
                });
              });
            });
      });
}

// Brings the state outside the screens in line with the screen that has just become active:
// rate-us bubble, settings button, load state and back button.
void ScreensInitPart::screenChanged(const Screen& screen) {
  const ScreensEnum type = screen->screenType();
  if (type != ScreensEnum::LevelFinished) args_.rateUs.voidFold([] {}, [](const auto& r) { r->hide(); });
  if (auto* settings = screens_->start()->settingsButton().get())
    settings->setActive(type == ScreensEnum::Start);
  // Any screen other than Play means no run is in progress. This is what lets the next level load:
  // startLoad accepts only MENU, and after a run the state would otherwise remain PLAYING. For
  // Play itself the state is left alone, as onLevelStarted has already set it.
  if (type != ScreensEnum::Play) loadState_ = LoadState::MENU;
  args_.backButton.voidFold([] {},
                            [&](const BackButton& b) {
                              if (auto* o = b.object.get()) o->setActive(screen->backButtonEnabled());
                            });
}

// Stores the car, plays its sound if one is configured and reports the choice; it does not
// navigate. The car must not be null, since it is dereferenced for its identifier.
void ScreensInitPart::selectACar(const ScreensPart::CarPtr& car) {
  args_.selectedCar->setValue(Option<ScreensPart::CarPtr>(car));
  if (args_.playCarSelectSound) args_.playCarSelectSound(*car);
  args_.analytics->report(AE_CarSelected(car->binding->uniqueIdentifier()));
}

std::string ScreensInitPart::activeScreenName() const {
  return Assets::modules::screen_controller::IScreenExts::analyticsScreenName(*sc_->active()->value());
}

// ---------------------------------------------------------------------------------------------------------
// Screen events

namespace {
// Tells results apart from clicks, so that takeEvent can postpone the former and drop the latter.
// A new kind of finished event needs an entry here as well as a branch in handleScreenEvent, or it
// would be dropped whenever another event came first in its frame.
bool isFinishedEvent(const E::ScreenEvent& e) {
  return dynamic_cast<const E::ScreenEventFinishedVoxLevel*>(&e) ||
         dynamic_cast<const E::ScreenEventFinishedRcLevel*>(&e) ||
         dynamic_cast<const E::ScreenEventFinishedTumbleLevel*>(&e) ||
         dynamic_cast<const E::ScreenEventFinishedEpisode*>(&e);
}
}  // namespace

// The gate in front of handleScreenEvent. An event is first checked against the active screen's
// block, then against the frame limit, and only then handled. A blocked event does not use up the
// frame: another one can still be taken in the same frame once the block is lifted.
void ScreensInitPart::takeEvent(const EventPtr& event) {
  auto log = Lg::Log::d();
  const auto active = sc_->active()->value();
  if (active->blockScreenEvents()->value()) {
    if (Lg::ILogExts::isDebug(*log))
      Lg::ILogExts::debug(*log, fmt::format("{0} event blocked: {1}", "ScreenController", event->text()));
    return;
  }
  auto* eng = engine::Engine::current();
  const std::int32_t frame = eng ? eng->time().frameCount() : 0;
  // Suppose two clicks and a finished level arrive in frame 120. The first click is handled and
  // stamps 120, the second is dropped, and the result is queued and passes through here again in
  // frame 121, with the screen that is active by then.
  if (frame == lastScreenEventFrame_) {
    // A run's result must never be lost to a click of the same frame: it waits for the next frame.
    if (isFinishedEvent(*event)) {
      nextFrame([this, event] { takeEvent(event); });
    }
    return;
  }
  // Stamped before the event is handled, so an event that a handler pushes in the course of its
  // own work already counts as the second one of this frame.
  lastScreenEventFrame_ = frame;
  if (Lg::ILogExts::isDebug(*log))
    Lg::ILogExts::debug(*log, fmt::format("{0} event: {1}", "ScreenController", event->text()));
  if (!handleScreenEvent(event)) Lg::ILogExts::error(*log, "Unhandled screen event: " + event->text());
}

// The two editions differ in their world screen: the left side is the season screen, the right
// side the world select. Both become a plain Screen here, so callers can navigate without knowing
// the edition.
Screen ScreensInitPart::worldSelectOrSeason() {
  return screens_->seasonWorldSelectEither.fold([](const auto& l) -> Screen { return l->strict(); },
                                                [](const auto& r) -> Screen { return r->strict(); });
}

Screen ScreensInitPart::onStartClickChangeScreen() {
  return worldSelectOrSeason();
}

Screen ScreensInitPart::onWorldSelectClickChangeScreen() {
  return screens_->carSelect->strict()->value();
}

// Maps each event type to its navigation rule. True means that a rule took the event, even if
// there was nothing to do in the current edition; false makes takeEvent log an error. A new event
// type needs a branch here.
bool ScreensInitPart::handleScreenEvent(const EventPtr& event) {
  const E::ScreenEvent* e = event.get();
  if (dynamic_cast<const E::ScreenEventStartScreenPlayClicked*>(e)) {
    onNormalGameModeChosen();
  } else if (const auto* change = dynamic_cast<const E::ScreenEventChangeToScreen*>(e)) {
    sc_->goToNextScreen(change->screen);
  } else if (const auto* vox = dynamic_cast<const E::ScreenEventFinishedVoxLevel*>(e)) {
    onVoxLevelCompleted(vox->levelData);
  } else if (const auto* rc = dynamic_cast<const E::ScreenEventFinishedRcLevel*>(e)) {
    // The specialised handler returns false before it has prepared or recorded anything, so the
    // plain handler can then do the whole job with the simpler data nested inside. Were both to
    // run, the level would be recorded as completed twice.
    if (!onRcLevelCompleted(rc->levelData)) onVoxLevelCompleted(rc->levelData.voxData);
  } else if (const auto* tumble = dynamic_cast<const E::ScreenEventFinishedTumbleLevel*>(e)) {
    // The plain data sits two levels down, since tumble data wraps race data, which in turn wraps
    // the vox data.
    if (!onTumbleLevelCompleted(tumble->levelData)) onVoxLevelCompleted(tumble->levelData.rcData.voxData);
  } else if (const auto* episode = dynamic_cast<const E::ScreenEventFinishedEpisode*>(e)) {
    // Here false does not mean that nothing happened: onEpisodeCompleted has by then granted coins
    // and asked for an ad, and leaves recording the level and showing the result to the plain
    // handler.
    if (!onEpisodeCompleted(episode->levelData)) onVoxLevelCompleted(episode->levelData);
  } else if (const auto* restart = dynamic_cast<const E::ScreenEventRestartClicked*>(e)) {
    const auto tag = screens_->seasonLevelSelectEither.isLeft()
                         ? Screens::ScreenTag::GoBackToWhenRestartingWithSeasonEpisodeSelect
                         : Screens::ScreenTag::GoBackToWhenRestarting;
    // Going back has to come before the load. When a run is restarted while it plays, the state is
    // PLAYING and startLoad would refuse; the switch to a screen other than Play puts it back to
    // MENU through screenChanged.
    sc_->backToTags<Screens::ScreenTag>(
        ScreensPart::Tags({tag}), [](const Screens::GameUsableScreen& s) { return ScreensPart::tagsFor(s); });
    loadSelectedLevelNormal(true, restart->screenName, restart->firstTimeExperience);
  } else if (dynamic_cast<const E::ScreenEventHomeClicked*>(e)) {
    sc_->backTo(screens_->start());
  } else if (dynamic_cast<const E::ScreenEventLevelSelectClicked*>(e)) {
    // Only the edition with a level select has a screen to go back to. In the season edition the
    // event is accepted without effect.
    screens_->seasonLevelSelectEither.voidFold([](const auto&) {},
                                               [this](const auto& r) { sc_->backTo(r->strict()->value()); });
  } else if (dynamic_cast<const E::ScreenEventCarSelectClicked*>(e)) {
    sc_->backTo(screens_->carSelect->strict()->value());
  } else if (const auto* next = dynamic_cast<const E::ScreenEventNextLevelClicked*>(e)) {
    if (next->goToOnNextPress.isSome() &&
        next->goToOnNextPress.unsafeGetValue() == ScreensEnum::WeaponsUpgrade)
      return false;
    // An extra level has no number and hence no successor, so Next leads back to the level select.
    // A numbered level goes on to nextLevelRule.
    if (selectedLevel_.isLeft()) {
      screens_->seasonLevelSelectEither.voidFold(
          [](const auto&) {}, [this](const auto& r) { sc_->backTo(r->strict()->value()); });
    } else {
      nextLevelRule(selectedLevel_.unsafeGetRight());
    }
  } else if (dynamic_cast<const E::StartScreenBack*>(e)) {
    if (args_.ads->ready()) {
      args_.ads->showExitAd();
      showQuitPopup();
    }
  } else if (dynamic_cast<const E::ScreenEventSettingsButtonClick*>(e)) {
    sc_->goToNextScreen(screens_->settings->strict());
  } else if (dynamic_cast<const E::ScreenEventAboutButtonClick*>(e)) {
    sc_->goToNextScreen(screens_->about->strict());
  } else if (const auto* url = dynamic_cast<const E::ScreenEventOpenUrl*>(e)) {
    // The players are young children: a link opens only after the parental gate, whatever the edition
    // shows.
    auto open = args_.openUrl;
    // The link and the open function are copied into the callback, because the gate answers later,
    // when the event may be gone. The callback uses nothing from this object.
    const std::string target = url->url;
    sc_->goToNextScreen(screens_->parentalGate->strict()->show(
        [open, target] {
          if (open) open(target);
        },
        url->callSource));
  } else if (dynamic_cast<const E::ScreenEventContinueClicked*>(e)) {
    // Going back to start first drops the screens left from the race, so the world or season
    // screen is entered from start, just as after a press on Play.
    sc_->backTo(screens_->start());
    sc_->goToNextScreen(onStartClickChangeScreen());
  } else if (const auto* back = dynamic_cast<const E::ScreenEventBackClicked*>(e)) {
    sc_->backSkippingTagged<Screens::ScreenTag>(
        back->skipIfContainsAnyOfTheseTags,
        [](const Screens::GameUsableScreen& s) { return ScreensPart::tagsFor(s); });
  } else {
    return false;
  }
  return true;
}

// Decides where Next leads after level n: out of the world after its last level, to the level map
// if the flag asks for that, or straight into the next level.
void ScreensInitPart::nextLevelRule(LevelId n) {
  const auto& world = selectedWorld();
  // Level numbers start at zero. In a world of 10 levels, n = 9 gives 10 >= 10 and is the last
  // level, while n = 8 gives 9 and still has a successor.
  if (n.value() + 1 >= world->binding->numberOfLevels()) {
    const auto& worlds = args_.wModels;
    const auto it = std::find(worlds.begin(), worlds.end(), world);
    const auto i = static_cast<std::int64_t>(it - worlds.begin());
    const auto count = static_cast<std::int64_t>(worlds.size());
    // Take four worlds and external links shown. Finishing the last world (i = 3) opens the
    // finished-all-levels screen. Finishing the second (i = 1) returns to the world select if the
    // next world gets unlocked, and opens the finished screen if not. With external links hidden,
    // the finished screen is never chosen.
    if (!args_.flags.showExternalLinks ||
        (i != count - 1 && args_.flags.unlockNextWorldAfterCompletingAllLevels)) {
      screens_->seasonWorldSelectEither.voidFold([](const auto&) {},
                                                 [this](const auto& r) { sc_->backTo(r->strict()); });
    } else {
      sc_->replaceCurrentScreen(screens_->finishedAllLevels->strict());
    }
  } else if (args_.flags.openMapUponPressingNextInLevelFinishedScreen &&
             screens_->seasonLevelSelectEither.isRight()) {
    // The isRight test in the condition above is what permits the unchecked access here.
    sc_->backTo(screens_->seasonLevelSelectEither.unsafeGetRight()->strict()->value());
  } else {
    nextLevel(n);
  }
}

void ScreensInitPart::onNormalGameModeChosen() {
  const auto& prefs = *args_.gamePrefs;
  // All three conditions must hold for Play to skip the world and car screens and start the first
  // level directly. In that case the first car of the world is chosen for the player; a world
  // without car models leaves the selection as it was.
  if (args_.flags.useFirstTimeExperience && prefs.firstSession() && prefs.firstRace()) {
    const auto& world = selectedWorld();
    if (!world->carsSkinModels.empty())
      args_.selectedCar->setValue(Option<ScreensPart::CarPtr>(world->carsSkinModels.front()));
    selectedLevel_ = Level::Right(LevelId(0));
    loadSelectedLevelNormal(false, activeScreenName(), true);
    return;
  }
  sc_->goToNextScreen(onStartClickChangeScreen());
}

void ScreensInitPart::showQuitPopup() {
  // The answer comes later, so the callback gets its own copy of the quit function and does not
  // depend on this object. Answering No, or having no quit function, does nothing.
  auto quit = args_.quitGame;
  args_.dialogs->question("Do you want to quit the game?", "Yes", "No").onComplete([quit](bool yes) {
    if (yes && quit) quit();
  });
}

// ---------------------------------------------------------------------------------------------------------
// Level loading

struct ScreensInitPart::LoadRequest {
  // A request gathers what one load needs and is shared by the callbacks that carry the load
  // across frames. What it holds was fixed when the load was asked for, so a later change of
  // selectedLevel_ doesn't alter the level being loaded.
  LevelToPlay toPlay;
  // Left names a single scene that holds the whole level; right describes a level assembled from
  // several scene files. startSceneLoad takes a different path for each.
  com::quillbeam::WrenLib::Functional::Either<std::string, Models::WorldModel::BlockLevelData> levelLoadData =
      decltype(levelLoadData)::Left("");
  // May be null when the world has no shared settings.
  std::shared_ptr<const WorldCommonParams> commonParams;
  Models::LevelDifficulty::AdvantageRef playerAdvantage;
  NormalLevelInitParams specificParams;
  std::vector<std::shared_ptr<Models::IOnLevelLoad>> onLoadCallbacks;
  // The engine's real-time clock at the start (a headless engine's is simulated).
  double startedAt = 0.0;
  // Meaningful only while subscribed is true.
  std::uint64_t levelStartToken = 0;
  // Set while the level-start handler is registered. The success path and the failure path both
  // test and clear it, so the handler is removed once at most.
  bool subscribed = false;
};

// Does not check that a next level exists or may be played. nextLevelRule calls it only after
// ruling out the last level of the world.
void ScreensInitPart::nextLevel(LevelId current) {
  selectedLevel_ = Level::Right(current.next());
  loadSelectedLevelNormal(false, activeScreenName(), false);
}

// Asks the world first, unlike nextLevel. A refusal changes nothing, not even the selected level.
void ScreensInitPart::tryLoadLevel(LevelId level) {
  if (!selectedWorld()->canPlayLevel(level)) return;
  selectedLevel_ = Level::Right(level);
  loadSelectedLevelNormal(false, activeScreenName(), false);
}

// Takes a snapshot of the current selection, so selectedLevel_, the world and the car must be set
// before the call.
ScreensInitPart::LevelToPlay ScreensInitPart::levelToPlay(bool firstTimeExperience) const {
  const auto world = selectedWorld();
  LevelToPlay p;
  p.world = WorldId(world->name());
  p.level = selectedLevel_;
  // An extra level is labelled by its preference key, a numbered one by the label its world gives
  // it. This label also goes into the analytics and the error messages of the load.
  p.label = selectedLevel_.fold([](const Models::ExtraLevelId& extra) { return extra.prefKey(); },
                                [&](const LevelId& id) { return world->getLevelLabel(id); });
  const auto car = args_.selectedCar->value();
  // Without a selected car, the car and its parts keep their default values.
  if (car.isSome()) {
    const ScreensPart::CarPtr& model = car.unsafeGetValue();
    p.car = model->binding;
    if (args_.currentCarParts) p.carParts = args_.currentCarParts(*model);
  }
  p.firstTimeExperience = firstTimeExperience;
  // Read before the run begins, so it tells whether the level had been completed earlier, not the
  // outcome of this run.
  p.finishedBefore = world->isLevelCompleted(selectedLevel_)->value();
  p.withWeapons = args_.weaponUpgradeData.isSome();
  return p;
}

// Collects the parameters of a normal run from the current world, level and car and passes them to
// loadLevel. Every route into a level in this class comes through here: level click, next, restart
// and the first-time run.
void ScreensInitPart::loadSelectedLevelNormal(bool, const std::string&, bool firstTimeExperience) {
  args_.gamePrefs->newRace();
  const auto world = selectedWorld();
  const WorldLevelData data = worldData(*world);
  NormalLevelInitParams p;
  // Filled only for a numbered level made of blocks. A numbered level that is a single scene
  // yields no right value.
  if (selectedLevel_.isRight())
    p.blockLevelLoadDataOpt = world->getLevelLoadData(selectedLevel_.unsafeGetRight()).rightValue();
  const auto car = args_.selectedCar->value();
  engine::Handle<engine::Template> override;
  if (car.isSome() && args_.carPrefabOverride) override = args_.carPrefabOverride(*car.unsafeGetValue());
  // The override wins only if it is alive. With no car, no override function or an empty answer,
  // the world's own car template is used.
  p.carPrefab = override.alive() ? override : data.carPhysics;
  p.playUI = data.playUI;
  p.maybePlayerHp = data.playerHp;
  p.goIcon = data.playIcon;
  p.loading = args_.loading;
  // Counts permanently unlocked worlds only. Elsewhere a timed unlock is treated like a real one,
  // but it does not add to this number.
  p.worldsUnlocked = static_cast<std::int32_t>(std::count_if(
      args_.wModels.begin(), args_.wModels.end(), [](const auto& w) { return w->isUnlocked()->value(); }));
  p.weaponData = args_.weaponUpgradeData;
  loadLevel(levelToPlay(firstTimeExperience), world, std::move(p));
}

// Builds the request and hands it to startLoad. The return value says whether the load was
// accepted, not whether the level has loaded, which is decided frames later.
bool ScreensInitPart::loadLevel(const LevelToPlay& toPlay, const ScreensPart::WorldPtr& world,
                                NormalLevelInitParams specificParams) {
  const Level& level = toPlay.level;
  world->levelStarted(level);
  auto request = std::make_shared<LoadRequest>();
  request->toPlay = toPlay;
  // Three kinds of level shrink to two ways of loading: an extra level and a numbered level with
  // its own scene both become a scene name on the left, and only block data goes to the right.
  request->levelLoadData = level.fold(
      [](const Models::ExtraLevelId& extra) {
        return F::Either<std::string, Models::WorldModel::BlockLevelData>::Left(extra.sceneName.name);
      },
      [&](const LevelId& id) {
        return world->getLevelLoadData(id).fold(
            [](const Models::WorldModel::SceneName& s) {
              return F::Either<std::string, Models::WorldModel::BlockLevelData>::Left(s.name);
            },
            [](const Models::WorldModel::BlockLevelData& b) {
              return F::Either<std::string, Models::WorldModel::BlockLevelData>::Right(b);
            });
      });
  request->commonParams = worldData(*world).commonParams;
  request->playerAdvantage = world->playerAdvantage(level);
  request->specificParams = std::move(specificParams);
  request->onLoadCallbacks = world->onLoadCallbacks;
  const bool accepted = startLoad(request);
  for (const auto& callback : world->onLoadCallbacks) callback->run();
  return accepted;
}

bool ScreensInitPart::startLoad(const std::shared_ptr<LoadRequest>& request) {
  auto log = Lg::Log::d();
  // One load at a time, and none during a run. Of two quick level clicks the first sets LOADING
  // and the second is refused here, which leaves the first load undisturbed.
  if (loadState_ != LoadState::MENU) {
    if (Lg::ILogExts::isInfo(*log))
      Lg::ILogExts::info(*log, "Load level called in wrong state: " + toString(loadState_));
    return false;
  }
  request->startedAt = Models::GameClock::realtimeSinceStartup();
  loadState_ = LoadState::LOADING;
  // A world without shared settings gets the gravity of a default-constructed WorldCommonParams,
  // so a value left by the previous world can't carry over.
  engine::Physics2D::setGravity(
      {0, request->commonParams ? request->commonParams->_gravity : WorldCommonParams{}._gravity});
  args_.loading->startedLoading(true, true);
  // Registered before any scene starts loading, because the level may announce its start as soon
  // as its scene is in. Registering after that would miss the call and leave the state at LOADING.
  request->levelStartToken = Assets::Code::Level::addOnLevelStart(
      [this, request](Assets::Code::Level&) { onLevelStarted(request); });
  request->subscribed = true;
  args_.loading->setProgress(0);
  if (args_.storage) args_.storage->backend->save();
  // The scene work waits one frame, so the loading cover raised above can appear first. Going
  // through nextFrame also drops the load if this object is destroyed in the meantime.
  nextFrame([this, request] { startSceneLoad(request); });
  args_.analytics->report(AE_LevelStarted(request->toPlay.label));
  return true;
}

std::string ScreensInitPart::scenePathToName(const std::string& path) {
  // The file name less its suffix, whatever the suffix: block scenes are the data tree's ".json" files.
  return engine::SceneManager::sceneNameOf(path);
}

// The common exit for a failed scene operation. It undoes what startLoad set up: the level-start
// handler, the loading cover and the LOADING state.
void ScreensInitPart::abandonLoad(const std::shared_ptr<LoadRequest>& request, const std::string& why) {
  // A level that cannot load leaves the menu usable: no stuck cover, no ignored back presses.
  Lg::ILogExts::error(*Lg::Log::d(),
                      fmt::format("Level {0} could not be loaded: {1}", request->toPlay.label, why));
  // If the handler stayed registered, the start of a later level would run onLevelStarted for this
  // failed request too.
  if (request->subscribed) {
    Assets::Code::Level::removeOnLevelStart(request->levelStartToken);
    request->subscribed = false;
  }
  args_.loading->finishedLoading();
  // Only LOADING is reset. If the state has moved on in the meantime, it belongs to something else
  // and is kept.
  if (loadState_ == LoadState::LOADING) loadState_ = LoadState::MENU;
}

// Loads a single scene directly, or a block level in two stages: first all its parts, then the
// world's data scene. Each stage is a poll function that returns true while there is more to wait
// for. It is called once at once and handed to everyFrame only if it isn't finished.
void ScreensInitPart::startSceneLoad(const std::shared_ptr<LoadRequest>& request) {
  auto* eng = engine::Engine::current();
  if (!eng) return;
  auto& scenes = eng->scenes();
  if (request->levelLoadData.isLeft()) {
    const std::string name = request->levelLoadData.unsafeGetLeft();
    auto op = scenes.loadSceneAsync(name, engine::LoadSceneMode::Single);
    // The poll keeps the operation and the request alive by capturing their shared pointers.
    // Failure is tested first, so a failed operation never gets as far as the progress or
    // completion steps.
    auto poll = [this, request, op, name] {
      if (op->failed()) {
        abandonLoad(request, op->error());
        return false;
      }
      args_.loading->setProgress(op->progress());
      if (!op->isDone()) return true;
      // The engine is fetched again instead of reusing the pointer from above, since this line may
      // run many frames later, when that engine may no longer be current.
      if (auto* eng2 = engine::Engine::current())
        if (auto* scene = eng2->scenes().findScene(name)) eng2->scenes().setActiveScene(*scene);
      args_.loading->finishedLoading();
      return false;
    };
    if (poll()) everyFrame(poll);
    return;
  }
  const auto& blocks = request->levelLoadData.unsafeGetRight();
  std::vector<std::string> paths;
  // Several parts of a level can name the same scene file, and each file is loaded only once.
  // Parts A, B, A give the paths A, B, in the order of first appearance.
  std::unordered_set<std::string> seen;
  for (const auto& part : blocks.levelData)
    if (seen.insert(part.scenePath.path).second) paths.push_back(part.scenePath.path);
  std::vector<std::shared_ptr<engine::SceneLoadOperation>> ops;
  for (const auto& path : paths)
    ops.push_back(scenes.loadSceneAsync(scenePathToName(path), engine::LoadSceneMode::Additive));
  const std::string dataScenePath = blocks.worldDataScenePath;
  auto pollBlocks = [this, request, ops, dataScenePath] {
    float sum = 0;
    for (const auto& op : ops) {
      if (op->failed()) {
        abandonLoad(request, op->error());
        return false;
      }
      sum += op->progress();
    }
    // The parts count equally and fill the first half of the bar. Three parts at 1.0, 0.5 and 0.0
    // average 0.5, which shows as 0.25. With no parts the stage counts as complete, which also
    // avoids a division by zero.
    const float progress = ops.empty() ? 1.0f : sum / static_cast<float>(ops.size());
    args_.loading->setProgress(progress * 0.5f);
    // The data scene is requested only when every part is fully loaded, since an average below 1
    // means that at least one is still under way.
    if (progress < 1) return true;
    auto* eng2 = engine::Engine::current();
    if (!eng2) return false;
    auto dataOp =
        eng2->scenes().loadSceneAsync(scenePathToName(dataScenePath), engine::LoadSceneMode::Additive);
    auto pollData = [this, request, dataOp, dataScenePath] {
      if (dataOp->failed()) {
        abandonLoad(request, dataOp->error());
        return false;
      }
      // The data scene fills the second half: at 0.4 of its own progress the bar stands at 0.5 +
      // 0.5 * 0.4 = 0.7.
      args_.loading->setProgress(0.5f + 0.5f * dataOp->progress());
      if (!dataOp->isDone()) return true;
      if (auto* eng3 = engine::Engine::current()) {
        // The scene was requested by its short name while the block data holds a path, so it is
        // looked up under both. If neither matches, the active scene stays as it is.
        engine::Scene* scene = eng3->scenes().findScene(dataScenePath);
        if (!scene) scene = eng3->scenes().findScene(scenePathToName(dataScenePath));
        if (scene) eng3->scenes().setActiveScene(*scene);
      }
      args_.loading->finishedLoading();
      return false;
    };
    if (pollData()) everyFrame(pollData);
    // Ends the polling of the first stage. The second stage has its own loop by now, and returning
    // true here would request the data scene again in the next frame.
    return false;
  };
  if (pollBlocks()) everyFrame(pollBlocks);
}

// Called when a level announces its start. It turns the finished load into a run: it drops the
// handler, sets the state, fills the run's parameters and opens the play screen.
void ScreensInitPart::onLevelStarted(const std::shared_ptr<LoadRequest>& request) {
  // Removed first, so the start of the next level, for instance after a restart, isn't answered
  // with this old request as well.
  if (request->subscribed) {
    Assets::Code::Level::removeOnLevelStart(request->levelStartToken);
    request->subscribed = false;
  }
  // Set before the play screen opens, because screenChanged leaves the state alone for Play and
  // nothing else would end LOADING.
  loadState_ = LoadState::PLAYING;
  LevelInitParams params;
  params.toPlay = request->toPlay;
  params.carAudio = args_.defaultCarDriveAudio;
  params.backgroundScale = cameraBackgroundScale_;
  params.eventStream = args_.eventStream;
  params.worldParams = request->commonParams;
  params.createShopDialog = createShopDialog();
  params.carSkinModelFactory = args_.carSkinModelFactory;
  params.playerAdvantage = request->playerAdvantage;
  params.finishPlaceData = worldData(*selectedWorld()).finishPlace;
  params.levelUpModule = levelUpModule();
  params.levelInitParams = request->specificParams;
  try {
    afterLevelLoad(params);
  } catch (const std::exception& ex) {
    // A level whose run cannot start returns to the menu instead of leaving back presses ignored.
    Lg::ILogExts::error(*Lg::Log::d(), "Level run could not start for " + request->toPlay.label, ex);
    loadState_ = LoadState::MENU;
    return;
  }
  for (const auto& callback : request->onLoadCallbacks) callback->run();
  auto log = Lg::Log::d();
  if (Lg::ILogExts::isDebug(*log)) {
    const std::string levelText =
        request->toPlay.level.fold([](const Models::ExtraLevelId& e) { return e.prefKey(); },
                                   [](const LevelId& id) { return std::to_string(id.value()); });
    // A time span: hours:minutes:seconds and seven decimals.
    const auto ticks =
        static_cast<long long>((Models::GameClock::realtimeSinceStartup() - request->startedAt) * 1e7);
    // There are ten million ticks to the second. A load of 3725.5 seconds has 37255000000 ticks,
    // hence 3725 whole seconds, and prints as 01:02:05.5000000.
    const long long seconds = ticks / 10000000;
    const std::string span = fmt::format("{0:02}:{1:02}:{2:02}.{3:07}", seconds / 3600, (seconds / 60) % 60,
                                         seconds % 60, ticks % 10000000);
    Lg::ILogExts::debug(*log, fmt::format("Level {0} loaded in {1}", levelText, span));
  }
}

// Activates the play screen's scene object before the run is created, then navigates to the run
// that createLevelRun returns, not to the play screen itself. An exception from here is caught in
// onLevelStarted.
void ScreensInitPart::afterLevelLoad(const LevelInitParams& levelParams) {
  auto play = screens_->play->strict();
  if (auto* o = play->sceneObject().get()) o->setActive(true);
  Screen run = play->createLevelRun(levelParams);
  sc_->goToNextScreen(run);
}

// ---------------------------------------------------------------------------------------------------------
// Results

RaceEventData ScreensInitPart::getRaceEventAnalyticsData() const {
  // Here the level is reported by its raw number, counted from zero, so the first level is "0";
  // this differs from the label used for the level-started event.
  RaceEventData d;
  d.world = worldData(*selectedWorld()).worldName;
  d.level = selectedLevel_.fold([](const Models::ExtraLevelId& e) { return e.prefKey(); },
                                [](const LevelId& id) { return std::to_string(id.value()); });
  const auto car = args_.selectedCar->value();
  // Three cases: no car gives the fixed no-car text, a car with a title function gives its title,
  // and a car without one gives its unique identifier.
  d.currentVehicle = car.isSome() ? (args_.carTitle ? args_.carTitle(*car.unsafeGetValue())
                                                    : car.unsafeGetValue()->binding->uniqueIdentifier())
                                  : std::string(RaceEventData::kNoCarSelected);
  return d;
}

// Does nothing when no ad is ready, so callers needn't check beforehand and must not count on an
// ad having been shown.
void ScreensInitPart::showInterstitial(const std::string& placement) {
  if (args_.ads->ready()) args_.ads->showInterstitial(placement);
}

// The plain result handler and the fallback for the specialised ones. Like them it keeps to one
// order: prepare the result screen, record the completion in the world, then navigate.
void ScreensInitPart::onVoxLevelCompleted(const Models::LevelCompletedVoxData& data) {
  auto screen = screens_->levelFinished->strict()->value();
  // The richest interface is tried first, so a screen that implements both the coin and the normal
  // one is prepared with coins. A screen with neither gets the basic preparation.
  if (auto* withCoins = dynamic_cast<ScreensPart::ILevelFinishedScreenWithCoins*>(screen.get()))
    withCoins->prepareForShowing(selectedLevel_, data, false);
  else if (auto* normal = dynamic_cast<ScreensPart::ILevelFinishedScreenNormal*>(screen.get()))
    normal->prepareForShowing(selectedLevel_, data.levelCompleteData);
  else
    screen->prepareForShowingBase(data.levelCompleteData);
  selectedWorld()->normalLevelCompleted(selectedLevel_, data.levelCompleteData);
  onNormalModeLevelCompleted();
}

// Applies only if the edition isn't the season one and its result screen can show a race. Both
// tests come before any change, so on false the caller can hand the same result to
// onVoxLevelCompleted.
bool ScreensInitPart::onRcLevelCompleted(const Models::LevelCompletedRcData& data) {
  if (screens_->seasonLevelSelectEither.isLeft()) return false;
  auto screen = screens_->levelFinished->strict()->value();
  auto* rc = dynamic_cast<ScreensPart::ILevelFinishedScreenRC*>(screen.get());
  if (!rc) return false;
  rc->prepareForShowingRace(selectedLevel_, data, *args_.gamePrefs, getRaceEventAnalyticsData());
  selectedWorld()->normalLevelCompleted(selectedLevel_, data.voxData.levelCompleteData);
  onNormalModeLevelCompleted();
  return true;
}

// Depends only on whether the result screen can show a tumble result; the edition isn't consulted.
// Again, false is returned before anything is changed.
bool ScreensInitPart::onTumbleLevelCompleted(const Models::LevelCompletedTumbleData& data) {
  auto screen = screens_->levelFinished->strict()->value();
  auto* tumble = dynamic_cast<ScreensPart::ILevelFinishedScreenTumble*>(screen.get());
  if (!tumble) return false;
  tumble->prepareForShowingTumble(selectedLevel_, data, *args_.gamePrefs, getRaceEventAnalyticsData());
  selectedWorld()->normalLevelCompleted(selectedLevel_, data.rcData.voxData.levelCompleteData);
  onNormalModeLevelCompleted();
  return true;
}

// Grants the coins and requests an ad in every edition, but records the level and navigates only
// in the season one. Elsewhere it returns false and the caller passes the data to
// onVoxLevelCompleted for the rest.
bool ScreensInitPart::onEpisodeCompleted(const Models::LevelCompletedVoxData& data) {
  const bool seasonEdition = screens_->seasonLevelSelectEither.isLeft();
  maybeCoinsModuleOpt().voidFold([] {},
                                 [&](const Act<std::int32_t>& addCoins) {
                                   const auto& common = data.levelCompleteData.commonData;
                                   if (!common) return;
                                   const std::uint32_t coins = common->coinsReward.options.additionalCoins();
                                   // The reward is unsigned while the coin function takes a signed
                                   // number, so large values are capped. A reward of 3000000000
                                   // becomes 2147483647; a bare cast would turn it negative and
                                   // take coins away.
                                   addCoins(coins > static_cast<std::uint32_t>(INT32_MAX)
                                                ? INT32_MAX
                                                : static_cast<std::int32_t>(coins));
                                 });
  // Counted from one: LevelId 2 is the third level and gives n = 3, the one that offers a rewarded
  // ad when available. An extra level gets -1 and so never matches.
  const std::int32_t n = selectedLevel_.isRight() ? selectedLevel_.unsafeGetRight().value() + 1 : -1;
  if (n == 3 && args_.ads->rewardedAvailable("Fallback_Reward"))
    args_.ads->showRewarded(worldData(*selectedWorld()).worldName + "_3", "Fallback_Reward");
  else
    showInterstitial("Result_Screen");
  if (!seasonEdition) return false;
  selectedWorld()->normalLevelCompleted(selectedLevel_, data.levelCompleteData);
  onNormalModeLevelCompleted();
  auto season = screens_->seasonLevelSelectEither.unsafeGetLeft()->strict();
  // A first-time run starts directly from Play without passing the season screen, so that screen
  // is opened as a new one. In a normal run it was visited on the way in, and the controller goes
  // back to it.
  if (data.levelCompleteData.firstTimeExperience)
    sc_->goToNextScreen(season);
  else
    sc_->backTo(season);
  return true;
}

// Shows the result, unless the world is no longer open. Callers record the completion before this,
// so the level counts as finished even when the result screen is skipped.
void ScreensInitPart::onNormalModeLevelCompleted() {
  const auto& world = selectedWorld();
  if (world->isUnlocked()->value() || world->isUnlockedTimed()) {
    sc_->goToNextScreen(screens_->levelFinished->strict()->value());
    return;
  }
  // A timed unlock may run out during the race. The world or season screen is restored first and
  // the unlock screen opened from there, so leaving the unlock screen leads to the world choice
  // and not back into the finished run.
  sc_->backTo(worldSelectOrSeason());
  sc_->goToNextScreen(screens_->worldUnlock->strict());
  args_.dialogs->shortInfo("Time's up!", "Close");
}

}  // namespace Assets::Code::Init
