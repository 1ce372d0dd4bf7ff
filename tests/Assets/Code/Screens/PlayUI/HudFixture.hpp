#pragma once
// The standard HUD from its template in the data tree, on a 1280 x 720 overlay canvas over a Box2D world
// with flat ground and the demo car, and a small stand-in for the level run: every physics step it drives
// the car with the HUD's input, and it writes down what the HUD asks of it (restart, home). The dialog
// fixture gives the canvas and the dialog factory for the home question; its menu backdrop is hidden.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/Car.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Cars/CarTypes.hpp"
#include "Assets/Code/Screens/PlayUI/StandardPlayUI.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/ControllerIsConnected.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/InputController.hpp"
#include "Assets/Vendor/WrenLib/Components/Time/TimeScaleMultiplier.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/Assets/Code/DemoJeepLook.hpp"
#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"

namespace hud_test {

namespace W = com::quillbeam::WrenLib;
namespace S = Assets::Code::Screens;
namespace C = Assets::Code::Cars;
using BS = S::PlayUI::ButtonState;
using DM = C::BaseCar::DriveMode;
using InputCtl = com::quillbeam::WrenGame::Components::Controller::InputController;

// What the level run does with its HUD, reduced to what these tests look at.
class RunStandIn : public engine::Component {
 public:
  engine::Handle<C::BaseCar> car;
  S::PlayUI::Init* hud = nullptr;
  bool drive = true;
  void fixedUpdate() override {
    if (!car || !hud || !drive) return;
    const C::CarInput in = hud->carInput();
    car->updatePhysics(in.driveMode, in.tilt);
  }
};

class HudFixture : public dialog_test::DialogFixture {
 protected:
  explicit HudFixture(int width = 1280, int height = 720) : DialogFixture(width, height) {
    InputCtl::resetForTests();
    com::quillbeam::WrenGame::Components::Controller::ControllerIsConnected::resetForTests();
    W::Components::TimeScaleMultiplier::resetAll();
    C::registerCarTypes();
    S::registerPlayUITypes();
    eng.addModule<engine::DataModule>(wren::sourcePath("Assets"));
    engine::PhysicsScene2D::of(eng).setGravity({0.0f, -15.0f});
    for (const char* name : {"Menu", "Hill", "Sun", "Title"})
      if (auto* o = canvasRect->transform().find(name)) o->sceneObject().setActive(false);
  }
  ~HudFixture() override {
    hud.reset();
    W::Components::TimeScaleMultiplier::resetAll();
    InputCtl::resetForTests();
    com::quillbeam::WrenGame::Components::Controller::ControllerIsConnected::resetForTests();
  }

  // The demo car at `at`, by default over flat ground from x = -40 to 400 at y = 0.
  // The demo jeep's look: orange body, blue trim, yellow hubs.
  static C::BaseCar::CarInitData jeepLook() { return game_test::demoJeepLook(); }

  void spawnCar(engine::Vector2 at = {0, 0.6f}, bool flatGround = true, bool withLook = false) {
    if (flatGround) {
      engine::SceneObject& g = eng.createObject("Ground");
      g.setLayer(C::CarLayers::Terrain);
      g.addComponent<engine::ChainCollider2D>().setPoints({{-40, 0}, {400, 0}});
    }
    auto* tmpl = engine::Resources::instance().load<engine::Template>("Cars/DemoJeep");
    ASSERT_NE(tmpl, nullptr);
    engine::SceneObject& holder = eng.createObject("Spawn");
    holder.transform().setPosition({at.x, at.y, 0});
    carRoot = tmpl->instantiate(holder.transform());
    ASSERT_NE(carRoot, nullptr);
    car = carRoot->getComponent<C::Car>();
    ASSERT_NE(car, nullptr);
    car->init(true, withLook ? W::Functional::Option<C::BaseCar::CarInitData>(jeepLook())
                             : W::Functional::Option<C::BaseCar::CarInitData>());
    run = &holder.addComponent<RunStandIn>();
    run->car = engine::Handle<C::BaseCar>(car);
  }

  // What the level run hands every HUD: this fixture's car, its control switches and dialogs.
  S::StandardPlayUI::StandardPlayUIParameters hudParameters(
      S::StandardPlayUIBase::HealthBindingState health =
          S::StandardPlayUIBase::HealthBindingState::SameAsGoButton) {
    S::StandardPlayUI::StandardPlayUIParameters p;
    p.baseParameters.car = car;
    p.baseParameters.goEnabled = goEnabled;
    p.baseParameters.tiltEnabled = tiltEnabled;
    p.baseParameters.actionsEnabled = actionsEnabled;
    p.baseParameters.healthBindingState =
        W::Reactive::RxVal<S::StandardPlayUIBase::HealthBindingState>::cached(health);
    p.baseParameters.tiltControlsColorsBeingUsed = false;
    p.baseParameters.dialogFactory = factory.get();
    return p;
  }

