/*
 * Holds small prop and menu behaviours that share no state with each other. Most follow one
 * pattern: a handle is filled early, tested at each use, and a missing object makes the step do
 * nothing. ScaleOnTouch joins collision events to the physics step through a counter of steps
 * since the last touch. GlideFixedUpdate and TweenFixOnLoad both move tweens into the physics
 * step, the first for its own subtree and the second for the components found through the scene
 * manager.
 */
#include "Assets/Code/LevelEffects/PropVisualEffects.hpp"

#include <array>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subscription.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace Assets::Code::LevelEffects {

namespace W = com::quillbeam::WrenLib;

// --- SpriteAToOtherSprites
// ----------------------------------------------------------------------------------

void SpriteAToOtherSprites::awake() {
  if (auto* s = getComponent<engine::SpriteRenderer>()) sprRend_ = engine::Handle<engine::SpriteRenderer>(*s);
}

void SpriteAToOtherSprites::update() {
  const engine::SpriteRenderer* own = sprRend_.get();
  if (own == nullptr) return;
  // Runs every frame and overwrites any alpha set on these sprites elsewhere; their red, green and
  // blue stay their own.
  for (const auto& h : sprites)
    if (engine::SpriteRenderer* s = h.get()) s->color.a = own->color.a;
}

// --- ScaleOnTouch
// -------------------------------------------------------------------------------------------

bool ScaleOnTouch::objectDoesntContainColliders() const {
  // An unset object passes this check, and only the object itself is searched, not its children.
  const engine::Transform* t = objectToScale.get();
  return t == nullptr || t->sceneObject().getComponent<engine::Collider2D>() == nullptr;
}

std::string ScaleOnTouch::objectHelp() const {
  // Must come first: for an unset object the collider check below reports no problem, and the
  // message would be empty.
  if (!objectIsSet()) return "Object To Scale not set";
  if (!objectDoesntContainColliders()) return "Object To Scale should not contain Colliders";
  return "";
}

void ScaleOnTouch::awake() {
  if (!objectToScale) objectToScale = engine::Handle<engine::Transform>(transform());
}

void ScaleOnTouch::start() {
  const engine::Transform* t = objectToScale.get();
  if (t == nullptr) return;
  // Turns touchScale from a factor into an absolute scale: an object at scale 2 with a factor of
  // 0.8 gets 1.6. A second run would multiply it again, and a value assigned after this point is
  // taken as absolute.
  originalScale = t->localScale();
  touchScale = {originalScale.x * touchScale.x, originalScale.y * touchScale.y,
                originalScale.z * touchScale.z};
}

void ScaleOnTouch::touched(const engine::Collision2D& collision) {
  const int layer = collision.collider().sceneObject().layer();
  // Layer 3 tests the bit with value 8, and a mask of -1 has every bit set. The & 31 keeps the
  // shift within the width of the type.
  if ((static_cast<std::uint32_t>(mask) & (std::uint32_t{1} << (static_cast<unsigned>(layer) & 31u))) == 0)
    return;
  if (framesSinceCollide != 0) framesSinceCollide = 0;
}

void ScaleOnTouch::fixedUpdate() {
  engine::Transform* t = objectToScale.get();
  if (t == nullptr) return;
  // A touch sets the counter to 0, so the steps that see 0, 1 and 2 hold the squash and the one
  // that sees 3 begins easing. The counter starts at 100, which keeps an untouched prop from being
  // squashed at first. With scaleBackSpeed 5 and a step of 0.02 seconds, each step closes 10% of
  // the gap left.
  if (framesSinceCollide > 2)
    t->setLocalScale(engine::Vector3::lerp(t->localScale(), originalScale,
                                           engine().time().fixedDeltaTime() * scaleBackSpeed));
  else
    t->setLocalScale(touchScale);
  // Saturates instead of wrapping on a prop that is never touched again.
  if (framesSinceCollide < 1000000) framesSinceCollide += 1;
}

void ScaleOnTouch::fields(engine::FieldVisitor& v) {
  v.field("objectToScale", objectToScale);
  v.field("touchScale", touchScale);
  v.field("mask", mask);
  v.field("scaleBackSpeed", scaleBackSpeed);
}

// --- ToggleSpriteRenderer
// -----------------------------------------------------------------------------------

namespace {
constexpr std::array<engine::EnumEntry, 2> kRandomFlip{{{"True", 0}, {"False", 1}}};
}

std::span<const engine::EnumEntry> enumEntries(ToggleSpriteRenderer::RandomFlip) {
  return kRandomFlip;
}

void ToggleSpriteRenderer::awake() {
  if (auto* s = getComponent<engine::SpriteRenderer>()) sprite_ = engine::Handle<engine::SpriteRenderer>(*s);
}

