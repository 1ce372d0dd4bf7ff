/*
 * Counts play time and, once enough has been played, leads the player through a short conversation
 * with a mascot: do you like the game, then either a rating or a feedback form. The config must
 * arrive before show() can do anything; it builds the two speech bubbles and the tap handling. A
 * tap on the small mascot or its bubble moves the mascot to the big place and opens the first
 * dialog, and the closing actions lead back to hide(). The movements go through play(), which runs
 * one sequence at a time, and alive_ tells late callbacks that the object is gone.
 */
#include "Assets/Code/Screens/RateUs/RateUs.hpp"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIExts.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Screens::RateUs {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
using Dialog::BA_Code;
using Dialog::ButtonData;
using Dialog::ButtonType;
using Dialog::ModalDialog;
using Dialog::ModalInputDialog;
using W::Data::Duration;

namespace {
// The layer the UI cameras draw.
constexpr int uiLayer = 5;

[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<RateUs>("RateUs");
  engine::registerComponentType<MascotWithSkeletonAnimation>("MascotWithSkeletonAnimation");
  return true;
}();

void moveToLayer(engine::SceneObject& o, int layer) {
  o.setLayer(layer);
  for (auto* t : o.getComponentsInChildren<engine::Transform>(true)) t->sceneObject().setLayer(layer);
}
}  // namespace

// An injected clock wins over the engine's. With neither, time stands at 0 and the periodic save
// never comes due.
double RateUs::now() const {
  if (realtime) return realtime();
  if (auto* e = engine::Engine::current()) return e->time().realtimeSinceStartupAsDouble();
  return 0;
}

// The clone must exist before initialise(), which runs its body once and is what moves the mascot
// to the UI layer and hides it.
void RateUs::init(const Mascot* mascot, std::function<Factories::DialogFactory*()> factory) {
  if (factory) dialogFactory = std::move(factory);
  if (mascot && mascotPosSmall.get()) {
    auto* clone = engine::instantiate(const_cast<Mascot&>(*mascot), mascotPosSmall.get());
    mascot_ = engine::Handle<Mascot>(clone);
  }
  initialise();
}

void RateUs::init(const engine::Template* mascot, std::function<Factories::DialogFactory*()> factory) {
  if (factory) dialogFactory = std::move(factory);
  // A mascot that is still alive is kept, so a repeated call doesn't put a second one in the small
  // place.
  if (mascot && mascotPosSmall.get() && !mascot_.alive()) {
    if (auto* o = mascot->instantiate(*mascotPosSmall)) {
      if (auto* m = o->getComponent<Mascot>()) {
        mascot_ = engine::Handle<Mascot>(*m);
      } else {
        W::Logger::ILogExts::error(log ? *log : *W::Logger::Log::d(),
                                   "RateUs: the mascot template has no Mascot at its root");
        o->destroy();
      }
    }
  }
  initialise();
}

// The public entry points call this themselves, so they may come in different orders. Only the
// first call has an effect: a storage set after it is ignored.
void RateUs::initialise() {
  if (inited_) return;
  inited_ = true;
  auto store = storage ? storage : W::Data::PrefVal<>::player();
  totalTime_ = store->duration(TOTAL_TIME, Duration::zero);
  completed_ = store->boolean(RATE_US_COMPLETED, false);
  beginTime_ = totalTime_->value();
  if (auto* m = mascot_.get()) {
    moveToLayer(m->sceneObject(), uiLayer);
    m->setActive(false);
  }
}

void RateUs::start() {
  initialise();
  ticking_ = true;
  nextSave_ = now() + saveIntervalSeconds;
}

void RateUs::update() {
  if (!ticking_) return;
  const double t = now();
  // A late frame saves once, however many intervals it missed. If the interval were 60 seconds,
  // with a save due at 60 and the frame at 190, the due time would step through 120 and 180 to
  // 240.
  if (t < nextSave_) return;
  while (nextSave_ <= t) nextSave_ += saveIntervalSeconds;
  totalTime_->setValue(getTotalPlayTime());
}

Duration RateUs::getTotalPlayTime() const {
  const double played = gameClock ? gameClock->secondsSinceStartup() : 0;
  const auto millis = static_cast<std::int64_t>(std::llround(played * 1000.0));
  // The session is added to the total read at initialisation, not to the stored value that
  // update() keeps rewriting, which would count the session again at each save. A stored 600000 ms
  // and 90.5 seconds played give 690500 ms.
  return Duration(static_cast<std::int32_t>(beginTime_.millis() + millis));
}

