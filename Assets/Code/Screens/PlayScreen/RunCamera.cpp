/*
 * Moves the run's camera after the car and fits its view to the window. placeAtStart must come
 * first: it records the level's own view height and ground bottoms, from which later scaling is
 * worked out and which the destructor puts back. Events and script calls mostly just store
 * overrides, shake timers and a chase; frame then reads them, builds a target, eases the stored
 * position towards it and adds offset and chase last. That stored position is kept apart from the
 * camera's real one, so temporary displacements do not feed back into the easing.
 */
#include "Assets/Code/Screens/PlayScreen/RunCamera.hpp"

#include <fmt/format.h>

#include <cmath>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Cars/TumbleHeroCar.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Code/Screens/PlayScreen/RunRules.hpp"
#include "Assets/Plugins/modules/code-events/Events/CameraEvents.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens {

namespace {
namespace CE = Assets::modules::code_events::Events;
namespace ChaseEv = Assets::modules::camera_chase;
namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;

engine::Vector3 onUnitSphere() {
  auto& r = engine::Random::global();
  const float z = r.range(-1.0f, 1.0f);
  const float a = r.range(0.0f, 6.2831853f);
  const float s = std::sqrt(std::max(0.0f, 1 - z * z));
  return {s * std::cos(a), s * std::sin(a), z};
}
}  // namespace

RunCamera::RunCamera(engine::Handle<engine::Camera> camera, const WorldCommonParams& world,
                     engine::Handle<PlayScreen> screen)
    : camera_(std::move(camera)), world_(world), screen_(std::move(screen)) {}

RunCamera::~RunCamera() {
  if (auto* cam = camera_.get(); cam != nullptr && levelOrthoSize_ > 0)
    cam->orthographicSize = levelOrthoSize_;
  // Grounds are held by handle, so those already destroyed are skipped.
  for (auto& [ground, ownBottom] : grounds_)
    if (auto* t = ground.get()) t->setFillBottom(ownBottom);
}

// A 4:3 window gives (16/9) / (4/3) = 1.33: a half height of 5 becomes 6.67, and 6.67 * 4/3 is the
// same half width of 8.89 that 16:9 shows. A zero or negative aspect counts as no scaling.
float RunCamera::heightScaleFor(float aspect) {
  constexpr float kWide = 16.0f / 9.0f;
  return aspect > 0 && aspect < kWide ? kWide / aspect : 1.0f;
}

float RunCamera::liftFor(float levelHalfHeight, float heightScale) {
  // Half of the extra: the road stays well clear of the pedals at the foot of a tall screen.
  constexpr float kShare = 0.5f;
  // For a half height of 5 and a scale of 1.33 the extra is 1.67, so the lift is 0.83.
  return heightScale > 1 ? levelHalfHeight * (heightScale - 1) * kShare : 0.0f;
}

float RunCamera::lift(const engine::Camera& cam) const {
  if (levelOrthoSize_ <= 0 || !cam.orthographic) return 0;
  return liftFor(levelOrthoSize_, heightScaleFor(cam.aspect()));
}

// Scales from the recorded height, not the camera's present one, or the view would grow with each
// frame. Before the start, or with a perspective camera, nothing changes.
void RunCamera::fitWidth(engine::Camera& cam) {
  if (levelOrthoSize_ <= 0 || !cam.orthographic) return;
  const float scale = heightScaleFor(cam.aspect());
  cam.orthographicSize = levelOrthoSize_ * scale;
  // The grounds are touched only when the scale changes, though this runs every frame.
  if (scale != groundsScale_) deepenGrounds(scale);
}

void RunCamera::deepenGrounds(float heightScale) {
  groundsScale_ = heightScale;
  // The view's foot goes down by the extra half height at most (less the lift); the level's ground was made
  // to reach the foot of its own view.
  const float extra = levelOrthoSize_ * (heightScale - 1);
  for (auto& [ground, ownBottom] : grounds_) {
    auto* t = ground.get();
    if (t == nullptr) continue;
    const float scaleY = std::abs(t->transform().lossyScale().y);
    // The extra is in world units and the fill bottom in the terrain's own, hence the division:
    // 1.67 at a vertical scale of 2 lowers it by 0.83. Starting from the recorded bottom keeps
    // repeated resizes from adding up, and a scale of 1 restores it.
    t->setFillBottom(ownBottom - (scaleY > 0 ? extra / scaleY : extra));
  }
}

