#include "Assets/Code/LevelEffects/DeveloperComponents.hpp"

#include <array>
#include <unordered_map>

#include "engine/core/ResetRegistry.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::Code::LevelEffects {

namespace {
constexpr std::array<engine::EnumEntry, 4> kSortModes{
    {{"Default", 0}, {"Perspective", 1}, {"Orthographic", 2}, {"CustomAxis", 3}}};

void resetModes();

// By camera instance id. The renderer orders sprites by their depth in the camera's view, which is the
// orthographic order; the other modes are kept for the cameras that ask for them.
std::unordered_map<int, TransparencySortMode>& modes() {
  static std::unordered_map<int, TransparencySortMode> m;
  static const bool joined = engine::ResetRegistry::join(&resetModes);
  (void)joined;
  return m;
}

void resetModes() {
  modes().clear();
}
}  // namespace

std::span<const engine::EnumEntry> enumEntries(TransparencySortMode) {
  return kSortModes;
}

TransparencySortMode SetCameraTransparencySortMode::modeOf(const engine::Camera& camera) {
  auto it = modes().find(camera.instanceId());
  return it == modes().end() ? TransparencySortMode::Default : it->second;
}

void SetCameraTransparencySortMode::start() {
  if (const engine::Camera* c = camera.get()) modes()[c->instanceId()] = sortMode;
}

void SetCameraTransparencySortMode::fields(engine::FieldVisitor& v) {
  v.field("camera", camera);
  v.field("sortMode", sortMode);
  v.field("sortAxis", sortAxis);
}

}  // namespace Assets::Code::LevelEffects