// A forced show skips only the play time and completion checks; it still needs the config and
// still refuses to start a second conversation.
void RateUs::show(bool forceShow) {
  auto& logger = log ? *log : *W::Logger::Log::d();
  auto returning = [&](const char* why) {
    W::Logger::ILogExts::debug(
        logger,
        fmt::format("{0}#{1}({2}={3}) ", "RateUs", "show", "forceShow", forceShow ? "True" : "False") + why);
  };
  try {
    initialise();
    if (!cfgLoaded_) return returning("returning because config is not loaded yet.");
    if (isActive_) return returning("returning because it is already active.");
    // A total exactly equal to the delay is enough to show.
    if (!forceShow && (getTotalPlayTime() < rateUsDelay_ || completed_->value())) return;
    showNow();
  } catch (const std::exception& e) {
    W::Logger::ILogExts::error(logger, e);
    // showNow() sets isActive_ before anything else, so this hide() can clear up after a failure
    // halfway through.
    hide();
  }
}

void RateUs::hide() {
  try {
    initialise();
    if (!isActive_) return;
    auto* m = mascot_.get();
    // Only a mascot in the big place slides out; in the small place everything disappears at once.
    // isActive_ stays true during the slide, so show() can't start again until finishHide() has
    // run.
    if (m && mascotPosBig.get() && m->transform().parent() == mascotPosBig.get()) {
      const engine::Handle<engine::Transform> t(m->transform());
      auto at = t->localPosition();
      play({{{}, FT::Tweener<>::tweenLocalPosition(t, at, {-400, at.y, at.z}, FT::Eases::linear, 0.5f)},
            {[this] { finishHide(); }, nullptr}});
    } else {
      finishHide();
    }
  } catch (const std::exception& e) {
    W::Logger::ILogExts::error(log ? *log : *W::Logger::Log::d(), e);
  }
}

// The alive flag is cleared before anything is stopped or disposed, so a callback that fires
// during or after this teardown finds it false and leaves the object alone.
void RateUs::onDestroy() {
  *alive_ = false;
  if (running_) running_->stop();
  animations_.Dispose();
  for (auto* w : {&mascotInfoWindow_, &mascotInfoWindow2_})
    if (*w) (*w)->Dispose();
}

// The factory is asked again for each dialog instead of being kept. The conversation can't go on
// without one, so its absence is an error for the caller.
std::shared_ptr<Dialog::DialogPool> RateUs::pool() const {
  auto* f = dialogFactory ? dialogFactory() : nullptr;
  if (!f) throw std::logic_error("RateUs: no dialog factory for the conversation");
  return f->pool;
}

void RateUs::onCfgLoad(Duration rateUsDelay, std::string rateUrl) {
  initialise();
  // Only the first config counts; a later one changes neither the delay nor the address, and
  // builds no second pair of bubbles.
  if (cfgLoaded_) return;
  rateUsDelay_ = rateUsDelay;
  rateUrl_ = std::move(rateUrl);
  auto* small = dialogPosSmall.get();
  if (!small) throw std::logic_error("RateUs: dialogPosSmall is not set");
  const auto windows = pool();
  // Set after the checks for the bubble place and the dialog factory, so a call that failed on
  // either can be repeated.
  cfgLoaded_ = true;
  auto makeWindow = [&](const char* text) {
    auto w = Dialog::FloatingWindow::a(text, windows);
    auto& o = w->sceneObject();
    o.transform().setParent(small, false);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&o.transform())) {
      // Anchors at opposite corners with no offset and no extra size make the bubble fill its
      // parent and follow its size.
      rt->setAnchorMin({0, 0});
      rt->setAnchorMax({1, 1});
      rt->setAnchoredPosition({0, 0});
      rt->setSizeDelta({0, 0});
    }
    o.setActive(false);
    return w;
  };
  mascotInfoWindow_ = makeWindow("Hello");
  mascotInfoWindow2_ = makeWindow("Do you like this game?");

  // Taps on the mascot's small place or on the bubbles start the conversation while the bubble shows.
  auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject());
  auto receiver = [](engine::SceneObject& o) {
    // An invisible graphic, so that the place itself takes the tap.
    if (dynamic_cast<engine::RectTransform*>(&o.transform()) && !o.getComponent<engine::Graphic>()) {
      auto& image = o.addComponent<engine::Image>();
      image.setColor({1, 1, 1, 0});
      image.raycastTarget = true;
    }
    return W::Extensions::UIExts::uiClick(o);
  };
  auto clicks = receiver(small->sceneObject());
  if (auto* pos = mascotPosSmall.get())
    clicks = W::Reactive::ObservableOps::join(clicks, receiver(pos->sceneObject()));
  clicks->subscribe(tracker, [this](const W::Functional::Unit&) {
    auto* ds = dialogPosSmall.get();
    // moveToBig() switches this place off, so a second tap on the mascot can't open a second
    // dialog.
    if (!ds || !ds->sceneObject().activeSelf()) return;
    moveToBig();
    askDoYouLike();
  });
  // Dialogs hold this action and may outlast the object, so it checks the alive flag before it
  // touches anything.
  closeAction_ = std::make_shared<BA_Code>([this, alive = std::weak_ptr<bool>(alive_)] {
    if (auto a = alive.lock(); a && *a) hide();
  });
  sceneObject().setActive(false);
}

