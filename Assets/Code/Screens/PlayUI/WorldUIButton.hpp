#pragma once
// WorldUIButton: a level object's own on-screen button. When the run's HUD is there the component makes a
// button from its template, keeps it over the object's place on the screen, and runs its code events on a
// press (or, with `onlyTouch`, on a whole tap); gamepad `y` presses it too. It can switch itself off after
// one press; switched off, the button hides; switched on again, it shows with `turnOnButtonOnEnable`.
//
// The run announces itself through `WorldUIButton::RunReady` (its camera and its HUD runtime); a button made
// before any run waits for the next one, and one made during a run is set up at once.

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Code/Screens/PlayUI/PlayUIButton.hpp"
#include "Assets/Code/Screens/PlayUI/PlayUIInit.hpp"
#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::Code::Screens {

class WorldUIButton : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  // The seam to the level run: it calls `runStarted` once its camera and HUD exist and `runEnded` when it
  // is disposed. Waiting buttons are held by handle, so a destroyed one is skipped.
  struct RunReady {
    static void runStarted(engine::Camera& camera, PlayUI::Init& hud);
    static void runEnded();
    static void resetForTests();
  };

  engine::Handle<engine::Template> prefab;  // a UIDownUpForwarder on its root
  bool disableOnClick = false;
  bool turnOnButtonOnEnable = false;
  bool onlyTouch = false;
  modules::code_events::Events::CodeEvents onDownCodeEvents, onEnableCodeEvents, onDisableCodeEvents;

  bool initialized = false;
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIDownUpForwarder> uiDownUpForwarder;
  engine::Handle<engine::Camera> camera;

  // Set up before the first frame (a run that is already there) or when the next run starts.
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  void setUp(engine::Camera& runCamera, PlayUI::Init& hud);
  std::shared_ptr<PlayUI::PlayUIButton> button_;
};

}  // namespace Assets::Code::Screens
