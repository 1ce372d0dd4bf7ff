#pragma once
// Pumps the simulated Java threads once per frame, at the frame's start, for a player that runs over
// the simulated runtime (tests pump the executors by hand instead).

#include "engine/core/EngineModule.hpp"

namespace engine::java {

class JvmModule : public EngineModule {
 public:
  void onFrameStart() override;
};

}  // namespace engine::java
