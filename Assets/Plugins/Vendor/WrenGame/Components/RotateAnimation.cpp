/*
 * Turns the object on each update by the time its clock has advanced since the last one, so the
 * speed does not depend on the frame rate. start() has to come before update() and reset(), since
 * it records the clock reading and the rotation they use.
 */
#include "Assets/Plugins/Vendor/WrenGame/Components/RotateAnimation.hpp"

#include <array>

#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenGame::Components {

namespace {
constexpr std::array<engine::EnumEntry, 2> kSpaceNames{{{"World", 0}, {"Self", 1}}};
constexpr std::array<engine::EnumEntry, 4> kTimeScaleNames{
    {{"Realtime", 0}, {"Stage", 1}, {"FixedTime", 2}, {"UnscaledTime", 3}}};

[[maybe_unused]] const bool registered = engine::registerComponentType<RotateAnimation>("RotateAnimation");
}  // namespace

// The argument's value is unused; its type picks the overload.
std::span<const engine::EnumEntry> enumEntries(Space) {
  return kSpaceNames;
}

// Leaves `lastNow` alone, so the next update adds just the time since the previous one.
void RotateAnimation::reset() {
  transform().setLocalRotation(initial);
}

void RotateAnimation::start() {
  initial = transform().localRotation();
  lastNow = WrenLib::Concurrent::TimeScaleExts::now(timeScale);
}

void RotateAnimation::update() {
  const float now = WrenLib::Concurrent::TimeScaleExts::now(timeScale);
  // At 90 degrees per second about one axis, 0.5 s on the clock makes a turn of 45 degrees.
  const engine::Quaternion turn = engine::Quaternion::euler(rotation * (now - lastNow));
  engine::Transform& t = transform();
  // The order of the product picks the axes: `turn` on the right acts about the object's own, on
  // the left about the world's.
  if (space == Space::Self)
    t.setLocalRotation(t.localRotation() * turn);
  else
    t.setRotation(turn * t.rotation());
  lastNow = now;
}

void RotateAnimation::fields(engine::FieldVisitor& v) {
  v.field("rotation", rotation);
  v.field("space", space);
  v.field("timeScale", timeScale, kTimeScaleNames);
}

}  // namespace com::quillbeam::WrenGame::Components
