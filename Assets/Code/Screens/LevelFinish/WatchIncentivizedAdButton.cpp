/*
 * Shows an advertisement button that locks for a stored cooldown and counts down to its release.
 * The stored end time is the single source for the lock: the click filter, the countdown text and
 * the choice between active and inactive looks all derive from it and the clock. A timer refreshes
 * the display each second while the button is enabled, stops itself otherwise, and is started
 * again by the enable hook. Nothing here starts a cooldown by itself; a caller does so through
 * resetCooldownTimer().
 */
#include "Assets/Code/Screens/LevelFinish/WatchIncentivizedAdButton.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "Assets/Code/UI/UiAnimationsVox.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIExts.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::LevelFinish {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
using DateTime = W::system::DateTime;

namespace {
[[maybe_unused]] const auto& registered =
    engine::registerComponentType<WatchIncentivizedAdButton>("WatchIncentivizedAdButton");

// Overflow needs a and b of opposite sign, so the sign of b tells the direction: subtracting a
// negative number ran past the maximum, subtracting a positive one past the minimum.
std::int64_t saturatingSub(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_sub_overflow(a, b, &r))
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  return r;
}
}  // namespace

// The id stored with the handler is the one returned; the counter moves on afterwards, so removal
// never hits a later handler.
std::uint64_t WatchIncentivizedAdButton::addBecameEnabled(std::function<void()> act) {
  becameEnabled_.emplace_back(nextId_, std::move(act));
  return nextId_++;
}

void WatchIncentivizedAdButton::removeBecameEnabled(std::uint64_t id) {
  std::erase_if(becameEnabled_, [id](const auto& e) { return e.first == id; });
}

void WatchIncentivizedAdButton::setButtonActivated(bool isActivated) {
  if (auto* a = active.get()) a->setActive(isActivated);
  if (auto* i = inactive.get()) i->setActive(!isActivated);
}

void WatchIncentivizedAdButton::onEnable() {
  // A copy: a handler may remove itself.
  const auto handlers = becameEnabled_;
  // Handlers added during the loop first run at the next enable, and one removed during it still
  // runs this time.
  for (const auto& [id, act] : handlers) act();
}

// With nothing stored, the end time is the smallest date-time, so a button that was never locked
// counts as ready.
WatchIncentivizedAdButton::CooldownPref::CooldownPref(std::string prefName, W::Data::Duration cooldown_,
                                                      Models::Storage storage,
                                                      std::shared_ptr<const Models::Clock> clock)
    : cooldownFinishedAt(storage->dateTime(std::move(prefName), DateTime::minValue())),
      cooldown(cooldown_),
      clock_(std::move(clock)) {}

// The exact end moment already counts as finished.
bool WatchIncentivizedAdButton::CooldownPref::cooldownFinished() const {
  return cooldownFinishedAt->value().ticks() <= clock_->localNow().ticks();
}

// An end at 12:05:00 read at 12:03:30 gives 90 seconds.
WatchIncentivizedAdButton::CooldownPref::TimeSpan
WatchIncentivizedAdButton::CooldownPref::timeToCooldownFinished() const {
  // The stored default is the smallest date-time: subtract in ticks, saturating, never in chrono.
  return TimeSpan(saturatingSub(cooldownFinishedAt->value().ticks(), clock_->localNow().ticks()));
}

// Counts from now, not from the old end time, and saves at once so the lock outlasts the session.
void WatchIncentivizedAdButton::CooldownPref::resetCooldownTimer() {
  cooldownFinishedAt->setValue(clock_->localNow().addTicks(cooldown.toTimeSpan().count()));
  cooldownFinishedAt->save();
}

