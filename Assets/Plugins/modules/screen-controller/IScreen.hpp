// IScreen: what the screen controller and its owner ask of a screen. The controller itself uses only
// the scene object, enter and leave, the back answers, the associated scene and the names; the owner
// reads the rest on every change of the active screen (back button, background, event blocking,
// analytics data).
//
// The typed form IScreenT<TScreenType> adds the screen's type and `recordInHistory`, asked of the
// current screen about the one being shown: false means the new screen replaces it in the history.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "Assets/Plugins/modules/screen-controller/IScreenAssociatedScene.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::modules::screen_controller {

class IScreen {
 public:
  virtual ~IScreen() = default;

  virtual bool backButtonEnabled() const = 0;
  virtual std::string baseScreenName() const = 0;
  virtual std::string nameSuffix() const = 0;
  // The screen's root object; absent once it is destroyed.
  virtual engine::Handle<engine::SceneObject> sceneObject() const = 0;
  virtual bool useBackground() const = 0;
  // True when the screen consumed the back press.
  virtual bool handleBack() = 0;
  virtual void onLeave() = 0;
  virtual void onEnter() = 0;
  virtual std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> blockScreenEvents() const = 0;
  virtual com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<IScreenAssociatedScene>>
  associatedScene() const = 0;
  virtual com::quillbeam::WrenLib::Functional::Option<std::string> analyticsAdditionalData() const = 0;
  // Polled once per frame by the controller.
  virtual bool backWasPressed() const = 0;

  // The screen's text in log lines; by default its analytics name.
  virtual std::string screenText() const;

  friend std::string toString(const IScreen& s) { return s.screenText(); }
  friend std::ostream& operator<<(std::ostream& o, const IScreen& s) { return o << s.screenText(); }
};

template <class TScreenType>
class IScreenT : public virtual IScreen {
 public:
  virtual TScreenType screenType() const = 0;
  virtual bool recordInHistory(const IScreenT& newScreen) const = 0;
};

}  // namespace Assets::modules::screen_controller
