// ForwardedScreen<TBacking, TScreenType>: a per-visit screen shown in place of a long-lived backing
// screen. Every screen operation goes to the backing screen, so entering it fires the backing screen's
// became-active event; subclasses add what a visit owns and its disposal.
#pragma once

#include <memory>
#include <string>

#include "Assets/Plugins/modules/screen-controller/IScreen.hpp"

namespace Assets::modules::screen_controller {

template <class TBacking, class TScreenType>
class ForwardedScreen : public virtual IScreenT<TScreenType> {
 public:
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;

  explicit ForwardedScreen(std::shared_ptr<TBacking> backing) : backing(std::move(backing)) {}

  bool backButtonEnabled() const override { return backing->backButtonEnabled(); }
  std::string baseScreenName() const override { return backing->baseScreenName(); }
  std::string nameSuffix() const override { return backing->nameSuffix(); }
  engine::Handle<engine::SceneObject> sceneObject() const override { return backing->sceneObject(); }
  bool useBackground() const override { return backing->useBackground(); }
  TScreenType screenType() const override { return backing->screenType(); }
  bool handleBack() override { return backing->handleBack(); }
  bool recordInHistory(const IScreenT<TScreenType>& newScreen) const override {
    return backing->recordInHistory(newScreen);
  }
  void onLeave() override { backing->onLeave(); }
  void onEnter() override { backing->onEnter(); }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> blockScreenEvents() const override {
    return backing->blockScreenEvents();
  }
  Option<std::shared_ptr<IScreenAssociatedScene>> associatedScene() const override {
    return backing->associatedScene();
  }
  Option<std::string> analyticsAdditionalData() const override { return backing->analyticsAdditionalData(); }
  bool backWasPressed() const override { return backing->backWasPressed(); }
  std::string screenText() const override { return "ForwardedScreen[" + backing->screenText() + "]"; }

  const std::shared_ptr<TBacking> backing;
};

}  // namespace Assets::modules::screen_controller
