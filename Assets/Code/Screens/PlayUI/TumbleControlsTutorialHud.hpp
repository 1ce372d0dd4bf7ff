#pragma once
// The controls tutorial level as the brand car HUD drives it: the HUD owns the stored "completed" flag and
// asks for the steps only when the tutorial is still to do; the steps are the level's own state machine.

#include "Assets/Code/Level/TumbleControlsTutorialLevel.hpp"
#include "Assets/Code/Screens/PlayUI/TumbleCarHud.hpp"

namespace Assets::Code::Tumble {

class TumbleControlsTutorialHud final : public Screens::ITumbleControlsTutorial {
 public:
  explicit TumbleControlsTutorialHud(TumbleControlsTutorialLevel& level) : level_(level) {}

  void destroy() override;
  Progress start(RxBool isFirstWeapon,
                 com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker) override;

 private:
  engine::Handle<TumbleControlsTutorialLevel> level_;
};

}  // namespace Assets::Code::Tumble
