// The start screen's builder: the game's own from its template, with the edition's logo, play icon,
// settings, about and shop buttons, its free-coins button and the publisher's items; a plain screen over
// the main scene's "StartScreen" where the data has no start screen template (its "PlayButton" starts;
// back quits).
#include <stdexcept>

#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Code/Init/FreeCoinsButtonPart.hpp"
#include "Assets/Code/Init/PublisherItemsPart.hpp"
#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Code/Screens/Events/ScreenEventOpenBuyCoinsScreen.hpp"
#include "Assets/Code/Screens/StartScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_MainMenu.hpp"
#include "Assets/Plugins/kit_gps_bridge/GpsBindingNoOp.hpp"
#include "Assets/Plugins/modules/screen-controller/IScreenExts.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;
namespace S = Assets::Code::Screens;
using S::ScreensEnum;
using ScreensPart::Option;

namespace {

// The start screen's shop button opens the shop on its coins page.
void joinShopButton(const ScreenBuildContext& st, S::StartScreen::Init& start) {
  if (start.shopButtonOpt().isNone()) return;
  auto* button = start.shopButtonOpt().get().get();
  auto* click = button ? button->getComponentInChildren<W::Components::ui::UIClickForwarder>(true) : nullptr;
  if (!click) return;
  button->setName("ShopButton");
  auto events = st.args.eventStream;
  auto analytics = st.args.analytics;
  click->onClick()->subscribe(W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(*button),
                              [events, analytics](const ScreensPart::Unit&) {
                                if (analytics) analytics->report(AE_MainMenu(AE_MainMenu::Button::Shop));
                                events->push(S::Events::ScreenEventOpenBuyCoinsScreen::instance());
                              });
}

// The free-coins button in the start screen's holder, where the edition has one and coins and ads.
void addFreeCoinsButton(const std::shared_ptr<ScreenBuildContext>& st,
                        const std::shared_ptr<S::StartScreen::Init>& screen) {
  const auto* vox = dynamic_cast<const GameType::DataForGameTypeVOX*>(st->edition());
  if (!vox || !st->coins || !st->ads) return;
  vox->freeCoinsButton().voidFold(
      [] {},
      [&](const engine::Handle<engine::Template>& prefab) {
        FreeCoinsButtonArgs f;
        f.prefab = prefab.get();
        f.holder = screen->freeCoinsHolder();
        f.rewardedAds = st->ads->rewardedAds;
        f.adsDisabled = st->args.adsDisabled;
        f.coins = &st->coins->model();
        f.coinsToGive =
            Configuration::DefaultGameConfigs::voxs()->coins().coinsToGiveForWatchedRewardedAd.value;
        f.analytics = st->args.analytics;
        f.screenName = [weak = std::weak_ptr<S::StartScreen::Init>(screen)] {
          auto s = weak.lock();
          return s ? Assets::modules::screen_controller::IScreenExts::analyticsScreenName(*s)
                   : std::string("Start");
        };
        createFreeCoinsButton(f);
      });
}

// The publisher's items, when the edition has them, once the publisher API is ready.
std::shared_ptr<PublisherItemsPart> publisherItemsOf(const std::shared_ptr<ScreenBuildContext>& st,
                                                     engine::SceneObject& o) {
  const auto* vox = dynamic_cast<const GameType::DataForGameTypeVOX*>(st->edition());
  std::shared_ptr<PublisherItemsPart> publisherItems;
  if (vox && st->ads)
    vox->kelmarItems().voidFold(
        [] {},
        [&](const S::Bindings::KelmarItems& items) {
          // The players are young children: the publisher's pages open past the parental gate only.
          std::weak_ptr<ScreenBuildContext> weakSt = st;
          auto gate = [weakSt](std::function<void()> pass, const std::string& source) {
            auto s = weakSt.lock();
            if (!s || !s->part) return;
            s->part->sc().goToNextScreen(
                s->part->screens().parentalGate->strict()->show(std::move(pass), source));
          };
          publisherItems = std::make_shared<PublisherItemsPart>(
              items, o.transform(), st->coins ? &st->coins->model() : nullptr, std::move(gate));
          st->ads->ads().onComplete(
              [weak = std::weak_ptr<PublisherItemsPart>(publisherItems)](
                  const std::shared_ptr<com::quillbeam::WrenGame::kelmar::IKelmarAPI>& api) {
                if (auto p = weak.lock()) p->apiReady(api);
              });
        });
  return publisherItems;
}

std::shared_ptr<ScreensPart::IStartScreen> gameStart(const std::shared_ptr<ScreenBuildContext>& st,
                                                     engine::Template& startTemplate, const Act<>& quitGame) {
  const auto* ed = st->edition();
  using TOpt = Option<engine::Handle<engine::Template>>;
  auto& o = st->clone(&startTemplate, "the start screen");
  auto* backing = o.getComponent<S::StartScreen>();
  if (!backing) throw std::runtime_error("GameScreensPart: the start screen template has no StartScreen");
  auto logo = ed && ed->_logoUiPrefab.get()
                  ? ed->_logoUiPrefab
                  : engine::Handle<engine::Template>(loadTemplate("Screens/StartLogo"));
  // A promotion's logo stands in for the edition's, with its own play-button offset.
  if (st->ads && st->ads->args.ggPromotion.isSome() && st->ads->args.ggPromotion.get().logo().alive())
    logo = st->ads->args.ggPromotion.get().logo();
  const auto settingsButton = engine::Handle<engine::Template>(ScreenBuildContext::either(
      ed ? ed->_settingsButton : engine::Handle<engine::Template>(), "Screens/StartSettingsButton"));
  TOpt about = ed ? ed->aboutButtonPrefabOpt() : TOpt();
  if (about.isNone())
    if (auto* t = loadTemplate("Screens/StartAboutButton")) about = TOpt(engine::Handle<engine::Template>(t));
  S::StartScreen::Init::PlayIcon icon =
      S::StartScreen::Init::PlayIcon::Left(engine::Handle<engine::Sprite>());
  // The edition's play button where it names one; the screen's own otherwise.
  if (ed && (ed->_playIconEither.isA() || ed->_playIconEither.b.alive())) icon = ed->_playIconEither.value();
  // The sign-in button and the leaderboards popup, where the game has Play Games.
  Option<S::StartScreen::LeaderboardsAchievements> gps;
  // Where the services are missing (the no-op binding) there is nothing to sign in to: no button.
  if (st->args.gps && st->args.gps != com::quillbeam::WrenGame::kit_gps_bridge::GpsBindingNoOp::instance() &&
      st->args.leaderboardsAchievementsOpt.isSome()) {
    const auto& data = st->args.leaderboardsAchievementsOpt.get();
    if (data.signInButtonBinding() && data.binding())
      gps = Option<S::StartScreen::LeaderboardsAchievements>(S::StartScreen::LeaderboardsAchievements{
          data._signInButtonBinding, data._binding, data.leaderboards()});
  }
  auto screen = std::make_shared<S::StartScreen::Init>(
      *backing, logo.alive() ? TOpt(logo) : TOpt(), icon, st->args.eventStream,
      Option<engine::Handle<engine::SceneObject>>(), gps.isSome() ? st->args.gps : nullptr, gps,
      st->args.analytics, settingsButton, about, st->shopButton(), /*enableCoinsView*/ st->coins != nullptr);
  joinShopButton(*st, *screen);
  addFreeCoinsButton(st, screen);
  o.setActive(false);
  const bool dialogs = ed && ed->gamePrefabs.dialogPrefab.alive() && st->main().canvasForeground.alive();
  if (!dialogs) screen->quitOnBack(quitGame);
  if (auto items = publisherItemsOf(st, o))
    screen->onShownAndCovered([items] { items->startScreenActive(); },
                              [items] { items->startScreenCovered(); });
  return screen;
}

// A plain start screen over the main scene's object: its "PlayButton" starts; the back key quits the game.
class StartScreenStandIn final : public ScreensPart::Plain<ScreensPart::IStartScreen> {
 public:
  StartScreenStandIn(engine::Handle<engine::SceneObject> object, ScreensPart::Obs<ScreensPart::Unit> play,
                     Act<> quit)
      : Plain(ScreensEnum::Start, std::move(object)), play_(std::move(play)), quit_(std::move(quit)) {}
  bool handleBack() override {
    if (quit_) quit_();
    return true;
  }
  ScreensPart::Obs<ScreensPart::Unit> startClick() const override { return play_; }
  ScreensPart::Obs<ScreensPart::Unit> settingsClick() override { return never_; }
  Option<ScreensPart::Obs<ScreensPart::Unit>> aboutClick() override { return {}; }
  ScreensPart::Obs<ScreensPart::Unit> becameActive() override { return onBecomeActiveObs(); }
  engine::Handle<engine::SceneObject> settingsButton() override { return {}; }

