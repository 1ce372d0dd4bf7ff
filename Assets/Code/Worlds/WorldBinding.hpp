#pragma once
// WorldBinding: one world's editor data on its world template: id and scene names, level count or block
// layout, bonus levels, cars, menu looks, hit points, and the settings its levels share
// (WorldCommonParams). It derives a few values and caches the bonus levels and the car list.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarsGroup.hpp"
#include "Assets/Code/Models/ExtraLevelId.hpp"
#include "Assets/Code/Models/IWorldDefinition.hpp"
#include "Assets/Code/Models/LevelId.hpp"
#include "Assets/Code/Models/WorldMenuLooks.hpp"
#include "Assets/Code/Worlds/WorldBackgroundBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Data/RuntimeSceneRef.hpp"
#include "Assets/Vendor/WrenLib/Data/scenes/SceneName.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioMixerSnapshot.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/terrain/TerrainStyle.hpp"

namespace Assets::Code {

// The world id: its scene-name prefix. Equal by ordinal string comparison; its text is the string.
struct WorldId final {
  std::string value;
  WorldId() = default;
  explicit WorldId(std::string v) : value(std::move(v)) {}
  operator const std::string&() const { return value; }  // NOLINT: reads as the string it is
  friend bool operator==(const WorldId&, const WorldId&) = default;
  friend const std::string& toString(const WorldId& id) { return id.value; }
};

// A HUD template that may count finishing places (the standard HUD); the level run's HUD implements it.
class IFinishPlaceCounterHud {
 public:
  virtual ~IFinishPlaceCounterHud() = default;
  virtual bool hasFinishPlaceCounter() const = 0;
};

struct WorldCommonParams {
  enum class CameraSpeedZoomMode : std::int32_t { Normal = 0, OnlyX = 1 };
  float _carZ = 0;
  float _gravity = -15;
  float _initialCameraZoom = -28.3f;
  float _cameraSpeedZoom = 0.3f;
  float _cameraZoomChangeSpeed = 5;
  float _cameraMoveChangeSpeed = 100000;
  float _cameraFarClip = 1210;
  CameraSpeedZoomMode _cameraSpeedZoomMode = CameraSpeedZoomMode::Normal;
  bool _enableCameraShake = true;
  engine::Vector3 _cameraOffset{7, 0, 0};
  engine::Color _backgroundImageColorInMenu{1, 1, 1, 1};
  // The menu background: a sprite or a background object.
  WorldBackgroundBinding _backgroundEither;
  bool _gyroEnabled = true;
  bool _useTiltControlsColor = true;
  engine::Color _tiltControlsColor{0, 0, 0, 0};
  bool _disableGyroBackground = false;
  std::shared_ptr<engine::Sprite> _playIcon;
  // The world's music in its menus and levels; the edition's default music when not set.
  com::quillbeam::WrenLib::stage_serialization::StageOptionAudioClip _backgroundMusic;
  com::quillbeam::WrenLib::stage_serialization::StageOptionAudioClip _backgroundMusicForExtraLevelsOpt;
  // The music's mixer group; data names it by mixer asset and group name. May be empty.
  engine::Handle<engine::AudioMixerGroup> _optionalBackgroundAudioGroup;
  // The mix the world's levels start and end in (by mixer asset and snapshot name); may be empty.
  engine::AudioMixerSnapshotRef _optionalDefaultAMSnapshot;
  engine::Handle<com::quillbeam::WrenLib::Utilities::GraphicStyle> _tricksGraphicStyleOpt;  // may be empty
  Cars::StageOptionCustomizationBackgroundData _customizationBackgroundData;
  // The menu terrain's look while this world is selected; the menu terrain shows only when it is set.
  std::shared_ptr<engine::TerrainStyle> _terrain;

