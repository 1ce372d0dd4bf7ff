/*
 * Joins the HUD's tutorial interface to the level's own step machine. The level is held by handle,
 * so both calls must first check that it still exists.
 */
#include "Assets/Code/Screens/PlayUI/TumbleControlsTutorialHud.hpp"

#include <stdexcept>

#include "Assets/Vendor/WrenLib/Functional/UnpooledDisposable.hpp"

namespace Assets::Code::Tumble {

namespace W = com::quillbeam::WrenLib;

void TumbleControlsTutorialHud::destroy() {
  if (auto* l = level_.get()) l->destroy();
}

Screens::ITumbleControlsTutorial::Progress TumbleControlsTutorialHud::start(
    RxBool isFirstWeapon, W::Functional::IDisposableTracker& tracker) {
  auto* l = level_.get();
  // Unlike destroy(), which does nothing without a level, this call owes its caller three live
  // values to follow, so a missing level is an error.
  if (!l) throw std::logic_error("TumbleControlsTutorialHud: the tutorial level is gone");
  auto init = std::make_shared<TumbleControlsTutorialLevel::Init>(*l, std::move(isFirstWeapon));
  // The tracker keeps the steps running and ends them with the HUD.
  tracker.track(W::Functional::Disposable::unpooled<std::shared_ptr<TumbleControlsTutorialLevel::Init>>(
      init, [](std::shared_ptr<TumbleControlsTutorialLevel::Init> i) { i->Dispose(); }));
  return Progress{init->completed, init->weaponSwitchEnabled, init->goEnabled};
}

}  // namespace Assets::Code::Tumble
