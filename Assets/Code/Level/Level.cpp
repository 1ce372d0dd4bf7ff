/*
 * Starts a level by tidying the active scene's terrains and then calling the registered start
 * handlers. The handle to the current level and the handler list are shared by all levels, so a
 * handler stays registered from one level to the next until its token is removed. The rest turns
 * editor data into run-time values: a field of view and background scale for the camera, and
 * revive points in a fixed direction.
 */
#include "Assets/Code/Level/Level.hpp"

#include "Assets/Code/Level/WorldBindingLevelPart.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/terrain/Terrain2D.hpp"

namespace Assets::Code {

namespace {
constexpr std::array<engine::EnumEntry, 2> kModes{{{"Horizontal", 0}, {"Vertical", 1}}};
constexpr int kDefaultLayer = 0;
constexpr int kTerrainLayer = 18;

engine::Handle<Level>& stored() {
  static engine::Handle<Level> h;
  return h;
}
struct Handlers {
  // Tokens count up from 1. resetForTests() empties the list without rewinding them, so an old
  // token cannot remove a newer handler.
  std::uint64_t next = 1;
  std::vector<std::pair<std::uint64_t, Level::StartHandler>> list;
};
Handlers& handlers() {
  static Handlers h;
  return h;
}
}  // namespace

std::span<const engine::EnumEntry> enumEntries(Level::CameraScaleMode::Mode) {
  return kModes;
}

void Level::CameraTrackerBoundaries::fields(engine::FieldVisitor& v) {
  v.field("yMin", yMin);
  v.field("yMax", yMax);
  v.field("yOffset", yOffset);
  v.field("xOffset", xOffset);
}
void Level::OptionalCameraTracker::fields(engine::FieldVisitor& v) {
  // Both parts are visited whatever the flag says, so _value is carried along even while _isSome
  // is false.
  v.field("_isSome", _isSome);
  v.field("_value", _value);
}
void Level::CoinsRewardOptions::fields(engine::FieldVisitor& v) {
  v.field("_addCoinsForDistance", _addCoinsForDistance);
  v.field("_additionalCoins", _additionalCoins);
}
void Level::CameraScaleMode::fields(engine::FieldVisitor& v) {
  v.field("_mode", _mode);
}

// Keeps the visible width constant, so the vertical angle grows on narrower screens: 60 degrees at
// 16:9, about 75.2 at 4:3.
float Level::CameraScaleMode::calculateVerticalFOV(float cameraAspect) {
  // tan 30° × 16/9: the width a 60-degree view has at 16:9.
  return 2.0f * std::atan(1.0264004f / cameraAspect) * 180.0f / static_cast<float>(M_PI);
}

Level::CameraScaleMode::Result Level::CameraScaleMode::compute(float cameraAspect, float screenWidth,
                                                               float screenHeight) const {
  switch (_mode) {
    case Mode::Horizontal:
      return {HORIZONTAL_FOV, 1.0f};
    case Mode::Vertical: {
      const float ratio = screenWidth / screenHeight;
      // Screens at least as wide as TARGET_ASPECT keep scale 1. A narrower one gets TARGET_ASPECT
      // divided by its own ratio, so half the target ratio gives 2.
      const float scale = ratio >= TARGET_ASPECT ? 1.0f : screenHeight / screenWidth * TARGET_ASPECT;
      return {calculateVerticalFOV(cameraAspect), scale};
    }
  }
  // Reached when _mode holds a number that is neither of the two modes.
  throw std::out_of_range("mode");
}

void Level::CameraScaleMode::apply(engine::Camera& camera,
                                   com::quillbeam::WrenLib::Reactive::IRxRef<float>& backgroundScale) const {
  const auto r = compute(camera.aspect(), static_cast<float>(camera.pixelWidth()),
                         static_cast<float>(camera.pixelHeight()));
  camera.fieldOfView = r.fieldOfView;
  backgroundScale.setValue(r.backgroundScale);
}

void Level::CameraScaleMode::resetValues(engine::Camera& camera,
                                         com::quillbeam::WrenLib::Reactive::IRxRef<float>& backgroundScale) {
  // A default-constructed mode supplies the values, so nothing of a level's own setting stays in
  // the camera or the scale.
  CameraScaleMode{}.apply(camera, backgroundScale);
}

com::quillbeam::WrenLib::Functional::Option<std::vector<engine::Vector2>> Level::getRevivePoints() const {
  auto* path = _revivePoints.get();
  // No path gives none, but a path without points gives a present, empty vector, which
  // ValidatedInput::create turns down.
  if (path == nullptr) return {};
  std::vector<engine::Vector2> points;
  for (const auto& p : path->worldPoints()) points.emplace_back(p.x, p.y);
  // Compares only the two ends: a path from x = 90 to x = 5 is reversed, though single segments
  // may still run backwards. The direction matters because getClosestSegmentEnd picks a segment's
  // start or end by vertex order.
  if (!points.empty() && points.front().x > points.back().x) std::reverse(points.begin(), points.end());
  return com::quillbeam::WrenLib::Functional::Option<std::vector<engine::Vector2>>(points);
}

WorldBindingLevelPart* Level::worldBindingLp() const {
  return _worldBindingLp.get();
}

Level* Level::instance() {
  // The handle is a cache. When it does not resolve, the scenes are searched and the first Level
  // found is stored. A miss is logged but not remembered, so the next call searches again.
  if (auto* l = stored().get()) return l;
  if (auto* e = engine::Engine::current()) {
    auto found = e->scenes().findComponentsOfType<Level>();
    if (!found.empty()) {
      stored() = engine::Handle<Level>(found.front());
      return found.front();
    }
  }
  engine::Log::error("Can't find level instance!");
  return nullptr;
}

std::uint64_t Level::addOnLevelStart(StartHandler handler) {
  auto& h = handlers();
  h.list.emplace_back(h.next, std::move(handler));
  return h.next++;
}

void Level::removeOnLevelStart(std::uint64_t token) {
  std::erase_if(handlers().list, [token](const auto& p) { return p.first == token; });
}

void Level::resetForTests() {
  handlers().list.clear();
  stored() = {};
}

void Level::tidyTerrains(engine::Scene& scene) {
  for (auto* root : scene.rootObjects()) {
    for (auto* t : root->getComponentsInChildren<engine::Terrain2D>(true)) {
      auto& o = t->sceneObject();
      // Only terrains still on the default layer are moved; any other layer is kept.
      if (o.layer() == kDefaultLayer) o.setLayer(kTerrainLayer);
      if (!t->createCollider()) continue;
      auto e = o.transform().localEulerAngles();
      // Brings angles above 180 down by a full turn: 350 becomes -10 and 360 becomes 0, so a full
      // turn does not count as a tilt.
      auto norm = [](float a) { return a > 180 ? a - 360 : a; };
      if (!engine::Mathf::approximately(norm(e.x), 0) || !engine::Mathf::approximately(norm(e.y), 0)) {
        // Six significant digits: an angle read back from the rotation (19.999998) prints as it was set.
        engine::Log::message(engine::LogKind::Log,
                             fmt::format("Bad terrain rotation: {}, x={:g} y={:g}", o.name(), e.x, e.y));
        // Removes only the tilt out of the 2D plane; the rotation within it, z, stays.
        o.transform().setLocalEulerAngles({0, 0, e.z});
      }
    }
  }
}

void Level::start() {
  // Runs before the handlers, so they see terrains with their final layers and rotations.
  if (auto* scene = engine().scenes().activeScene()) tidyTerrains(*scene);
  // Handlers may remove themselves (or add others) while being called.
  const auto copy = handlers().list;
  for (const auto& [token, handler] : copy) {
    // Looks in the live list, so a handler removed by an earlier one in this round is not called.
    // One added during the round is not in the copy and waits for the next start.
    const bool still = std::any_of(handlers().list.begin(), handlers().list.end(),
                                   [t = token](const auto& p) { return p.first == t; });
    if (still) handler(*this);
  }
}

void Level::onDestroy() {
  // If another level is already stored, destroying this one must not clear its handle.
  if (stored().get() == this) stored() = {};
}

void Level::fields(engine::FieldVisitor& v) {
  v.field("_worldBindingLp", _worldBindingLp);
  v.field("_revivePoints", _revivePoints);
  v.field("_reviveInPreviousSegment", _reviveInPreviousSegment);
  v.field("bottomLineY", bottomLineY);
  v.field("useFinishDelay", useFinishDelay);
  v.field("finishDelaySeconds", finishDelaySeconds);
  v.field("_cameraScaleMode", _cameraScaleMode);
  v.field("playLevelFinishSound", playLevelFinishSound);
  v.field("cameraTracker", cameraTracker);
  v.field("_coinsRewardOptions", _coinsRewardOptions);
  v.field("_playerAdvantageCap", _playerAdvantageCap);
}

}  // namespace Assets::Code