WatchIncentivizedAdButton::Init::Init(WatchIncentivizedAdButton& backing_, std::string prefKey,
                                      Models::Storage storage, std::shared_ptr<const Models::Clock> clock)
    : backing(backing_),
      cooldown(std::make_shared<CooldownPref>(std::move(prefKey), lockLength, std::move(storage),
                                              std::move(clock))) {
  // The hook captures this object's address, so an Init must stay where it is until Dispose
  // removes the hook.
  enableHook_ = backing_.addBecameEnabled([this] { enableTimer(); });
  // The click stream may outlive this object; with a weak pointer it then lets no click through
  // instead of keeping the cooldown alive.
  std::weak_ptr<CooldownPref> weakCooldown = cooldown;
  uiClick = W::Reactive::ObservableOps::filter(W::Extensions::UIExts::uiClick(backing_.sceneObject()),
                                               [weakCooldown](const W::Functional::Unit&) {
                                                 auto c = weakCooldown.lock();
                                                 return c && c->cooldownFinished();
                                               });
  // The shared attention shake, a second apart, for as long as it plays.
  shakeAnimation = UI::UiAnimationsVox::createShakeAnimation(backing_.sceneObject().transform(), 1.0f,
                                                             FT::TweenManager::Loop::forever(), 5);
  // The button may already be enabled: becameEnabled is only raised on later enables.
  if (backing_.sceneObject().activeInHierarchy() && backing_.enabled()) enableTimer();
}

WatchIncentivizedAdButton::Init::~Init() {
  Dispose();
}

// Also called by the destructor, so it must bear a second run after an explicit call. The hook and
// the timer both point at this object and have to go before it does.
void WatchIncentivizedAdButton::Init::Dispose() {
  if (auto* b = backing.get()) b->removeBecameEnabled(enableHook_);
  if (shakeAnimation) shakeAnimation->Dispose();
  if (animInManager_) animInManager_->Dispose();
  if (timer) timer->Dispose();
  timer.reset();
  tracker.Dispose();
}

// Ninety seconds give "01:30". Whole hours are dropped: 3,725 seconds, or 1 h 2 min 5 s, give
// "02:05".
std::string WatchIncentivizedAdButton::Init::countDownText(CooldownPref::TimeSpan span) {
  const std::int64_t ticks = span.count();
  const std::int64_t minutes = ticks / DateTime::TicksPerMinute % 60;
  const std::int64_t seconds = ticks / DateTime::TicksPerSecond % 60;
  return fmt::format("{0:02}:{1:02}", minutes, seconds);
}

void WatchIncentivizedAdButton::Init::enableTimer() {
  WatchIncentivizedAdButton* b = backing.get();
  if (b == nullptr) return;
  // Repeated enables replace the timer, so there is never more than one updating the text.
  if (timer) timer->Dispose();
  timer = W::Concurrent::ASync::EveryXSeconds(1.0f, *b, [this] {
    WatchIncentivizedAdButton* button = backing.get();
    if (button == nullptr) return false;
    if (auto* t = button->countDown.get()) t->setText(countDownText(cooldown->timeToCooldownFinished()));
    button->setButtonActivated(cooldown->cooldownFinished());
    // The result decides whether the timer goes on: false ends it once the button is disabled or
    // hidden.
    return button->enabled() && button->sceneObject().activeInHierarchy();
  });
}

void WatchIncentivizedAdButton::Init::setActive(bool isActive) {
  if (auto* b = backing.get()) b->sceneObject().setActive(isActive);
}

void WatchIncentivizedAdButton::Init::animateIn() {
  WatchIncentivizedAdButton* b = backing.get();
  if (b == nullptr) return;
  engine::Handle<engine::Transform> self(b->sceneObject().transform());
  // Set to zero right away, so the button is not seen at full size before the tween's first
  // update.
  b->sceneObject().transform().setLocalScale(engine::Vector3::zero());
  if (animInManager_) animInManager_->Dispose();
  animInManager_ = FT::TweenManager::create(
      FT::TweenTimeline::single(
          FT::Tweener<>::tweenScale(self, engine::Vector3::zero(), {1, 1, 1}, FT::Eases::bounceOut, 0.5f)),
      FT::TweenTime::OnUpdate, FT::TweenManager::Loop::single(), "WatchIncentivizedAdButton.animateIn", true);
  animInManager_->play(true);
}

// Switches the one shake built in the constructor, so repeated calls create no further animations.
void WatchIncentivizedAdButton::Init::changeShakeState(bool enabled) {
  if (enabled)
    shakeAnimation->play(true);
  else
    shakeAnimation->stop();
}

}  // namespace Assets::Code::Screens::LevelFinish
