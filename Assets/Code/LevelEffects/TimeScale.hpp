#pragma once
// TimeScale: a slow-motion effect that level scripts switch on by enabling it. Game time glides from full
// speed down to `timeScale` over `transitionTime`, holds for `duration`, and glides back, all measured in
// real time so the effect never slows itself; it steps once per physics step, so a pause holds it. It owns
// one factor of the engine's time scale and never writes the time scale itself.

#include <memory>

#include "Assets/Vendor/WrenLib/Components/Time/TimeScaleMultiplier.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/EditorEvent.hpp"

namespace Assets::Code::LevelEffects {

class TimeScale : public engine::Component {
 public:
  float duration = 1;           // seconds of real time at `timeScale`
  float transitionTime = 0.5f;  // seconds of real time of each glide
  float timeScale = 0.3f;       // the factor held
  engine::EditorEvent afterTransition, afterDuration, onFinish;

  TimeScale();
  // Deactivates the factor: the time scale is the other factors' product again.
  void stop();
  const std::shared_ptr<com::quillbeam::WrenLib::Components::TimeScaleMultiplier>& tsm() const {
    return tsm_;
  }
  bool running() const { return routine_ && routine_->running(); }

  void onEnable() override;
  void onDisable() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  engine::Steps glide();
  std::shared_ptr<com::quillbeam::WrenLib::Components::TimeScaleMultiplier> tsm_;
  std::shared_ptr<engine::Routine> routine_;
};

}  // namespace Assets::Code::LevelEffects
