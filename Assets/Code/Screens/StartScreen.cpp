/*
 * Assembles the start screen from templates, exposes its button clicks as streams and animates its
 * first appearance. The constructor clones the buttons, the logo and the optional Play Games parts
 * under the screen's transform and keeps handles to them; the accessors resolve those handles at
 * each call and cope with objects that are gone. Entering lays the children out again, then drops
 * in the logo and play image the first time only. Subscriptions live in two places: button clicks
 * in the scene object's tracker, waits for a sign-in in this object's own tracker, which the
 * destructor disposes.
 */
#include "Assets/Code/Screens/StartScreen.hpp"

#include <stdexcept>
#include <string>

#include "Assets/Code/Screens/Events/StartScreenBack.hpp"
#include "Assets/Code/UI/UiAnimationsVox.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_MainMenu.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
namespace G = com::quillbeam::kit_gps_bridge;
using Assets::Code::Init::AE_MainMenu;
using W::Functional::Unit;

namespace {
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<StartScreen>("StartScreen");
  engine::registerComponentType<UI::LogoUIBinding>("LogoUIBinding");
  return true;
}();

// Throws for an unset template or a failed build, so callers can use the returned reference
// without checks. `what` serves only to name the piece in the message.
engine::SceneObject& cloneUnder(const engine::Handle<engine::Template>& t, engine::Transform& parent,
                                const char* what) {
  const engine::Template* tmpl = t.get();
  if (tmpl == nullptr)
    throw std::runtime_error(std::string("StartScreen: the ") + what + " template is not set");
  engine::SceneObject* o = tmpl->instantiate(parent);
  if (o == nullptr)
    throw std::runtime_error(std::string("StartScreen: the ") + what + " template did not build");
  return *o;
}

// Asks the given object itself for the component, while clicksOf also searches its children. A
// missing component stops the construction of the screen.
template <class C>
C& componentOf(engine::SceneObject& o, const char* what) {
  if (auto* c = o.getComponent<C>()) return *c;
  throw std::runtime_error(std::string("StartScreen: the ") + what + " has no " + what + " component");
}
}  // namespace