  // The HUD template cloned under the canvas and its runtime built, as the level run does.
  void buildHud() {
    if (!car) spawnCar();
    auto* tmpl = engine::Resources::instance().load<engine::Template>("UI/HUD/StandardHUD");
    ASSERT_NE(tmpl, nullptr);
    engine::DataReport report;
    hudObject = tmpl->instantiate(canvasRect->sceneObject().scene(), canvasRect, report);
    ASSERT_NE(hudObject, nullptr) << report.text();
    backing = hudObject->getComponent<S::StandardPlayUI>();
    ASSERT_NE(backing, nullptr);
    auto p = hudParameters();
    p.setControlsActive = [this](BS s) {
      goEnabled->setValue(s);
      tiltEnabled->setValue(s);
      actionsEnabled->setValue(s);
    };
    p.finishCounterInit = [this](const S::StandardPlayUI::FinishPlaceCounterOpt& c) {
      asked.push_back(c.isSome() ? "race place with counter" : "race place without counter");
    };
    hud = std::make_unique<S::StandardPlayUI::Init>(*backing, p);
    run->hud = hud.get();
    hud->restart()->onClick()->subscribe(tracker,
                                         [this](const W::Functional::Unit&) { asked.push_back("restart"); });
    hud->home()->subscribe(tracker, [this](const W::Functional::Unit&) { asked.push_back("home"); });
    frame();
  }

  // A fresh HUD over the same car, as in the next run.
  void restartHud() {
    if (run) run->hud = nullptr;
    hud.reset();
    tracker.Dispose();
    if (hudObject) hudObject->destroyImmediate();
    hudObject = nullptr;
    W::Components::TimeScaleMultiplier::resetAll();
    W::Components::TimeScaleMultiplier::refresh();
    buildHud();
  }

  engine::SceneObject& named(const std::string& path) {
    auto* t = hudObject->transform().find(path);
    if (!t) throw std::runtime_error("no object " + path);
    return t->sceneObject();
  }
  engine::SceneObject& pausePanelObject() { return hud->pausePanel->sceneObject(); }

  static engine::Vector2 centre(engine::SceneObject& o) {
    auto c = dynamic_cast<engine::RectTransform&>(o.transform()).worldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  void touchDown(int finger, engine::SceneObject& o) {
    input->simulated().touchBegin(finger, centre(o));
    frame();
  }
  void touchUp(int finger, engine::SceneObject& o) {
    input->simulated().touchEnd(finger, centre(o));
    frame();
  }
  void key(engine::KeyCode k, bool down) {
    if (down)
      input->simulated().keyDown(k);
    else
      input->simulated().keyUp(k);
    frame();
    frame();
  }
  int gamepad() {
    if (!padAttached) {
      padAttached = true;
      pad = input->simulated().attachGamepad();
      frame();
    }
    return pad;
  }
  void padControl(engine::InputControlType c, bool down) {
    input->simulated().setControl(gamepad(), c, down ? 1.0f : 0.0f);
    frame();
    frame();
  }
  float timeScale() { return eng.time().timeScale(); }
  // n frames of one physics step each.
  void steps(int n) {
    for (int i = 0; i < n; ++i) eng.tick(0.02f);
  }

  std::shared_ptr<W::Reactive::RxRef<BS>> goEnabled = W::Reactive::RxRef<BS>::a(BS::Enabled);
  std::shared_ptr<W::Reactive::RxRef<BS>> tiltEnabled = W::Reactive::RxRef<BS>::a(BS::Enabled);
  std::shared_ptr<W::Reactive::RxRef<BS>> actionsEnabled = W::Reactive::RxRef<BS>::a(BS::Enabled);
  engine::SceneObject* carRoot = nullptr;
  C::Car* car = nullptr;
  RunStandIn* run = nullptr;
  engine::SceneObject* hudObject = nullptr;
  S::StandardPlayUI* backing = nullptr;
  std::unique_ptr<S::StandardPlayUI::Init> hud;
  W::Functional::DisposableTracker tracker;
  std::vector<std::string> asked;
  int pad = 0;
  bool padAttached = false;
};

}  // namespace hud_test