void RateUs::showNow() {
  isActive_ = true;
  sceneObject().setActive(true);
  auto* m = mascot_.get();
  if (m) {
    // An earlier conversation leaves the mascot in the big place, slid out to x = -400. Clearing
    // the local position and then changing the parent without keeping the world position puts it
    // at the small place's origin, which animateIn() reads as its resting place.
    m->transform().setLocalPosition({0, 0, 0});
    if (auto* small = mascotPosSmall.get()) m->transform().setParent(small, false);
    m->setActive(true);
  }
  if (auto* ds = dialogPosSmall.get()) ds->sceneObject().setActive(true);
  mascotInfoWindow_->sceneObject().setActive(true);
  mascotInfoWindow2_->sceneObject().setActive(false);
  animateIn();
}

// Queues the entrance: the mascot slides in, the first bubble pops up, and after a pause the
// second replaces it. Without a mascot the slide is left out and the bubbles still come.
void RateUs::animateIn() {
  auto* ds = dialogPosSmall.get();
  if (!ds) return;
  const engine::Handle<engine::Transform> bubble(static_cast<engine::Transform&>(*ds));
  const engine::Vector3 zero = engine::Vector3::zero(), one{1, 1, 1};
  std::vector<Step> steps;
  // Shrunk before the slide begins; otherwise the bubble would stand there at full size while the
  // mascot is still coming in.
  steps.push_back({[bubble, zero] { bubble->setLocalScale(zero); }, nullptr});
  if (auto* m = mascot_.get()) {
    const engine::Handle<engine::Transform> t(m->transform());
    const auto place = t->localPosition();
    steps.push_back(
        {{}, FT::Tweener<>::tweenLocalPosition(t, {-300, place.y, place.z}, place, FT::Eases::linear, 0.3f)});
  }
  steps.push_back({{}, FT::Tweener<>::tweenScale(bubble, zero, one, FT::Eases::bounceOut, 0.5f)});
  // This tween changes nothing; its length is the pause in which the first bubble can be read.
  steps.push_back(
      {{}, FT::Tweener<>::tweenFloat(0, 1, FT::Eases::linear, DELAY_BETWEEN_MASCOT_INFOS, [](float) {})});
  // Both bubbles share one parent, so scaling that parent back to zero lets the second pop up just
  // as the first did.
  steps.push_back({[this, bubble, zero] {
                     mascotInfoWindow_->sceneObject().setActive(false);
                     mascotInfoWindow2_->sceneObject().setActive(true);
                     bubble->setLocalScale(zero);
                   },
                   FT::Tweener<>::tweenScale(bubble, zero, one, FT::Eases::bounceOut, 0.5f)});
  play(std::move(steps));
}

void RateUs::moveToBig() {
  // The bubble goes even when there is no mascot or big place, since the conversation starts
  // either way.
  if (auto* ds = dialogPosSmall.get()) ds->sceneObject().setActive(false);
  auto* m = mascot_.get();
  auto* big = mascotPosBig.get();
  if (!m || !big || m->transform().parent() == big) return;
  const engine::Handle<engine::Transform> t(m->transform());
  const engine::Handle<Mascot> mascot = mascot_;
  const engine::Handle<engine::Transform> bigH(*big);
  // The tap may come during the entrance slide, so the exit starts from wherever the mascot is
  // then. Its y and z are kept, and the last step ends at x = 0.
  const auto at = t->localPosition();
  play({{{}, FT::Tweener<>::tweenLocalPosition(t, at, {-400, at.y, at.z}, FT::Eases::linear, 0.5f)},
        {[t, bigH, mascot] {
           if (!t.alive() || !bigH.alive()) return;
           // The parent changes while the mascot is out at x = -400; the local position carries
           // over, so the slide back in starts from the same offset in the big place.
           t->setParent(bigH.get(), false);
           if (auto* ms = mascot.get()) ms->runMascotAnimation(ms->movedOutAnimation());
         },
         nullptr},
        {{},
         FT::Tweener<>::tweenLocalPosition(t, {-400, at.y, at.z}, {0, at.y, at.z}, FT::Eases::linear, 0.5f)},
        {[mascot] {
           if (auto* ms = mascot.get()) ms->runMascotAnimation(ms->movedInAnimation());
         },
         nullptr}});
}