StartScreen::Init::Init(StartScreen& backing_, Option<TemplateRef> logoUiPrefab, PlayIcon playIconEither,
                        EventObserver eventStream_, Option<engine::Handle<engine::SceneObject>> promotionLogo,
                        std::shared_ptr<com::quillbeam::WrenGame::kit_gps_bridge::IGpsBinding> gpsBinding,
                        Option<LeaderboardsAchievements> leaderboardsAchievements,
                        std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics,
                        TemplateRef settingsButton, Option<TemplateRef> aboutButtonPrefabOpt,
                        Option<TemplateRef> shopButtonOpt, bool enableCoinsView_)
    : DefaultScreen(ScreensEnum::Start, ""),
      backing(backing_),
      enableCoinsView(enableCoinsView_),
      eventStream(std::move(eventStream_)) {
  // These three are dereferenced below without further checks, so a template lacking one fails
  // here with a clear message.
  if (!backing_._start.get() || !backing_._startImage.get() || !backing_._startButtonOffsetTransform.get())
    throw std::runtime_error("StartScreen template: the play button, its image and its carrier must be set");
  auto& objectTracker =
      W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(backing_.sceneObject());
  engine::Transform& self = backing_.transform();

  backing_._start->onClick()->subscribe(objectTracker, [analytics](const Unit&) {
    if (analytics) analytics->report(AE_MainMenu(AE_MainMenu::Button::Play));
  });

  engine::SceneObject& settingsClone = cloneUnder(settingsButton, self, "settings button");
  // If the clone's transform is not a RectTransform the cast gives null: the handle is then empty
  // and settingsClick answers with never_.
  settings_ =
      engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&settingsClone.transform()));
  if (aboutButtonPrefabOpt.isSome())
    aboutButtonOpt_ = Option<engine::Handle<engine::SceneObject>>(
        engine::Handle<engine::SceneObject>(cloneUnder(aboutButtonPrefabOpt.get(), self, "about button")));
  if (shopButtonOpt.isSome())
    _shopButtonOpt = Option<engine::Handle<engine::SceneObject>>(
        engine::Handle<engine::SceneObject>(cloneUnder(shopButtonOpt.get(), self, "shop button")));

  // A promotion's logo wins over the edition's.
  engine::SceneObject* logo = nullptr;
  // The choice depends on whether the option is set, not on whether its object still exists. A
  // promotion whose logo object is gone therefore shows no logo, and the edition's is not used
  // instead.
  if (promotionLogo.isSome()) {
    if (auto* original = promotionLogo.get().get()) logo = engine::instantiate(*original, &self);
  } else if (logoUiPrefab.isSome()) {
    logo = &cloneUnder(logoUiPrefab.get(), self, "logo");
  }
  if (logo != nullptr) {
    auto& binding = componentOf<UI::LogoUIBinding>(*logo, "logo");
    // The logo decides where the play button sits: an offset of (0, -40) puts the carrier at (0,
    // -40, 0). Without a logo the carrier keeps the position from its template.
    const engine::Vector2 offset = binding.playButtonOffset();
    backing_._startButtonOffsetTransform->setLocalPosition({offset.x, offset.y, 0});
    logoUIOpt_ = Option<engine::Handle<UI::LogoUIBinding>>(engine::Handle<UI::LogoUIBinding>(binding));
  }

  // Left is a sprite to put on the template's own play button, Right a template for a whole new
  // button. In both cases `start` ends up as the button that startClick listens to.
  if (playIconEither.isLeft()) {
    // An empty sprite handle keeps the image the template came with.
    if (engine::Sprite* sprite = playIconEither.unsafeGetLeft().get()) {
      // Assets stay loaded for the run.
      auto shared = sprite->weak_from_this().lock();
      // When the sprite is already owned by a shared pointer, that ownership is joined. Otherwise
      // it is wrapped with a deleter that does nothing, because releasing the image must not
      // delete a sprite owned elsewhere.
      backing_._startImage->setSprite(
          shared ? shared : std::shared_ptr<engine::Sprite>(sprite, [](engine::Sprite*) {}));
    }
    start = backing_._start;
  } else {
    // The original button is hidden rather than removed, and the clone takes over as `start`.
    backing_._start->sceneObject().setActive(false);
    engine::SceneObject& clone = cloneUnder(playIconEither.unsafeGetRight(), self, "play button");
    start = engine::Handle<W::Components::ui::UIClickForwarder>(
        componentOf<W::Components::ui::UIClickForwarder>(clone, "play button"));
  }

  if (leaderboardsAchievements.isSome()) {
    const LeaderboardsAchievements& gps = leaderboardsAchievements.get();
    // The sign-in button and the popup below both work through the games binding, so leaderboards
    // cannot be configured without it.
    if (!gpsBinding)
      throw std::invalid_argument("StartScreen: Play Games is configured without a games binding");
    auto& button = componentOf<G::GpsSignInButtonBinding>(
        cloneUnder(gps.signInButtonBinding, self, "sign-in button"), "sign-in button");
    signIn = std::make_unique<G::GpsSignInButtonBinding::Init>(
        button, gpsBinding->signedIn(), [](engine::Transform& icon) {
          return UI::UiAnimationsVox::createShakeAnimation(icon, 1.0f, FT::TweenManager::Loop::forever(), 5);
        });
    auto& popup = componentOf<G::LeaderboardsAchievementsBinding>(
        cloneUnder(gps.binding, self, "leaderboards popup"), "leaderboards popup");
    _leaderboards = std::make_unique<G::LeaderboardsAchievementsBinding::Init>(popup, gps.leaderboards,
                                                                               gpsBinding, analytics);
    auto* popupInit = _leaderboards.get();
    // A player already signed in gets the popup at once. Otherwise the click starts the sign-in
    // and leaves a waiter behind that opens the popup later.
    signIn->onClick->subscribe(objectTracker, [this, analytics, gpsBinding, popupInit](const Unit&) {
      if (analytics) analytics->report(AE_MainMenu(AE_MainMenu::Button::GPGS));
      if (gpsBinding->signedIn()->value()) {
        popupInit->setActive(true);
        return;
      }
      gpsBinding->signIn();
      // Opens once signed in; a sign-in that never succeeds leaves it closed.
      auto done = std::make_shared<bool>(false);
      // Skips the current value and reacts to later ones. The flag makes each waiter open the
      // popup once: for the values true, false, true it acts on the first true only, so signing in
      // again later does not bring the popup up.
      gpsBinding->signedIn()->subscribeWithoutEmit(tracker, [popupInit, done](const bool& signedIn) {
        if (!signedIn || *done) return;
        *done = true;
        popupInit->setActive(true);
      });
    });
  }
}

