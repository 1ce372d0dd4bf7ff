// DefaultScreen<TScreenType>: the base of every long-lived screen. It is created once and shown any
// number of times; its name is computed once from its type ("CarSelect" gives "Car Select").
//
// Defaults: a back button, the menu background, recorded in the history, the back press not consumed;
// entering pushes on `onBecomeActiveObs`, leaving deactivates the scene object. The back key is Escape
// or the gamepad's back button, read once per frame.
#pragma once

#include <memory>
#include <string>

#include "Assets/Plugins/modules/screen-controller/IScreen.hpp"
#include "Assets/Plugins/modules/screen-controller/IScreenExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace Assets::modules::screen_controller {

// The screen-type text with a space at every lower-to-upper case change.
std::string computeBaseScreenName(const std::string& screenTypeText);

// The back key (Escape, or the back button of any gamepad) went down this frame; false without input.
bool backKeyWentDown();

template <class TScreenType>
class DefaultScreen : public virtual IScreenT<TScreenType> {
 public:
  using Unit = com::quillbeam::WrenLib::Functional::Unit;
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;

  TScreenType screenType() const override { return _screenType; }
  std::string nameSuffix() const override { return _nameSuffix; }
  std::string baseScreenName() const override { return _baseScreenName; }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> blockScreenEvents() const override {
    return _blockScreenEvents;
  }

  virtual std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Unit>> onBecomeActiveObs() const {
    return _onBecomeActive;
  }
  Option<std::shared_ptr<IScreenAssociatedScene>> associatedScene() const override { return {}; }
  Option<std::string> analyticsAdditionalData() const override { return {}; }
  bool backWasPressed() const override { return backKeyWentDown(); }
  engine::Handle<engine::SceneObject> sceneObject() const override = 0;
  bool backButtonEnabled() const override { return true; }
  bool useBackground() const override { return true; }
  bool recordInHistory(const IScreenT<TScreenType>&) const override { return true; }
  bool handleBack() override { return false; }
  void onEnter() override { _onBecomeActive->push(Unit{}); }
  virtual void disable() {
    if (auto* o = sceneObject().get()) o->setActive(false);
  }
  void onLeave() override { disable(); }

  std::string screenText() const override {
    return "DefaultScreen[" + IScreenExts::analyticsScreenName(*this) + "]";
  }

 protected:
  DefaultScreen(TScreenType screenType, std::string nameSuffix)
      : _screenType(screenType),
        _nameSuffix(std::move(nameSuffix)),
        _baseScreenName(computeBaseScreenName(toString(screenType))) {}

  // Subclasses set it; readers see it as `blockScreenEvents`.
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> _blockScreenEvents =
      com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(false);

 private:
  TScreenType _screenType;
  std::string _nameSuffix;
  std::string _baseScreenName;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Unit>> _onBecomeActive =
      com::quillbeam::WrenLib::Reactive::Subject<Unit>::a();
};

}  // namespace Assets::modules::screen_controller