// The handlers capture this object, so the tracker must be disposed before the camera is
// destroyed.
void RunCamera::followCameraEvents(com::quillbeam::WrenLib::Functional::DisposableTracker& tracker) {
  ChaseEv::CameraChaseEvent::onEvent_().subscribe(tracker, [this](ChaseEv::CameraChaseEvent* const& ev) {
    chase(Chase::Target(ev->_transformToChase), ev->_duration, ev->_zoom);
  });
  ChaseEv::CameraResetChaseEvent::onEvent_().subscribe(
      tracker, [this](ChaseEv::CameraResetChaseEvent* const& ev) { resetChase(ev->_duration); });
  CE::MoveCameraOffsetOverTime::onEvent_()->subscribe(tracker,
                                                      [this](CE::MoveCameraOffsetOverTime* const& ev) {
                                                        // Only the goal and duration change here; frame
                                                        // eases the current offset towards them from
                                                        // wherever it stands.
                                                        offset_ = {ev->offset(), ev->duration()};
                                                      });
  CE::ResetCameraZoomEvent::onEvent_()->subscribe(tracker,
                                                  [this](CE::ResetCameraZoomEvent* const&) { zoom_ = {}; });
  CE::SetCameraZoomEvent::onEvent_()->subscribe(
      tracker, [this](CE::SetCameraZoomEvent* const& ev) { zoom_ = Option<float>(ev->_zoom); });
  CE::ResetCameraMoveSpeedEvent::onEvent_()->subscribe(
      tracker, [this](CE::ResetCameraMoveSpeedEvent* const&) { moveSpeed_ = {}; });
  CE::SetCameraMoveSpeedEvent::onEvent_()->subscribe(
      tracker, [this](CE::SetCameraMoveSpeedEvent* const& ev) { moveSpeed_ = Option<float>(ev->_speed); });
}

void RunCamera::placeAtStart(engine::Vector3 start, const Cars::BaseCar& car) {
  current_ = {start.x, start.y, world_._initialCameraZoom};
  if (auto* cam = camera_.get()) {
    // Recorded once and before fitWidth overwrites the size; a later placement would otherwise
    // take the scaled height and deepened grounds for the level's own.
    if (levelOrthoSize_ <= 0) {
      levelOrthoSize_ = cam->orthographicSize;
      // The level's own grounds (not those of scenes kept over loads, the menus').
      if (auto* e = engine::Engine::current())
        for (auto* t : e->scenes().findComponentsOfType<engine::Terrain2D>())
          if (!t->sceneObject().survivesSceneLoads())
            grounds_.emplace_back(engine::Handle<engine::Terrain2D>(t), t->fillBottom());
    }
    fitWidth(*cam);
    current_.y += lift(*cam);
    cam->transform().setPosition(current_);
  }
  // The runner hero's camera starts at its own offset; the camera object follows from the first frame.
  if (auto* hero = dynamic_cast<const Tumble::TumbleHeroCar*>(&car))
    current_ = current_ + hero->cameraOffset();
}

bool RunCamera::impactStep(engine::Vector2 velocity, bool runnerHero) {
  const float threshold = screen_ ? screen_->cameraShakeThreshold : 10.0f;
  const bool hit = RunRules::impactShakes(prevVelocity_, velocity, threshold, pauseShake_, runnerHero);
  // Set rather than added, so a second hit during a shake restarts the half second.
  if (hit) impactShakeSeconds_ = 0.5f;
  prevVelocity_ = velocity;
  // Counts down after the test, so the five steps following pauseImpactShake pass 5, 4, 3, 2 and 1
  // to the rule.
  --pauseShake_;
  return hit;
}

// Displaces the target, not the camera, so the easing softens the jolts. Impact and script shakes
// may run together and then add up.
engine::Vector3 RunCamera::shaken(engine::Vector3 target, float dt) {
  const float magnitude = screen_ ? screen_->cameraShakeMagnitude : 0.2f;
  if (impactShakeSeconds_ > 0) {
    impactShakeSeconds_ -= dt;
    target = target + onUnitSphere() * magnitude;
  }
  if (scriptShakeSeconds_ > 0) {
    scriptShakeSeconds_ -= dt;
    target = target + onUnitSphere() * scriptShakeMagnitude_;
  }
  return target;
}