// Stops the sign-in waiters first, then ends the drop-in tweens that enterOnce started.
StartScreen::Init::~Init() {
  tracker.Dispose();
  for (auto& d : dropIns_) d->Dispose();
}

// A missing play button is an error here, whereas the other buttons fall back to never_ or to an
// empty option.
StartScreen::Init::Click StartScreen::Init::startClick() const {
  if (auto* s = start.get()) return s->onClick();
  throw std::logic_error("StartScreen: the play button is gone");
}

// Returns never_ when no click forwarder is found, so callers can subscribe without checking.
StartScreen::Init::Click StartScreen::Init::clicksOf(engine::SceneObject& o) const {
  if (auto* f = o.getComponentInChildren<W::Components::ui::UIClickForwarder>(true)) return f->onClick();
  return never_;
}

StartScreen::Init::Click StartScreen::Init::settingsClick() {
  if (auto* s = settings_.get()) return clicksOf(s->sceneObject());
  return never_;
}

// Empty when no about button was configured or its object is gone. A button that exists without a
// click forwarder still gives a set option, holding never_.
StartScreen::Init::Option<StartScreen::Init::Click> StartScreen::Init::aboutClick() {
  if (aboutButtonOpt_.isNone()) return {};
  auto* o = aboutButtonOpt_.get().get();
  if (!o) return {};
  return Option<Click>(clicksOf(*o));
}

engine::Handle<engine::SceneObject> StartScreen::Init::settingsButton() {
  if (auto* s = settings_.get()) return engine::Handle<engine::SceneObject>(&s->sceneObject());
  return {};
}

// May be null, either because the screen object is gone or because the template has no holder set.
engine::Transform* StartScreen::Init::freeCoinsHolder() const {
  const auto* b = backing.get();
  return b ? b->_freeCoinsHolder.get() : nullptr;
}

engine::Handle<engine::SceneObject> StartScreen::Init::sceneObject() const {
  if (const auto* b = backing.get()) return engine::Handle<engine::SceneObject>(b->sceneObject());
  return {};
}

// The coins, experience and premium currency views share the one flag given to the constructor, so
// they are shown or hidden together.
std::shared_ptr<W::Reactive::IRxVal<bool>> StartScreen::Init::coinsViewEnabled() const {
  return W::Reactive::RxVal<bool>::cached(enableCoinsView);
}
std::shared_ptr<W::Reactive::IRxVal<bool>> StartScreen::Init::expViewEnabled() const {
  return W::Reactive::RxVal<bool>::cached(enableCoinsView);
}
std::shared_ptr<W::Reactive::IRxVal<bool>> StartScreen::Init::premiumCurrencyViewEnabled() const {
  return W::Reactive::RxVal<bool>::cached(enableCoinsView);
}

