#pragma once
// RunCamera: the level run's camera. It follows the car every frame (RunRules' target and easing), shakes on
// hard impacts and on a script's request, takes the level scripts' overrides (follow, zoom, speeds, offset,
// chase) and turns on request. The level-script facet of the camera (LevelRun::IRunCamera).

#include <memory>
#include <utility>
#include <vector>

#include "Assets/Code/LevelRun/ILevelRun.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Plugins/modules/camera-chase/CameraChaseController.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Camera.hpp"
#include "engine/terrain/Terrain2D.hpp"

namespace Assets::Code {
class Level;
}
namespace Assets::Code::Cars {
class BaseCar;
}

namespace Assets::Code::Screens {

class PlayScreen;

class RunCamera final : public LevelRun::IRunCamera {
 public:
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;
  using Chase = Assets::modules::camera_chase::CameraChaseController;
  struct Offset {
    engine::Vector3 offset;
    float duration = 0;
  };

  // `world` outlives the camera (the run's parameters); the play screen's settings give the shake sizes.
  RunCamera(engine::Handle<engine::Camera> camera, const WorldCommonParams& world,
            engine::Handle<PlayScreen> screen);
  // The camera's height is put back for whatever uses it next.
  ~RunCamera() override;
  RunCamera(const RunCamera&) = delete;
  RunCamera& operator=(const RunCamera&) = delete;

  // How much taller than the level's own the view must be so a window narrower than 16:9 still shows as much
  // road to each side of the car as 16:9 does; 1 at 16:9 and wider.
  static float heightScaleFor(float aspect);
  // How far above the car the view's centre goes in such a window, so the road sits lower on the screen and
  // the extra height is mostly sky: a share of the extra half height; 0 at 16:9 and wider.
  static float liftFor(float levelHalfHeight, float heightScale);

  // The seven camera streams of the code events, for as long as the tracker lives.
  void followCameraEvents(com::quillbeam::WrenLib::Functional::DisposableTracker& tracker);
  // At the start position, at the world's initial zoom; the runner hero's camera at its own offset.
  void placeAtStart(engine::Vector3 start, const Cars::BaseCar& car);

  // The physics step's impact test: true when a hard impact starts a shake.
  bool impactStep(engine::Vector2 velocity, bool runnerHero);
  // The next step's impact test starts from rest (at the start and after a revive).
  void restartImpactTest() { prevVelocity_ = {0, 0}; }
  // One frame of following the car. `distance` is the driven distance the editor's read-out shows.
  void frame(const Cars::BaseCar& car, const Level* level, float distance, float dt);

  // The car died: the scripts' overrides end and the camera follows again.
  void resetOverrides();
  void chase(Chase::Target target, float duration, float zoom) {
    chase_.chase(std::move(target), duration, zoom);
  }
  void resetChase(float duration);
  void resetChaseTo(float duration, engine::Vector3 position) { chase_.resetChase(duration, position); }
  // A turn still running would turn the camera again after it is put back straight.
  void stopTurn();

  // --- the facet
  void setFollow(bool follow) override { follow_ = follow; }
  void setZoom(Option<float> zoom) override { zoom_ = zoom; }
  void setZoomSpeed(Option<float> speed) override { zoomSpeed_ = speed; }
  void setMoveSpeed(Option<float> speed) override { moveSpeed_ = speed; }
  void shake(float seconds, float magnitude) override {
    scriptShakeSeconds_ = seconds;
    scriptShakeMagnitude_ = magnitude;
  }
  void pauseImpactShake() override { pauseShake_ = 5; }
  void setImpactSoundEnabled(bool enabled) override { impactSound_ = enabled; }
  void turnTo(engine::Vector3 rotation, float duration,
              const com::quillbeam::WrenLib::Tween::fun_tween::Ease& ease) override;

  // --- read-outs
  bool follows() const { return follow_; }
  const Option<float>& zoom() const { return zoom_; }
  const Option<float>& zoomSpeed() const { return zoomSpeed_; }
  const Option<float>& moveSpeed() const { return moveSpeed_; }
  float scriptShakeSeconds() const { return scriptShakeSeconds_; }
  float scriptShakeMagnitude() const { return scriptShakeMagnitude_; }
  bool impactSoundEnabled() const { return impactSound_; }
  engine::Vector3 currentPosition() const { return current_; }

 private:
  engine::Vector3 shaken(engine::Vector3 target, float dt);
  void fitWidth(engine::Camera& cam);
  // The level's grounds reach down past the bottom of a view taller than the level was made for.
  void deepenGrounds(float heightScale);
  float lift(const engine::Camera& cam) const;
  void showDistance(float distance) const;

  engine::Handle<engine::Camera> camera_;
  const WorldCommonParams& world_;
  engine::Handle<PlayScreen> screen_;
  Chase chase_;
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> turn_;
  bool follow_ = true;
  Option<float> zoom_, zoomSpeed_, moveSpeed_;
  Offset offset_;
  float impactShakeSeconds_ = 0;
  float scriptShakeSeconds_ = 0, scriptShakeMagnitude_ = 0;
  int pauseShake_ = 0;
  bool impactSound_ = true;
  engine::Vector2 prevVelocity_{0, 0};
  engine::Vector3 current_, currentOffset_, offsetVelocity_;
  float levelOrthoSize_ = 0;  // the level's own half height, 0 before the start
  // The level's grounds with their own fill bottoms, and the height scale they were deepened for.
  std::vector<std::pair<engine::Handle<engine::Terrain2D>, float>> grounds_;
  float groundsScale_ = 1;
};

}  // namespace Assets::Code::Screens