void RunCamera::frame(const Cars::BaseCar& car, const Level* level, float distance, float dt) {
  auto* cam = camera_.get();
  if (cam == nullptr || car.body() == nullptr) return;
  const auto* hero = dynamic_cast<const Tumble::TumbleHeroCar*>(&car);
  // Every frame: the window may change shape during a run.
  fitWidth(*cam);

  RunRules::CameraTargetInputs in;
  in.carPosition = car.body()->transform().position();
  in.carVelocity = car.body()->velocity();
  in.initialCameraZoom = world_._initialCameraZoom;
  in.cameraSpeedZoom = world_._cameraSpeedZoom;
  in.zoomMode = world_._cameraSpeedZoomMode;
  in.customCameraZoom = zoom_;
  in.bottomLineY = level ? level->bottomLineY : 0;
  in.offset = hero != nullptr ? hero->cameraOffset() : world_._cameraOffset;
  in.runnerHero = hero != nullptr;
  if (level && level->cameraTracker._isSome) {
    const auto& b = level->cameraTracker._value;
    in.band = Option<RunRules::CameraBand>(RunRules::CameraBand{b.yMin, b.yMax, b.yOffset, b.xOffset});
  }
  engine::Vector3 target = RunRules::cameraTarget(in);
  // Added after the rule has run, so the level's camera band is worked out without the lift.
  target.y += lift(*cam);
  if (world_._enableCameraShake && hero == nullptr) target = shaken(target, dt);
  // The runner hero's camera does not climb until the hero is well above it.
  if (hero != nullptr) target.y = RunRules::heroCeilingY(target.y, current_.y, hero->cameraCeilingBound());

  if (engine::Platform::isEditor()) {
    showDistance(distance);
    // The right mouse button held keeps the camera still, so the level maker can look around the car.
    auto* e = engine::Engine::current();
    auto* input = e ? e->module<engine::InputModule>() : nullptr;
    // Returning before the easing leaves the stored position as it was, and following resumes from
    // there.
    if (input != nullptr && input->input().getMouseButton(1)) return;
  }

  // The target was still computed above, so shake timers run down even while following is off.
  if (!follow_) return;
  RunRules::CameraRates rates;
  rates.move = moveSpeed_.isSome() ? moveSpeed_.get() : world_._cameraMoveChangeSpeed;
  rates.zoom = zoomSpeed_.isSome() ? zoomSpeed_.get() : world_._cameraZoomChangeSpeed;
  // Without a script's move speed, the hero's vertical rate grows with the gap: a lerp speed of 2
  // and a gap of 3 give 6.
  rates.vertical = hero != nullptr && moveSpeed_.isNone()
                       ? hero->cameraYaxisLerpSpeed() * std::abs(target.y - current_.y)
                       : rates.move;
  current_ = RunRules::cameraEase(current_, target, rates, dt);
  currentOffset_ =
      RunRules::smoothDamp(currentOffset_, offset_.offset, offsetVelocity_, offset_.duration, dt);
  engine::Vector3 position = current_ + currentOffset_;
  // The chase starts from where the camera really is and gets the normal follow position as well,
  // which keeps easing underneath and is up to date when the chase ends.
  if (chase_.state() != Chase::ChaseState::None)
    position = chase_.getCameraPos(cam->transform().position(), position, dt);
  cam->transform().setPosition(position);
}

void RunCamera::showDistance(float distance) const {
  auto* o = screen_ ? screen_->distanceText.get() : nullptr;
  if (o == nullptr) return;
  auto* text = o->getComponentInChildren<engine::Text>(true);
  if (text == nullptr) return;
  auto shown = fmt::format("{0:.2f} m", distance);
  // Text is set only when the two shown decimals change, not on every frame.
  if (text->text() != shown) text->setText(std::move(shown));
}

// The offset, a running chase and the shake timers are left alone.
void RunCamera::resetOverrides() {
  moveSpeed_ = {};
  zoom_ = {};
  zoomSpeed_ = {};
  follow_ = true;
}

void RunCamera::resetChase(float duration) {
  if (auto* cam = camera_.get()) chase_.resetChase(duration, cam->transform().position());
}

// Turns the engine's main camera, not the handle this object follows with. The previous turn is
// stopped first, even if there is no main camera, so two tweens never drive the rotation together.
void RunCamera::turnTo(engine::Vector3 rotation, float duration, const FT::Ease& ease) {
  stopTurn();
  engine::Camera* cam = engine::Camera::main();
  if (cam == nullptr) return;
  engine::Handle<engine::Transform> t(&cam->transform());
  turn_ = FT::TweenManagerExts::managed(
      FT::Tweener<>::tweenLocalRotation(t, cam->transform().localEulerAngles(), rotation, ease, duration),
      FT::TweenTime::OnUpdate);
  turn_->play();
}

void RunCamera::stopTurn() {
  if (turn_) turn_->stop();
  turn_.reset();
}

}  // namespace Assets::Code::Screens
