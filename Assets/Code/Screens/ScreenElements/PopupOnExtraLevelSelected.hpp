// PopupOnExtraLevelSelected: the popup a map panel shows when an extra level is chosen: the level's
// optional name, Continue and Close. The popup object is shown exactly while `isActive` is true.
//
// A showing waits for one press: Continue runs that showing's action and closes, Close only closes.
// Closing without a press (`closePopup`, as the level select's back key does) ends the showing too, so a
// later Continue runs only the action of the showing it belongs to.
#pragma once

#include <memory>

#include "Assets/Code/UI/TextWithColor.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::ScreenElements {

class PopupOnExtraLevelSelected : public engine::Component {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> _continueButton;
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> _closeButton;
  engine::Handle<engine::SceneObject> levelNameGO;
  engine::Handle<engine::Text> levelName;

  void fields(engine::FieldVisitor& v) override {
    v.field("_continueButton", _continueButton);
    v.field("_closeButton", _closeButton);
    v.field("levelNameGO", levelNameGO);
    v.field("levelName", levelName);
  }

  class Init {
   public:
    explicit Init(PopupOnExtraLevelSelected& backing);
    Init(const Init&) = delete;
    Init& operator=(const Init&) = delete;
    ~Init();

    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> isActive() const { return _isActive; }
    void show(Act<> continueAction, const com::quillbeam::WrenLib::Functional::Option<TextWithColor>& name);
    void closePopup();

    const engine::Handle<PopupOnExtraLevelSelected> backing;

   private:
    com::quillbeam::WrenLib::Functional::IDisposableTracker& dt;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> _isActive;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription> pending_;
  };
};

// A map panel's optional popup, set in the editor: an empty handle means the panel has none.
using PopupOnExtraLevelSelectedOption = engine::Handle<PopupOnExtraLevelSelected>;

}  // namespace Assets::Code::Screens::ScreenElements
