#pragma once
// PlayScreen: the play screen's scene component. It carries the run's editor settings (camera shake, HUD
// and revive-popup parents), hands its physics-step and frame hooks to the current level run through two
// callback lists, and is the one locator through which level scripts, car events, level effects and other
// screens find the current run (as its facets, ILevelRun.hpp) and its car.
//
// The long-lived play screen is PlayScreen::Init (Screens/PlayScreen/PlayScreenInit.hpp); one level run is
// LevelInit (Screens/PlayScreen/LevelInit.hpp), which registers itself here while it lives.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Assets/Code/LevelRun/ILevelRun.hpp"
#include "Assets/Code/LevelRun/RunStates.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code::Cars {
class BaseCar;
}

namespace Assets::Code::Screens {

class PlayScreen final : public engine::Component {
 public:
  class Init;
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;

  using PlayState = LevelRun::PlayState;
  using AutoMovement = LevelRun::AutoMovement;
  using Collectible = LevelRun::Collectible;

  // --- editor fields
  // ----------------------------------------------------------------------------------------
  float cameraShakeMagnitude = 0.2f;  // radius of the camera's random offset during an impact shake
  float cameraShakeThreshold = 10;    // velocity change within one step (m/s) above which the camera shakes
  // The coin sound of worlds whose theme has none of its own.
  struct Audio {
    engine::Handle<engine::AudioClip> clip;
    float volume = 1;
    void fields(engine::FieldVisitor& v) {
      v.field("clip", clip);
      v.field("volume", volume);
    }
  };
  Audio coinAudio;
  engine::Handle<engine::SceneObject> distanceText;
  engine::Handle<engine::Transform> playUIParent;
  engine::Handle<engine::Transform> reviveParent;

  void fields(engine::FieldVisitor& v) override;

  // --- the run's hooks
  // ---------------------------------------------------------------------------------------
  using Hook = std::function<void()>;
  std::uint64_t addOnFixedUpdate(Hook h);
  std::uint64_t addOnUpdate(Hook h);
  void removeOnFixedUpdate(std::uint64_t token);
  void removeOnUpdate(std::uint64_t token);
  void fixedUpdate() override;
  void update() override;

  // --- the current run
  // ---------------------------------------------------------------------------------------
  // The run, or none when no run is registered (at start-up and after a run is disposed).
  static Option<LevelRun::ILevelRun*> instance();
  // The same as values that tell when they change.
  static std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<Option<LevelRun::ILevelRun*>>>
  rxInstance();
  static std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<Option<Cars::BaseCar*>>> rxCarInstance();
  // The current run's car, or none.
  static Option<Cars::BaseCar*> carInstance();
  // Runs the callback with the current run at once, or once at the end of the next run's construction.
  static void onPlayScreenInitialized(std::function<void(LevelRun::ILevelRun&)> callback);
  // For the run (and a test's double): registers or clears itself, and runs the waiting callbacks.
  static void setInstance(LevelRun::ILevelRun* run);
  static void runInitializedCallbacks(LevelRun::ILevelRun& run);
  static void resetForTests();

 private:
  struct HookEntry {
    std::uint64_t token;
    Hook hook;
  };
  static void run(std::vector<HookEntry>& hooks);
  std::vector<HookEntry> onFixedUpdate_, onUpdate_;
  std::uint64_t nextToken_ = 1;
};

}  // namespace Assets::Code::Screens
