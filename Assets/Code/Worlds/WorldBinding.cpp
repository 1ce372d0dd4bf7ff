/*
 * Moves a world's editor data through field visitors and answers the questions menus and level
 * runs ask of it. Most answers are computed afresh from the fields on each call. The bonus levels
 * and the car list are instead kept from the first successful request, in mutable members without
 * a lock, so later changes to their source fields go unseen. Cars come through a replaceable
 * loader shared by all worlds, which has to be installed before the first request for them.
 */
#include "Assets/Code/Worlds/WorldBinding.hpp"

#include "engine/data/Template.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/Log.hpp"

namespace Assets::Code {

namespace {
// Pairs each enum name with its number. Both must stay in step with `CameraSpeedZoomMode`, as
// nothing here checks them against it.
constexpr std::array<engine::EnumEntry, 2> kZoomModes{{{"Normal", 0}, {"OnlyX", 1}}};
}

std::span<const engine::EnumEntry> enumEntries(WorldCommonParams::CameraSpeedZoomMode) {
  return kZoomModes;
}

void WorldCommonParams::fields(engine::FieldVisitor& v) {
  v.field("_carZ", _carZ);
  v.field("_gravity", _gravity);
  v.field("_initialCameraZoom", _initialCameraZoom);
  v.field("_cameraSpeedZoom", _cameraSpeedZoom);
  v.field("_cameraZoomChangeSpeed", _cameraZoomChangeSpeed);
  v.field("_cameraMoveChangeSpeed", _cameraMoveChangeSpeed);
  v.field("_cameraFarClip", _cameraFarClip);
  v.field("_cameraSpeedZoomMode", _cameraSpeedZoomMode);
  v.field("_enableCameraShake", _enableCameraShake);
  v.field("_cameraOffset", _cameraOffset);
  v.field("_backgroundMusic", _backgroundMusic);
  v.field("_backgroundImageColorInMenu", _backgroundImageColorInMenu);
  v.field("_backgroundEither", _backgroundEither);
  v.field("_gyroEnabled", _gyroEnabled);
  v.field("_useTiltControlsColor", _useTiltControlsColor);
  v.field("_tiltControlsColor", _tiltControlsColor);
  v.field("_disableGyroBackground", _disableGyroBackground);
  engine::assetField(v, "_playIcon", _playIcon);
  v.field("_backgroundMusicForExtraLevelsOpt", _backgroundMusicForExtraLevelsOpt);
  {
    // The member is a direct handle, but the data names the group by mixer and group name. So the
    // handle is turned into a reference for the visitor, and the reference is resolved back after
    // a read.
    engine::AudioMixerGroupRef group;
    if (auto* g = _optionalBackgroundAudioGroup.get())
      group = engine::AudioMixerGroupRef{engine::Handle<engine::AudioMixer>(&g->audioMixer()), g->name()};
    v.field("_optionalBackgroundAudioGroup", group);
    if (v.reading()) {
      // A read replaces the handle even when nothing is found, so a wrong name leaves the world
      // without a group. An empty mixer means that no group was wanted and is not reported.
      _optionalBackgroundAudioGroup = engine::Handle<engine::AudioMixerGroup>(group.resolve());
      if (!group.mixer.empty() && !_optionalBackgroundAudioGroup)
        engine::Log::error("WorldCommonParams: no mixer group \"" + group.group +
                           "\" for the background music");
    }
  }
  v.field("_optionalDefaultAMSnapshot", _optionalDefaultAMSnapshot);
  // The snapshot stays a named reference and is resolved again by each `defaultAMSnapshot` call.
  // Resolving it here only serves to report a bad name while the data is being read.
  if (v.reading() && !_optionalDefaultAMSnapshot.mixer.empty() && !_optionalDefaultAMSnapshot.resolve())
    engine::Log::error("WorldCommonParams: no mixer snapshot \"" + _optionalDefaultAMSnapshot.snapshot +
                       "\" for the default mix");
  v.field("_tricksGraphicStyleOpt", _tricksGraphicStyleOpt);
  v.field("_customizationBackgroundData", _customizationBackgroundData);
  engine::assetField(v, "_terrain", _terrain);
}

void WorldBinding::OptionalBackgroundColors::fields(engine::FieldVisitor& v) {
  v.field("_isSome", _isSome);
  v.field("_value", _value);
}

void WorldBinding::OptionalPlayerHp::fields(engine::FieldVisitor& v) {
  v.field("_isSome", _isSome);
  v.field("_value", _value);
}

void WorldBinding::TextWithColor::fields(engine::FieldVisitor& v) {
  v.field("_text", _text);
  v.field("_color", _color);
}

// Builds the id from a list of integers, one for each byte. A short list leaves the remaining
// bytes 0, and entries past the end are ignored. Values outside a byte are clamped, not wrapped:
// 300 becomes 255 and -1 becomes 0.
com::quillbeam::WrenLib::system::Guid WorldBinding::ExtraLevelIdRef::guid() const {
  com::quillbeam::WrenLib::system::Guid::Bytes bytes{};
  for (std::size_t i = 0; i < bytes.size() && i < _guidByteArray.size(); ++i)
    bytes[i] = static_cast<std::uint8_t>(std::clamp(_guidByteArray[i], 0, 255));
  return com::quillbeam::WrenLib::system::Guid(bytes);
}

void WorldBinding::ExtraLevelIdRef::fields(engine::FieldVisitor& v) {
  v.field("_guidByteArray", _guidByteArray);
  v.field("_scene", _scene);
  v.field("_hasLevelName", _hasLevelName);
  v.field("_levelNameOpt", _levelNameOpt);
  v.field("_maybeCollectableGems", _maybeCollectableGems);
  v.field("_unlockedAfter", _unlockedAfter);
}

void WorldBinding::BlockData::fields(engine::FieldVisitor& v) {
  v.field("scene", scene);
  v.field("offset", offset);
}

void WorldBinding::LevelsFromBlocks::fields(engine::FieldVisitor& v) {
  v.field("_isSome", _isSome);
  v.field("supportsEnemyBikers", supportsEnemyBikers);
  v.field("worldDataScene", worldDataScene);
  v.field("levels", levels);
}

void WorldBinding::NotificationTextsLists::fields(engine::FieldVisitor& v) {
  v.field("titles", titles);
  v.field("texts", texts);
}

void WorldBinding::fields(engine::FieldVisitor& v) {
  v.field("_prefix", _prefix);
  v.field("useCustomSceneName", useCustomSceneName);
  v.field("_sceneName", _sceneName);
  v.field("_worldName", _worldName);
  v.field("_minimumPlaceToWinTheLevel", _minimumPlaceToWinTheLevel);
  v.field("_extraLevelsRef", _extraLevelsRef);
  v.field("_levelsFromBlocks", _levelsFromBlocks);
  v.field("localNotificationTexts", localNotificationTexts);
  v.field("_playUIPrefab", _playUIPrefab);
  v.field("_finishScreenPrefab", _finishScreenPrefab);
  v.field("_backgroundColors", _backgroundColors);
  v.field("_carPhysics", _carPhysics);
  v.field("_unlockedCars", _unlockedCars);
  v.field("_menuCameraPosition", _menuCameraPosition);
  v.field("_alwaysUnlocked", _alwaysUnlocked);
  v.field("_numberOfLevels", _numberOfLevels);
  v.field("levelIndexOffset", levelIndexOffset);
  v.field("_playerHp", _playerHp);
  v.field("_worldButtonLockEffectColor", _worldButtonLockEffectColor);
  v.field("_commonParams", _commonParams);
  // Called directly instead of through `v.field`, so the looks' keys sit beside the world's own
  // keys. A name used in both places would clash.
  _menuLooks.fields(v);
}

// Level numbers start at 1 and the offset shifts only the printed number. With scene name "Ice"
// and offset 12, level 1 gives "Ice Level 13". The text doubles as the level's scene name in
// `getAllLevelLabels`, so changing its form changes which scenes are named.
std::string WorldBinding::getLevelLabel(Models::LevelNumber number) const {
  return sceneName() + " Level " + std::to_string(number.value + levelIndexOffset);
}

std::int32_t WorldBinding::numberOfLevels() const {
  // A block layout overrides the plain count, even when its list is empty: the world then has 0
  // levels, whatever `_numberOfLevels` holds.
  if (_levelsFromBlocks._isSome) return static_cast<std::int32_t>(_levelsFromBlocks.levels.size());
  return _numberOfLevels;
}

std::vector<WorldBinding::SceneWithGems> WorldBinding::getAllLevelLabels() const {
  std::vector<SceneWithGems> out;
  // Runs from 1 up to and including the count, so 12 levels give numbers 1 to 12 and a count of 0
  // gives none.
  for (std::int32_t n = 1; n <= numberOfLevels(); ++n)
    out.push_back({SceneName(getLevelLabel(Models::LevelNumber(n))), {}});
  for (const auto& e : extraLevels()) out.push_back({e.sceneName, e.maybeCollectableGems});
  return out;
}

// Converts the editor's references once and then returns the same list by reference. A separate
// flag marks it as made, because a world without bonus levels has an empty list that would
// otherwise look unmade.
const std::vector<Models::ExtraLevelId>& WorldBinding::extraLevels() const {
  if (!extraLevelsMade_) {
    extraLevelsMade_ = true;
    for (const auto& r : _extraLevelsRef) {
      Option<std::string> name;
      // Only the text of the name goes into the model; its colour is left behind. Without the flag
      // the name stays none, even if text was entered.
      if (r._hasLevelName) name = Option<std::string>(r._levelNameOpt._text);
      extraLevels_.emplace_back(r._scene.sceneName(), name, Models::LevelId(r._unlockedAfter),
                                r._maybeCollectableGems.value(), r.guid());
    }
  }
  return extraLevels_;
}

// Copies the layout into model types, keeping the order of levels and of the blocks within them.
// None means that the world uses ordinary level scenes, which differs from a layout with no
// levels.
WorldBinding::Option<Models::BlockLevelLayout> WorldBinding::levelsFromBlocks() const {
  if (!_levelsFromBlocks._isSome) return {};
  Models::BlockLevelLayout layout;
  layout.worldDataScenePath = _levelsFromBlocks.worldDataScene.scenePath().path;
  layout.supportsEnemyBikers = _levelsFromBlocks.supportsEnemyBikers;
  for (const auto& level : _levelsFromBlocks.levels) {
    std::vector<Models::BlockLevelLayout::Block> blocks;
    for (const auto& b : level.blocks) blocks.push_back({b.scene.scenePath(), b.offset});
    layout.levels.push_back(std::move(blocks));
  }
  return Option<Models::BlockLevelLayout>(layout);
}

WorldBinding::CarsGroupLoader& WorldBinding::carsGroupLoader() {
  // A local static is created on first use, so a loader can be assigned from anywhere without
  // depending on the order in which globals start. The returned reference is the slot itself:
  // assigning to it changes the loader for every world. Until then, asking for cars throws.
  static CarsGroupLoader loader =
      [](const std::string& path) -> std::vector<std::shared_ptr<const Models::ICarDefinition>> {
    throw std::runtime_error("No car group loader for " + path);
  };
  return loader;
}

std::vector<std::shared_ptr<const Models::ICarDefinition>> WorldBinding::cars() const {
  // An empty cache can stand for "not loaded" because an empty result throws below and is never
  // stored. A failed load is therefore tried again on the next call, while a loaded list outlives
  // a change of loader.
  if (!cars_.empty()) return cars_;
  // Uses the prefix, not `sceneName()`, so a custom scene name does not move the car group. Prefix
  // "Ice" reads "World Cars/Ice".
  const std::string path = "World Cars/" + _prefix;
  auto list = carsGroupLoader()(path);
  if (list.empty())
    throw std::runtime_error("Generated car list should not be empty for world " + sceneObject().name() +
                             " @ " + path + "!");
  cars_ = list;
  return cars_;
}

// The pointers share an empty owner, so they never delete a component and do not keep it alive.
// They must not be used after the world object is gone.
std::vector<std::shared_ptr<Models::IOnLevelLoad>> WorldBinding::onLevelLoadComponents() const {
  std::vector<std::shared_ptr<Models::IOnLevelLoad>> out;
  // Non-owning: the components live with the world object.
  for (auto* c : sceneObject().getComponents<Models::IOnLevelLoad>())
    out.push_back(std::shared_ptr<Models::IOnLevelLoad>(std::shared_ptr<void>(), c));
  return out;
}

// Looks for a place counter in three forms of HUD: an object that is itself the counter HUD, a
// scene object with such a component, or a template's raw data. An unset HUD matches none of them
// and gives none.
WorldBinding::Option<WorldBinding::FinishPlaceData> WorldBinding::maybeFinishPlace() const {
  auto* hud = dynamic_cast<const IFinishPlaceCounterHud*>(_playUIPrefab.get());
  if (hud == nullptr) {
    // A template object: its root's components.
    if (auto* o = dynamic_cast<const engine::SceneObject*>(_playUIPrefab.get()))
      hud = o->getComponent<IFinishPlaceCounterHud>();
  }
  bool counted = hud != nullptr && hud->hasFinishPlaceCounter();
  // A HUD template from the data is not built until a level runs: its root's HUD component says whether
  // it has a place counter, as the built HUD would.
  if (hud == nullptr)
    if (auto* t = dynamic_cast<const engine::Template*>(_playUIPrefab.get())) {
      const auto& root = t->root();
      if (auto cs = root.find("components"); cs != root.end() && cs->is_array())
        for (const auto& c : *cs) {
          const auto counter = c.find("finishPlaceCounter");
          // The object check comes first because `value` throws on other JSON types. A missing
          // `_isSome` counts as false.
          if (counter != c.end() && counter->is_object() && counter->value("_isSome", false)) counted = true;
        }
    }
  if (!counted) return {};
  // Being set says that the HUD counts places; the minimum place to win is a separate setting
  // carried inside.
  return Option<FinishPlaceData>(FinishPlaceData{_minimumPlaceToWinTheLevel.value()});
}

// Decides from the template's data alone, without building the screen. An unset template, or one
// without a component list, answers false.
bool WorldBinding::finishScreenIsRc() const {
  const auto* t = _finishScreenPrefab.get();
  if (t == nullptr) return false;
  const auto& components = t->root().value("components", nlohmann::json::array());
  if (!components.is_array()) return false;
  for (const auto& c : components)
    if (c.is_object() && c.value("type", std::string()) == "LevelFinishedScreenRC") return true;
  return false;
}

void WorldBinding::inspectorPrintTitleToConsole() const {
  engine::Log::info("world: " + sceneObject().name() + ", title: " + _worldName, this);
}

WorldBinding::Option<WorldBinding::PlayerHp> WorldBinding::playerHp() const {
  if (!_playerHp._isSome) return {};
  // Works on a copy, so raising the value leaves the editor data as it was entered.
  PlayerHp hp = _playerHp._value;
  if (hp._hp < 1) {
    engine::Log::error("PlayerHp for " + sceneObject().name() + " is less than 1!", this);
    hp._hp = 1;
  }
  return Option<PlayerHp>(hp);
}

// Picks a title and a text independently, so the lists may differ in length and any title can
// appear with any text. If either list is empty, both defaults are used, never one default beside
// one custom entry.
WorldBinding::NotificationTexts WorldBinding::notificationTexts() const {
  NotificationTexts out{"New world unlocked!", "Click on me and see it now."};
  const auto& l = localNotificationTexts;
  if (l.titles.empty() || l.texts.empty()) {
    engine::Log::error("Notification texts of " + sceneObject().name() + " are empty; using the defaults",
                       this);
    return out;
  }
  auto& r = engine::Random::global();
  // Relies on `range` leaving out its upper bound: with three titles, `range(0, 3)` must give 0, 1
  // or 2 to stay inside the list.
  out.title = l.titles[static_cast<std::size_t>(r.range(0, static_cast<std::int32_t>(l.titles.size())))];
  out.text = l.texts[static_cast<std::size_t>(r.range(0, static_cast<std::int32_t>(l.texts.size())))];
  return out;
}

}  // namespace Assets::Code
