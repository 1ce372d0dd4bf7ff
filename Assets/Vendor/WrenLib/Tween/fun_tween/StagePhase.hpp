// StagePhase: which of the engine's ticks the tween runner ran last.
#pragma once

#include <cstdint>
#include <string>

namespace com::quillbeam::WrenLib::Tween::fun_tween {

enum class StagePhase : std::uint8_t { Frame = 0, LateFrame = 1, PhysicsStep = 2 };

std::string toString(StagePhase p);

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