void RateUs::askDoYouLike() {
  if (auto* m = mascot_.get()) m->runMascotAnimation(m->talkingAnimation());
  ModalDialog::run(
      "Do you like this game?",
      ModalDialog::Buttons(
          ButtonData("No", ButtonType::NEGATIVE, std::make_shared<BA_Code>([this] { feedbackForm(); })),
          ButtonData("Yes", ButtonType::POSITIVE, std::make_shared<BA_Code>([this] { askToRate(); }))),
      pool(), closeAction_);
}

void RateUs::askToRate() {
  // Stored as soon as the question is put, so even a "No" ends the unforced requests.
  // feedbackForm() does the same for players who don't like the game.
  completed_->setValue(true);
  if (auto* m = mascot_.get()) m->runMascotAnimation(m->jumpingAnimation());
  const std::weak_ptr<bool> alive = alive_;
  auto rate = std::make_shared<BA_Code>([this, alive] {
    if (openUrl) openUrl(rateUrl_);
    // The thanks wait one second after the address is handed over. This delay isn't tied to a
    // tracker, so the callback itself must check that the object still exists.
    W::Concurrent::ASync::WithDelay(1.0f, [this, alive] {
      if (auto a = alive.lock(); !a || !*a) return;
      completed_->setValue(true);
      thanks();
    });
  });
  ModalDialog::run("Do you want to rate this game?",
                   ModalDialog::Buttons(ButtonData("No", ButtonType::NEGATIVE, closeAction_),
                                        ButtonData("Yes", ButtonType::POSITIVE, rate)),
                   pool(), closeAction_);
}

void RateUs::feedbackForm() {
  completed_->setValue(true);
  if (auto* m = mascot_.get()) m->runMascotAnimation(m->sadAnimation());
  // The button's callback takes a copy of the action, so it needs no access to this object.
  auto close = closeAction_;
  using Input = Dialog::InputButtonData;
  ModalInputDialog::runInput(
      "Where can we improve?", "Write all your thoughts here...",
      ModalInputDialog::Buttons(
          Input("Close", ButtonType::NEGATIVE,
                [close](const std::string&) -> Dialog::ButtonActionPtr { return close; }),
          // The text goes nowhere yet: Submit only closes the form.
          Input("Submit", ButtonType::POSITIVE,
                [](const std::string&) -> Dialog::ButtonActionPtr { return Dialog::BA_NoOp::instance(); })),
      pool(), closeAction_, true);
}

void RateUs::thanks() {
  if (auto* m = mascot_.get()) m->runMascotAnimation(m->thankYouAnimation());
  ModalDialog::run("Thank you!",
                   ModalDialog::Buttons(ButtonData("Close", ButtonType::POSITIVE, closeAction_)), pool(),
                   closeAction_, false);
}

void RateUs::finishHide() {
  // From here show() is allowed again. This is the common end of both ways of hiding, with or
  // without the slide.
  isActive_ = false;
  if (auto* m = mascot_.get()) m->setActive(false);
  for (auto* w : {&mascotInfoWindow_, &mascotInfoWindow2_})
    if (*w) (*w)->sceneObject().setActive(false);
  if (auto* ds = dialogPosSmall.get()) ds->sceneObject().setActive(false);
  sceneObject().setActive(false);
}

// Runs the steps in order: one without a tween finishes inside the loop, and one with a tween
// returns and lets the tween's end call this method again for the rest. In animateIn() with a
// mascot, step 0 runs at once, step 1 starts the slide, and its end resumes at step 2. Index 0
// therefore means a new sequence, which stops the one in progress.
void RateUs::play(std::vector<Step> steps, std::size_t from) {
  if (from == 0 && running_) running_->stop();
  for (; from < steps.size(); ++from) {
    auto& step = steps[from];
    if (step.before) step.before();
    if (!step.tween) continue;
    running_ = FT::TweenManagerExts::managed(step.tween, FT::TweenTime::OnUpdate);
    auto manager = running_;
    const std::weak_ptr<bool> alive = alive_;
    // The remaining steps must outlive this call, so they move to shared storage. The local vector
    // is empty afterwards, which is why the loop can't continue past this point.
    auto rest = std::make_shared<std::vector<Step>>(std::move(steps));
    // Subscribed before the tween is played, so that even an immediate end is heard. The callback
    // holds the manager weakly, because a strong reference would let the manager's own
    // subscription keep it alive.
    manager->onEnd()->subscribe(
        animations_, [this, alive, rest, next = from + 1,
                      weak = std::weak_ptr<FT::TweenManager>(manager)](const FT::TweenManager::Event&) {
          if (auto a = alive.lock(); !a || !*a) return;
          if (running_ != weak.lock()) return;  // replaced by a newer animation
          play(std::move(*rest), next);
        });
    manager->play(true);
    return;
  }
}

}  // namespace Assets::Code::Screens::RateUs