void ToggleSpriteRenderer::ToggleX() {
  if (auto* s = sprite_.get()) s->flipX = !s->flipX;
}

void ToggleSpriteRenderer::ToggleY() {
  if (auto* s = sprite_.get()) s->flipY = !s->flipY;
}

void ToggleSpriteRenderer::onEnable() {
  // Each enable inverts the present state, so a second enable undoes the first. The flip needs the
  // handle that awake fills.
  if (randomFlip == RandomFlip::True) ToggleX();
}

void ToggleSpriteRenderer::editorMethods(engine::EditorMethodTable<ToggleSpriteRenderer>& t) {
  t.method("ToggleX", &ToggleSpriteRenderer::ToggleX);
  t.method("ToggleY", &ToggleSpriteRenderer::ToggleY);
}

// --- ToggleController
// ---------------------------------------------------------------------------------------

void ToggleController::setToggleTextColor(bool isOn) {
  if (auto* t = text.get()) t->setColor(isOn ? textColorOn : textColorOff);
}

void ToggleController::start() {
  engine::Toggle* t = toggle.get();
  if (t == nullptr) return;
  // The listener keeps a handle instead of a raw pointer, so a call that comes after this
  // component is gone finds null and does nothing.
  engine::Handle<ToggleController> self(*this);
  token_ = t->onValueChanged.addListener([self](bool isOn) {
    if (auto* s = self.get()) s->setToggleTextColor(isOn);
  });
}

void ToggleController::onDestroy() {
  // The token is 0 until start has subscribed, so a component destroyed before that removes
  // nothing. The toggle is looked up again because it may have gone first.
  if (engine::Toggle* t = toggle.get(); t != nullptr && token_ != 0) t->onValueChanged.removeListener(token_);
}

void ToggleController::fields(engine::FieldVisitor& v) {
  v.field("textColorOn", textColorOn);
  v.field("textColorOff", textColorOff);
  v.field("text", text);
  v.field("toggle", toggle);
}

// --- GlideFixedUpdate, TweenFixOnLoad, GlideUtils
// -----------------------------------------------------------

void GlideFixedUpdate::start() {
  // Done once at start; tween components added under this object later are not reached.
  for (GlideAnimation* a : sceneObject().getComponentsInChildren<GlideAnimation>())
    a->runTweenInPhysicsStep();
}

namespace {
// "hh:mm:ss.fffffff", the usual text of an elapsed time span.
std::string timeSpanText(double seconds) {
  if (seconds < 0) seconds = 0;
  // Rounding to whole ticks before the split lets a fraction carry into the seconds. 3661.5
  // seconds gives "01:01:01.5000000"; hours are not folded into days.
  const auto ticks = static_cast<long long>(seconds * 1e7 + 0.5);
  const long long totalSeconds = ticks / 10000000;
  return fmt::format("{:02}:{:02}:{:02}.{:07}", totalSeconds / 3600, (totalSeconds / 60) % 60,
                     totalSeconds % 60, ticks % 10000000);
}
}  // namespace

void TweenFixOnLoad::run() {
  const double startedAt = engine().time().realtimeSinceStartupAsDouble();
  for (GlideAnimation* a : engine().scenes().findComponentsOfType<GlideAnimation>()) {
    engine::SceneObject& o = a->sceneObject();
    // The search covers the children too, so a tween on a parent counts when the collider sits
    // below it.
    const bool hasCollider = o.getComponentInChildren<engine::Collider2D>(true) != nullptr;
    bool hasBody = o.getComponentInChildren<engine::Rigidbody2D>(true) != nullptr;
    if (hasCollider && !hasBody) {
      // The body goes on the tween's own object, above the collider. Being kinematic, it follows
      // the tween and is not moved by forces or gravity.
      o.addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
      hasBody = true;
    }
    // A tween with neither a collider nor a body under it is left as it was.
    if (hasCollider || hasBody) a->runTweenInPhysicsStep();
  }
  auto log = W::Logger::Log::d();
  // Tested first so that the text is not built when debug logging is off.
  if (W::Logger::ILogExts::isDebug(log))
    W::Logger::ILogExts::debug(
        *log, fmt::format("[TweenFixOnLoad] run duration {0}",
                          timeSpanText(engine().time().realtimeSinceStartupAsDouble() - startedAt)));
}

void TweenFixOnLoad::editorMethods(engine::EditorMethodTable<TweenFixOnLoad>& t) {
  t.method("run", &TweenFixOnLoad::run);
}

std::shared_ptr<W::Reactive::ISubscription> GlideUtils::toDisposable(
    std::shared_ptr<GlideAnimation::Tween> tween) {
  // Stopping a finished tween changes nothing.
  return std::make_shared<W::Reactive::Subscription>([tween] {
    if (tween) tween->stop();
  });
}

}  // namespace Assets::Code::LevelEffects
