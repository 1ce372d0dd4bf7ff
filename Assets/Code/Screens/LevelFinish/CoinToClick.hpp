#pragma once

// CoinToClick: one coin of the result's coin step. It sparkles while it waits, pops and bursts when
// tapped, and moves round a closed path in its parent's space while it is on screen.

#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Concurrent/Coroutine.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Screens::LevelFinish {

class CoinToClick : public engine::Component {
 public:
  engine::Handle<engine::Transform> forMovingLocally, forPulse;
  engine::Handle<engine::ParticleSystem> explosion, spray;
  engine::Handle<engine::Image> coinImage;

  // One lap of the path, in seconds, and the chords per path segment.
  static constexpr float lapSeconds = 5.0f;
  static constexpr std::int32_t pathResolution = 20;

  void setCoinSprite(const std::shared_ptr<engine::Sprite>& sprite);
  // Scales back to 1 and stops both particle systems.
  void reset();
  void waitToBeClicked();
  // The tap: a pulse of 300 ms, then the spray gives way to the burst.
  void explode();

  // A third of `d` growing to 1.3 (out-quad), a third holding, a third shrinking to nothing (out-quad).
  static std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> pulse(
      engine::Transform& transform, com::quillbeam::WrenLib::Data::Duration d);
  // Waypoint (by + i) modulo the count at i.
  static std::vector<engine::Vector3> shiftVector(const std::vector<engine::Vector3>& waypoints,
                                                  std::int32_t by);
  // Starts the coin at the first waypoint of the shifted list and sends it round them, a closed
  // Catmull-Rom curve in local space, one lap in five seconds, for as long as the coin lives. Fewer than
  // two waypoints leave the coin where it is.
  static void addPath(const std::vector<engine::Vector3>& waypoints, std::int32_t pushVectorBy,
                      CoinToClick& coin);

  void fields(engine::FieldVisitor& v) override;
  void onDestroy() override;

 private:
  engine::Transform& moved() { return forMovingLocally.get() ? *forMovingLocally.get() : transform(); }
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> pathTween_, pulseTween_;
  std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Coroutine> burstDelay_;
};

}  // namespace Assets::Code::Screens::LevelFinish
