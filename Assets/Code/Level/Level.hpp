#pragma once
// Level: the settings of one playable level, on its root object "Level": theme, revive path, bottom line,
// finish delay, camera scale mode and band, coins and the cap of the adaptive difficulty. When its scene
// has started it tidies the scene's terrains and raises Level::onLevelStart.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/render/Camera.hpp"
#include "engine/terrain/TerrainPath.hpp"

namespace Assets::Code {

class WorldBindingLevelPart;

class Level : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  struct CameraTrackerBoundaries {
    float yMin = 0, yMax = 0, yOffset = 0, xOffset = 0;
    void fields(engine::FieldVisitor& v);
  };
  struct OptionalCameraTracker {
    bool _isSome = false;
    CameraTrackerBoundaries _value;
    void fields(engine::FieldVisitor& v);
  };
  struct CoinsRewardOptions {
    bool _addCoinsForDistance = true;
    std::uint32_t _additionalCoins = 0;
    bool addCoinsForDistance() const { return _addCoinsForDistance; }
    std::uint32_t additionalCoins() const { return _additionalCoins; }
    void fields(engine::FieldVisitor& v);
  };
  struct CameraScaleMode {
    enum class Mode : std::int32_t { Horizontal = 0, Vertical = 1 };
    static constexpr float HORIZONTAL_FOV = 60;
    static constexpr float DEFAULT_FOV = 60;
    static constexpr float TARGET_ASPECT = 1.7777778f;

    Mode _mode = Mode::Horizontal;

    // Sets the camera's field of view, then the background scale. Screen size: the camera's pixels.
    void apply(engine::Camera& camera,
               com::quillbeam::WrenLib::Reactive::IRxRef<float>& backgroundScale) const;
    // The same for a given screen shape (width / height) and camera aspect.
    struct Result {
      float fieldOfView;
      float backgroundScale;
    };
    Result compute(float cameraAspect, float screenWidth, float screenHeight) const;
    static void resetValues(engine::Camera& camera,
                            com::quillbeam::WrenLib::Reactive::IRxRef<float>& backgroundScale);
    static float calculateVerticalFOV(float cameraAspect);
    void fields(engine::FieldVisitor& v);
  };

  engine::Handle<WorldBindingLevelPart> _worldBindingLp;
  engine::Handle<engine::TerrainPath> _revivePoints;
  bool _reviveInPreviousSegment = false;
  float bottomLineY = 0;
  bool useFinishDelay = false;
  float finishDelaySeconds = 0.5f;
  CameraScaleMode _cameraScaleMode;
  bool playLevelFinishSound = true;
  OptionalCameraTracker cameraTracker;
  CoinsRewardOptions _coinsRewardOptions;
  std::uint32_t _playerAdvantageCap = 7;

  // The finish delay the run waits: `finishDelaySeconds` only when `useFinishDelay`, else 0.5 s.
  // The world theme of this level (nullptr when none is set).
  WorldBindingLevelPart* worldBindingLp() const;
  float useFinishDelayProp() const { return useFinishDelay ? finishDelaySeconds : 0.5f; }
  bool reviveInPreviousSegment() const { return _reviveInPreviousSegment; }
  const CameraScaleMode& cameraScaleMode() const { return _cameraScaleMode; }
  const CoinsRewardOptions& coinsRewardOptions() const { return _coinsRewardOptions; }
  std::uint32_t playerAdvantageCap() const { return _playerAdvantageCap; }

  // The revive path's points in world space, running left to right; none when no path is set.
  com::quillbeam::WrenLib::Functional::Option<std::vector<engine::Vector2>> getRevivePoints() const;

  // The current level: the stored one, else the first found in the loaded scenes.
  static Level* instance();
  using StartHandler = std::function<void(Level&)>;
  static std::uint64_t addOnLevelStart(StartHandler handler);
  static void removeOnLevelStart(std::uint64_t token);
  static void resetForTests();

  void start() override;
  void onDestroy() override;
  void fields(engine::FieldVisitor& v) override;

  // Moves Default-layer terrains to Terrain and levels tilted colliding terrains (the start's first step).
  static void tidyTerrains(engine::Scene& scene);
};

std::span<const engine::EnumEntry> enumEntries(Level::CameraScaleMode::Mode);

}  // namespace Assets::Code
