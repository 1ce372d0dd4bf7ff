/*
 * Copies the authored sort mode and axis to the camera once, at start, so later changes of the
 * fields don't reach it; an empty camera handle leaves everything as it was.
 */
#include "Assets/Code/LevelEffects/DeveloperComponents.hpp"

#include <array>
#include <span>

namespace Assets::Code::LevelEffects {

namespace {
constexpr std::array<engine::EnumEntry, 4> kSortModes{
    {{"Default", 0}, {"Perspective", 1}, {"Orthographic", 2}, {"CustomAxis", 3}}};

std::span<const engine::EnumEntry> sortModeEntries() {
  return kSortModes;
}
}  // namespace

void SetCameraTransparencySortMode::start() {
  if (engine::Camera* c = camera.get()) {
    c->transparencySortMode = sortMode;
    // Written in every mode, so a later switch to CustomAxis finds it in place.
    c->transparencySortAxis = sortAxis;
  }
}

void SetCameraTransparencySortMode::fields(engine::FieldVisitor& v) {
  v.field("camera", camera);
  v.field("sortMode", sortMode, sortModeEntries());
  v.field("sortAxis", sortAxis);
}

}  // namespace Assets::Code::LevelEffects