// The first match wins: quitting at once, then closing an open leaderboards popup, then the back
// event. The press counts as handled on each path.
bool StartScreen::Init::handleBack() {
  if (quitAtOnce_) {
    quitAtOnce_();
    return true;
  }
  if (_leaderboards && _leaderboards->isActive()->value()) {
    _leaderboards->setActive(false);
    return true;
  }
  eventStream->push(Events::StartScreenBack::instance());
  return true;
}

void StartScreen::Init::onEnter() {
  // The button clones were laid out before the canvas had its size: they are laid out again over it.
  if (auto* o = sceneObject().get())
    for (std::size_t i = 0; i < o->childCount(); ++i)
      if (auto* r = dynamic_cast<engine::RectTransform*>(&o->child(i).transform())) {
        const auto size = r->sizeDelta();
        // The width is changed by one and put back, so that the size really changes yet ends where
        // it was: 200 by 80 becomes 201 by 80, then 200 by 80 again. Only direct children are
        // touched.
        r->setSizeDelta({size.x + 1, size.y});
        r->setSizeDelta(size);
      }
  DefaultScreen::onEnter();
  // Runs before shown_, so on the first entry the drop-ins have already been started when that
  // callback is called.
  enterOnce();
  if (shown_) shown_();
}

void StartScreen::Init::onLeave() {
  // Mirrors onEnter: the callback runs before the base class leaves, as shown_ runs after it has
  // entered.
  if (covered_) covered_();
  DefaultScreen::onLeave();
}

// The title is hidden at every entry, while everything after the firstEnable_ check happens once
// in the life of this object.
void StartScreen::Init::enterOnce() {
  StartScreen* b = backing.get();
  if (b == nullptr) return;
  if (auto* t = b->title.get()) t->sceneObject().setActive(false);
  if (!firstEnable_) return;
  firstEnable_ = false;
  if (logoUIOpt_.isSome()) {
    // The logo starts at 0.2 and the play image at 0.5, so they arrive one after the other. The
    // logo moves only if its binding asks for the animation.
    if (auto* logo = logoUIOpt_.get().get(); logo && logo->useLogoAnimation())
      dropIn(logo->transform(), 0.2f);
  }
  // Also when the play button was replaced by a template.
  if (auto* image = b->_startImage.get()) dropIn(image->transform(), 0.5f);
}

void StartScreen::Init::dropIn(engine::Transform& t, float delay) {
  // UI objects move by their anchored position, so that their anchors keep holding.
  auto* rect = dynamic_cast<engine::RectTransform*>(&t);
  // The resting height must be read before setY(-1000) below overwrites it. For an object resting
  // at 120, the tween runs from -1000 to 120 with a bounce at the end.
  const float to = rect ? rect->anchoredPosition().y : t.localPosition().y;
  // A handle rather than a reference, because the tween can still tick after the object is
  // destroyed; setY then does nothing.
  const engine::Handle<engine::Transform> target(t);
  const auto setY = [target](float y) {
    engine::Transform* tr = target.get();
    if (tr == nullptr) return;
    if (auto* r = dynamic_cast<engine::RectTransform*>(tr)) {
      // The position is read afresh at each step, so only y is driven and a change of x made
      // meanwhile is kept.
      auto p = r->anchoredPosition();
      r->setAnchoredPosition({p.x, y});
    } else {
      auto p = tr->localPosition();
      tr->setLocalPosition({p.x, y, p.z});
    }
  };
  // Moves the object away at once. The tween begins only after the delay, and until then the
  // object would be seen at its resting place.
  setY(-1000);
  auto timeline = FT::TweenTimeline::builder();
  timeline.insert(delay, FT::Tweener<>::tweenFloat(-1000, to, FT::Eases::bounceOut, 1.0f, setY));
  auto manager = FT::TweenManagerExts::managed(timeline.build(), FT::TweenTime::OnUpdate);
  manager->play(true);
  // Kept so that the destructor can dispose a tween that is still running.
  dropIns_.push_back(std::move(manager));
}

}  // namespace Assets::Code::Screens