  com::quillbeam::WrenLib::Functional::Option<engine::AudioMixerGroup*> backgroundAudioGroup() const {
    return _optionalBackgroundAudioGroup
               ? com::quillbeam::WrenLib::Functional::Option(_optionalBackgroundAudioGroup.get())
               : com::quillbeam::WrenLib::Functional::Option<engine::AudioMixerGroup*>();
  }
  // None when no snapshot is named, or the mixer has none of that name.
  com::quillbeam::WrenLib::Functional::Option<engine::AudioMixerSnapshot*> defaultAMSnapshot() const {
    auto* s = _optionalDefaultAMSnapshot.resolve();
    return s ? com::quillbeam::WrenLib::Functional::Option<engine::AudioMixerSnapshot*>(s)
             : com::quillbeam::WrenLib::Functional::Option<engine::AudioMixerSnapshot*>();
  }
  com::quillbeam::WrenLib::Functional::Option<Cars::CustomizationBackgroundData> customizationBackgroundData()
      const {
    return _customizationBackgroundData.value();
  }

  void fields(engine::FieldVisitor& v);
};

class WorldBinding final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour,
                           public Models::IWorldDefinition {
 public:
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;
  using SceneName = com::quillbeam::WrenLib::Data::scenes::SceneName;

  using PlayerHp = Models::WorldPlayerHp;
  struct OptionalPlayerHp {
    bool _isSome = false;
    PlayerHp _value;
    void fields(engine::FieldVisitor& v);
  };
  using FinishPlaceData = Models::WorldFinishPlace;
  struct SceneWithGems {
    SceneName sceneName;
    Option<std::uint32_t> maybeRequiredGems;
    friend bool operator==(const SceneWithGems& a, const SceneWithGems& b) {
      return a.sceneName.name == b.sceneName.name && a.maybeRequiredGems == b.maybeRequiredGems;
    }
  };
  // Menu background colours.
  using BackgroundColors = Models::WorldBackgroundColors;
  struct OptionalBackgroundColors {
    bool _isSome = true;
    BackgroundColors _value;
    void fields(engine::FieldVisitor& v);
  };
  struct TextWithColor {
    std::string _text;
    engine::Color _color{1, 1, 1, 1};
    void fields(engine::FieldVisitor& v);
  };
  struct ExtraLevelIdRef {
    std::vector<std::int32_t> _guidByteArray = std::vector<std::int32_t>(16, 0);
    com::quillbeam::WrenLib::Data::RuntimeSceneRef _scene;
    bool _hasLevelName = false;
    TextWithColor _levelNameOpt;
    com::quillbeam::WrenLib::stage_serialization::StageOptionUInt _maybeCollectableGems;
    std::int32_t _unlockedAfter = 0;
    com::quillbeam::WrenLib::system::Guid guid() const;
    void fields(engine::FieldVisitor& v);
  };
  struct BlockData {
    com::quillbeam::WrenLib::Data::RuntimeSceneRef scene;
    engine::Vector2 offset;
    void fields(engine::FieldVisitor& v);
  };
  struct LevelFromBlocks {
    std::vector<BlockData> blocks;
    void fields(engine::FieldVisitor& v) { v.field("blocks", blocks); }
  };
  struct LevelsFromBlocks {
    bool _isSome = false;
    bool supportsEnemyBikers = true;
    com::quillbeam::WrenLib::Data::RuntimeSceneRef worldDataScene;
    std::vector<LevelFromBlocks> levels;
    void fields(engine::FieldVisitor& v);
  };
  struct NotificationTextsLists {
    std::vector<std::string> titles;
    std::vector<std::string> texts;
    void fields(engine::FieldVisitor& v);
  };
  using NotificationTexts = Models::WorldNotificationTexts;

  // Editor fields.
  std::string _prefix;
  bool useCustomSceneName = false;
  std::string _sceneName;
  std::string _worldName;
  com::quillbeam::WrenLib::stage_serialization::StageOptionUInt _minimumPlaceToWinTheLevel;
  std::vector<ExtraLevelIdRef> _extraLevelsRef;
  LevelsFromBlocks _levelsFromBlocks;
  NotificationTextsLists localNotificationTexts;
  engine::Handle<engine::Object> _playUIPrefab;
  engine::Handle<engine::Template> _finishScreenPrefab;
  OptionalBackgroundColors _backgroundColors;
  // The physics car of the world's levels.
  engine::Handle<engine::Template> _carPhysics;
  std::int32_t _unlockedCars = 4;
  engine::Vector3 _menuCameraPosition{0, 0, -20};
  bool _alwaysUnlocked = false;
  std::int32_t _numberOfLevels = 12;
  std::int32_t levelIndexOffset = 0;
  OptionalPlayerHp _playerHp;
  engine::Color _worldButtonLockEffectColor{0, 0, 0, 0};
  WorldCommonParams _commonParams;
  WorldMenuLooks _menuLooks;  // its fields are read at the top level

  void fields(engine::FieldVisitor& v) override;

  // IWorldDefinition
  std::string prefix() const override { return _prefix; }
  std::string getLevelLabel(Models::LevelNumber number) const override;
  std::int32_t numberOfLevels() const override;
  std::vector<std::shared_ptr<const Models::ICarDefinition>> cars() const override;
  std::int32_t unlockedCarCount() const override { return _unlockedCars; }
  bool alwaysUnlocked() const override { return _alwaysUnlocked; }
  Option<Models::BlockLevelLayout> levelsFromBlocks() const override;
  std::vector<std::shared_ptr<Models::IOnLevelLoad>> onLevelLoadComponents() const override;

  WorldId worldId() const { return WorldId(_prefix); }
  const std::string& sceneName() const { return useCustomSceneName ? _sceneName : _prefix; }
  bool customSceneNameEnabled() const { return useCustomSceneName; }
  const std::string& worldName() const { return _worldName; }
  std::string displayName() const override { return _worldName; }
  // Level scenes first (no gems), then the bonus levels with their gem counts; a fresh list per call.
  std::vector<SceneWithGems> getAllLevelLabels() const;
  const std::vector<Models::ExtraLevelId>& extraLevels() const override;
  Option<FinishPlaceData> maybeFinishPlace() const override;
  // Whether the world's level-finished screen is the race result screen.
  bool finishScreenIsRc() const;
  Option<BackgroundColors> backgroundColors() const override {
    return _backgroundColors._isSome ? Option<BackgroundColors>(_backgroundColors._value)
                                     : Option<BackgroundColors>();
  }
  engine::Template* carPhysics() const override { return _carPhysics.get(); }
  engine::Object* playUIPrefab() const override { return _playUIPrefab.get(); }
  const engine::Color* worldButtonLockEffectColor() const override { return &_worldButtonLockEffectColor; }
  engine::Template* finishScreenPrefab() const override { return _finishScreenPrefab.get(); }
  // Logs the world's object name and display name (an editor command).
  void inspectorPrintTitleToConsole() const;
  // Hit points of 0 are raised to 1, with an error each time.
  Option<PlayerHp> playerHp() const override;
  NotificationTexts notificationTexts() const override;
  const WorldCommonParams& commonParams() const { return _commonParams; }
  const WorldCommonParams* sharedSettings() const override { return &_commonParams; }
  const WorldMenuLooks& menuLooks() const { return _menuLooks; }
  const WorldMenuLooks* looks() const override { return &_menuLooks; }
  // The world's own play icon for its world button, else the common one.
  const std::shared_ptr<engine::Sprite>& worldSelectPlayIcon() const override {
    return _menuLooks._optionalPlayIconWorldSelect ? _menuLooks._optionalPlayIconWorldSelect
                                                   : _commonParams._playIcon;
  }

  // Loads a world's car group ("World Cars/{prefix}"). The cars module installs the real loader.
  using CarsGroupLoader =
      std::function<std::vector<std::shared_ptr<const Models::ICarDefinition>>(const std::string& path)>;
  static CarsGroupLoader& carsGroupLoader();

 private:
  mutable bool extraLevelsMade_ = false;
  mutable std::vector<Models::ExtraLevelId> extraLevels_;
  mutable std::vector<std::shared_ptr<const Models::ICarDefinition>> cars_;
};

std::span<const engine::EnumEntry> enumEntries(WorldCommonParams::CameraSpeedZoomMode);

}  // namespace Assets::Code
