#pragma once
// Spins its object at a fixed rate on a chosen clock: `rotation` degrees per second about each axis, in the
// object's own space or the world's.

#include <cstdint>
#include <span>

#include "Assets/Vendor/WrenLib/Concurrent/TimeScale.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Vector3.hpp"

namespace com::quillbeam::WrenGame::Components {

// The axes a rotation is about: the world's, or the object's own.
enum class Space : std::int32_t { World = 0, Self = 1 };
std::span<const engine::EnumEntry> enumEntries(Space);

class RotateAnimation : public engine::Component {
 public:
  engine::Vector3 rotation;  // degrees per second
  Space space = Space::Self;
  WrenLib::Concurrent::TimeScale timeScale = WrenLib::Concurrent::TimeScale::Stage;

  engine::Quaternion initial;  // the local rotation at start
  float lastNow = 0;

  // Back to the local rotation the object started with.
  void reset();

  void start() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace com::quillbeam::WrenGame::Components