 private:
  ScreensPart::Obs<ScreensPart::Unit> play_;
  std::shared_ptr<W::Reactive::Subject<ScreensPart::Unit>> never_ =
      W::Reactive::Subject<ScreensPart::Unit>::a();
  Act<> quit_;
};

std::shared_ptr<ScreensPart::IStartScreen> plainStart(engine::Scene& scene, engine::SceneObject* plain,
                                                      const Act<>& quitGame) {
  engine::SceneObject* o = plain ? plain : &scene.createObject("StartScreen");
  o->setActive(false);
  std::shared_ptr<W::Reactive::IRxObservable<ScreensPart::Unit>> clicks =
      W::Reactive::Subject<ScreensPart::Unit>::a();
  o->forEachInTree([&clicks](engine::SceneObject& x) {
    if (x.name() == "PlayButton")
      if (auto* f = x.getComponent<W::Components::ui::UIClickForwarder>()) clicks = f->onClick();
  });
  return std::make_shared<StartScreenStandIn>(engine::Handle<engine::SceneObject>(o), clicks, quitGame);
}

}  // namespace

void Builders::startScreen(const std::shared_ptr<ScreenBuildContext>& st, ScreenBuilderSlots& slots) {
  auto& scene = st->scene();
  engine::SceneObject* plain = scene.findObject("/StartScreen", true);
  // The menus, the canvas and Main outlive every level scene; the level scenes bring their own camera.
  for (auto* root : scene.rootObjects())
    if (root->name() != "Main Camera") root->surviveSceneLoads();
  auto* startTemplate = loadTemplate("Screens/StartScreen");
  auto start = startTemplate && !plain ? gameStart(st, *startTemplate, slots.args.quitGame)
                                       : plainStart(scene, plain, slots.args.quitGame);
  st->start = start;
  slots.args.screens.start = [start] { return start; };
}

}  // namespace Assets::Code::Init
