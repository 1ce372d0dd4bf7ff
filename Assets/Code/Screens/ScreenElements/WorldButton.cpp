/*
 * Runs a world's button through its locked, temporarily unlocked and unlocked looks. The component
 * owns the bounce and a clock that ticks about once a second, and Init plugs the world's logic
 * into it through the enable and disable actions and tick_. Enabling fits the mask, refreshes the
 * look and starts the bounce if the world is open; each tick then updates the countdown and
 * refreshes the look when the timed state has changed. The activeTimer_ flag remembers which state
 * the look was last built for.
 */
#include "Assets/Code/Screens/ScreenElements/WorldButton.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Assets/Code/Models/WorldMenuLooks.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIExts.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/Material.hpp"

namespace Assets::Code {

namespace W = com::quillbeam::WrenLib;

namespace {

constexpr float kBounceHeight = 50;
// Length of one direction; a full cycle up and down takes twice as long.
constexpr float kBounceSeconds = 1;

void shown(const engine::Handle<engine::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->setActive(on);
}
template <class C>
void shown(const engine::Handle<C>& c, bool on) {
  if (auto* p = c.get()) p->sceneObject().setActive(on);
}
}  // namespace

// Rounds up, so 0.3 seconds left reads "0:01" and "0:00" appears only once the time has run out.
// 59.2 gives "1:00", 7200 gives "2 h" and 90000 gives "1 d", since hours and days drop their
// remainder. The upper cap keeps the cast to an integer within range.
std::string WorldButton::countdownText(double secondsLeft) {
  const double up = std::ceil(secondsLeft);
  const long long s = up <= 0 ? 0 : up >= 9.0e15 ? 9000000000000000LL : static_cast<long long>(up);
  if (s >= 86400) return fmt::format("{0} d", s / 86400);
  if (s / 3600 >= 1) return fmt::format("{0} h", s / 3600);
  return fmt::format("{0}:{1:02}", s / 60, s % 60);
}

void WorldButton::fields(engine::FieldVisitor& v) {
  v.field("label", label);
  v.field("unlockLabel", unlockLabel);
  v.field("background", background);
  v.field("lockImage", lockImage);
  v.field("effects", effects);
  v.field("innerElement", innerElement);
  v.field("timer", timer);
  v.field("clockBack", clockBack);
  v.field("timeText", timeText);
  v.field("mask", mask);
  v.field("maskScaleX", maskScaleX);
}

void WorldButton::rewindBounce() {
  bounce.playing = false;
  bounce.time = 0;
  // Without a recorded start there is no resting height to return to, so the element is left where
  // it is.
  if (auto* inner = innerElement.get(); inner && bounce.hasStart) {
    auto p = inner->anchoredPosition();
    p.y = bounce.startY;
    inner->setAnchoredPosition(p);
  }
}

void WorldButton::playBounceFrom(float cycleFraction) {
  // The resting height is taken only once. Reading it again during a bounce would make the raised
  // position the new base and let the element creep upwards.
  if (auto* inner = innerElement.get(); inner && !bounce.hasStart) {
    bounce.startY = inner->anchoredPosition().y;
    bounce.hasStart = true;
  }
  // The fraction covers the whole cycle, so 0.25 starts at 0.5 seconds, on the way up, and 0.75 at
  // 1.5 seconds, on the way down.
  bounce.time = std::clamp(cycleFraction, 0.0f, 1.0f) * 2 * kBounceSeconds;
  bounce.playing = true;
}

void WorldButton::onEnable() {
  tickClock_ = 0;
  // Iterates over a copy, so an action may add to the list without invalidating the loop.
  for (auto& a : std::vector<Act<>>(onEnableActions))
    if (a) a();
}

void WorldButton::onDisable() {
  for (auto& a : std::vector<Act<>>(onDisableActions))
    if (a) a();
}

void WorldButton::update() {
  const auto& time = engine().time();
  if (bounce.playing) {
    if (auto* inner = innerElement.get()) {
      bounce.time = std::fmod(bounce.time + time.deltaTime(), 2 * kBounceSeconds);
      // Up in the first second, down in the next (yo-yo), each way eased out.
      const float t =
          bounce.time < kBounceSeconds ? bounce.time / kBounceSeconds : 2 - bounce.time / kBounceSeconds;
      // At 0.5 seconds t is 0.5 and eased 0.75, which lifts the element by 37.5; at 1.5 seconds it
      // passes the same height going down.
      const float eased = 1 - (1 - t) * (1 - t);
      auto p = inner->anchoredPosition();
      p.y = bounce.startY + kBounceHeight * eased;
      inner->setAnchoredPosition(p);
    }
  }
  // Uses unscaled time, so the countdown keeps refreshing when the game's time scale slows or
  // stops the bounce.
  tickClock_ += time.unscaledDeltaTime();
  if (tickClock_ >= 1.0f) {
    // Keeps the remainder so that ticks do not drift. A frame of 2.5 seconds causes one tick, not
    // two, and leaves 0.5 on the clock.
    tickClock_ = std::fmod(tickClock_, 1.0f);
    if (tick_) tick_();
  }
}

// ---- Init

WorldButton::Init::Init(WorldButton& backing_, std::shared_ptr<Models::WorldModel> world_, int worldNumber_,
                        std::shared_ptr<const Models::GameClock> gameClock)
    : backing(backing_),
      world(std::move(world_)),
      worldNumber(worldNumber_),
      gameClock_(std::move(gameClock)) {
  auto* face = backing_.background.get();
  // The background is the one required part, because clicks are taken from it; the other parts may
  // be absent.
  if (!face)
    throw std::invalid_argument("WorldButton '" + backing_.sceneObject().name() + "' has no background");
  onClick_ = W::Extensions::UIExts::uiClick(*face);
  if (const auto* looks = world->binding->looks()) {
    if (const auto* style = looks->_worldButtonTextStyle.get()) {
      for (engine::Graphic* g : {static_cast<engine::Graphic*>(backing_.label.get()),
                                 static_cast<engine::Graphic*>(backing_.unlockLabel.get()),
                                 static_cast<engine::Graphic*>(backing_.clockBack.get()),
                                 static_cast<engine::Graphic*>(backing_.timeText.get())})
        if (g) style->applyStyle(*g);
    }
    if (auto* l = backing_.label.get()) l->setText(world->binding->displayName());
    if (looks->_worldButton) face->setSprite(looks->_worldButton);
  }
  if (auto* m = backing_.mask.get())
    if (auto material = m->material()) {
      // The stencil number is set on a private copy, since writing it to the shared material would
      // change every graphic that uses it.
      auto own = std::make_shared<engine::Material>(*material);
      own->setInt("_Stencil", worldNumber);
      m->setMaterial(own);
    }
  // The enable and disable actions stay in the component's lists after this Init is gone, so each
  // checks this shared flag before touching this.
  auto alive = alive_;
  backing_.onEnableActions.emplace_back([this, alive] {
    if (*alive) enabled();
  });
  backing_.onDisableActions.emplace_back([this, alive] {
    if (!*alive) return;
    if (auto* b = backing.get()) b->rewindBounce();
  });
  backing_.tick_ = [this, alive] {
    if (*alive) tick();
  };
  // A button that is already active has had its onEnable call, so the setup is run here instead.
  if (backing_.isActiveAndEnabled()) enabled();
}

WorldButton::Init::~Init() {
  *alive_ = false;
  if (auto* b = backing.get()) b->tick_ = nullptr;
}

bool WorldButton::Init::open() const {
  return world->isUnlocked()->value() || world->isUnlockedTimed();
}

void WorldButton::Init::enabled() {
  auto* b = backing.get();
  if (!b) return;
  auto* face = b->background.get();
  auto* inner = b->innerElement.get();
  auto* maskGraphic = b->mask.get();
  if (face && inner && maskGraphic) {
    // Fits the mask to the part of the sprite between its left and right borders. For a 200 by 100
    // sprite with borders 40 and 20 in an inner element 150 wide and 60 high, the shown width is
    // 120, the mask's x is 120 * 20 * 0.5 / 200 = 6 and its x scale is 0.7 * 120 = 84 divided by
    // maskScaleX. Without a border the mask is left as it is.
    if (const auto sprite = face->sprite(); sprite && sprite->border() != engine::Vector4{}) {
      const float w = sprite->textureRect().width, h = sprite->textureRect().height;
      const float l = sprite->border().x, r = sprite->border().z;
      const float shownWidth = std::clamp(w / h * inner->rect().height, 0.0f, inner->rect().width);
      auto& t = maskGraphic->sceneObject().transform();
      auto p = t.localPosition();
      p.x = shownWidth * (l - r) * 0.5f / w;
      t.setLocalPosition(p);
      auto s = t.localScale();
      s.x = (1 - (r + l) / w) * shownWidth / b->maskScaleX;
      t.setLocalScale(s);
    }
  }
  refreshSceneObjects();
  // A random phase keeps open buttons from all bouncing in step. It follows the refresh, which
  // settles the look first.
  if (open()) b->playBounceFrom(engine::Random::global().value());
}

void WorldButton::Init::refreshSceneObjects() {
  auto* b = backing.get();
  if (!b) return;
  const bool unlocked = world->isUnlocked()->value();
  const bool timed = world->isUnlockedTimed();
  // A permanent unlock wins over a timed one, so no countdown shows once the world is unlocked for
  // good.
  activeTimer_ = timed && !unlocked;
  shown(b->timer, activeTimer_);
  const bool isOpen = unlocked || timed;
  shown(b->effects, !isOpen);
  shown(b->unlockLabel, !isOpen);
  const auto& definition = *world->binding;
  const auto* looks = definition.looks();
  if (isOpen) {
    if (auto* l = b->lockImage.get(); l && definition.worldSelectPlayIcon())
      l->setSprite(definition.worldSelectPlayIcon());
    if (auto* f = b->background.get()) f->setColor(engine::Color{1, 1, 1, 1});
  } else {
    // A closed world must not keep bouncing, so the element goes back to its resting height.
    b->rewindBounce();
    if (auto* l = b->lockImage.get(); l && looks && looks->_lockIcon) l->setSprite(looks->_lockIcon);
    if (auto* fx = b->effects.get(); fx && definition.worldButtonLockEffectColor())
      for (auto* image : fx->getComponentsInChildren<engine::Image>(true))
        image->setColor(*definition.worldButtonLockEffectColor());
  }
  // Fills in the time at once instead of waiting for the next tick. The call back into tick does
  // not loop, because activeTimer_ already matches the world's state.
  if (activeTimer_) tick();
}

void WorldButton::Init::tick() {
  auto* b = backing.get();
  if (!b) return;
  const bool timedNow = world->isUnlockedTimed() && !world->isUnlocked()->value();
  // Catches a timed unlock that has started or run out since the last refresh; when it has run
  // out, the refresh clears activeTimer_ and the text below is skipped.
  if (activeTimer_ != timedNow) refreshSceneObjects();
  if (activeTimer_)
    if (auto* t = b->timeText.get())
      t->setText(countdownText(world->tempUnlockTime() - gameClock_->secondsSinceStartup()));
}

}  // namespace Assets::Code
