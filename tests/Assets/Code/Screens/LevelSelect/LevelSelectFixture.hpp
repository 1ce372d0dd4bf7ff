#pragma once
// The world select and level select screens built from their templates in the data tree, over the demo
// worlds (Meadow: 14 levels, always unlocked; Beach and Snow: 12 levels, locked), with progress in a
// preferences file of the test's own and a game clock the test sets.
//
// A small router stands in for the screens part: a world click (only while world select is active)
// selects the world, which builds that world's level select screen (the world-bound builder), then goes
// to it when the world is open, else to a stand-in unlock screen when the test offers one, else shows
// "No connection to the Internet". Level clicks that the world cannot play yet are ignored; the others
// are kept in `started`. Back events go back; home goes back to the start screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Screens/Core/WorldBoundedScreen.hpp"
#include "Assets/Code/Screens/Events/ScreenEventBackClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventHomeClicked.hpp"
#include "Assets/Code/Screens/GameScreenController.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelSelectScreen.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelSelectTypes.hpp"
#include "Assets/Code/Screens/WorldSelectScreen.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/ControllerIsConnected.hpp"
#include "Assets/Vendor/WrenLib/Data/ScreenPosition.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"

namespace level_select_test {

namespace W = com::quillbeam::WrenLib;
namespace S = Assets::Code::Screens;
namespace E = Assets::Code::Screens::Events;
namespace L = Assets::Code::Screens::LevelSelect;
namespace Models = Assets::Code::Models;
using Assets::Code::WorldBinding;
using WorldPtr = std::shared_ptr<Models::WorldModel>;
using S::ScreenElements::ControllerScrolling;

// A plain screen over an object of its own (the start screen, the unlock screen stand-in).
class PlainScreen final : public S::DefaultScreen, public S::GameUsableScreen {
 public:
  PlainScreen(engine::SceneObject& o, S::ScreensEnum type) : DefaultScreen(type, ""), object_(&o) {}
  engine::Handle<engine::SceneObject> sceneObject() const override { return object_; }
  W::Functional::Option<S::IScreenWithCoinsView*> asScreenWithCoinsView() override { return {}; }
  void Dispose() override {}

 private:
  engine::Handle<engine::SceneObject> object_;
};

class LevelSelectFixture : public dialog_test::DialogFixture {
 protected:
  explicit LevelSelectFixture(int width = 1280, int height = 720) : DialogFixture(width, height) {
    L::registerLevelSelectTypes();
    com::quillbeam::WrenGame::Components::Controller::ControllerIsConnected::resetForTests();
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
    savedLoader = WorldBinding::carsGroupLoader();
    WorldBinding::carsGroupLoader() = [](const std::string& path) {
      return std::vector<std::shared_ptr<const Models::ICarDefinition>>{
          std::make_shared<game_state_test::TestCar>(path + "/jeep")};
    };
    screens.reset();
    // The dialog fixture's own menu picture would draw over the screens, which go in front of the start
    // screen's object.
    for (std::size_t i = 0; i < canvasRect->childCount(); ++i)
      canvasRect->child(i).sceneObject().setActive(false);
    auto& startObject = canvasRect->sceneObject().createChild("Start");
    startObject.addComponent<engine::RectTransform>();
    start = std::make_shared<PlainScreen>(startObject, S::ScreensEnum::Start);
    events = W::Reactive::Subject<E::ScreenEventPtr>::a();
    controller = S::createScreenController(*analytics, start, events);
    // A while into the run: a world's timed unlock (none yet) has passed.
    gameClock->seconds = 100;
    for (const char* name : {"Meadow", "Beach", "Snow"}) worlds.push_back(makeWorld(name));
    routing = events->subscribe(tracker, [this](const E::ScreenEventPtr& e) { route(e); });
  }
  ~LevelSelectFixture() override {
    tracker.Dispose();
    worldSelect.reset();
    levelSelect.reset();
    selectedWorld.reset();
    controller.reset();
    WorldBinding::carsGroupLoader() = savedLoader;
  }

  engine::SceneObject* instantiate(const std::string& path, engine::Transform* parent) {
    auto* t = engine::Resources::instance().load<engine::Template>(path);
    if (!t) throw std::runtime_error("no template " + path);
    engine::DataReport report;
    auto* o = t->instantiate(canvasRect->sceneObject().scene(), parent, report);
    if (!o || !report.issues().empty())
      throw std::runtime_error("template did not build cleanly: " + path + ": " + report.text());
    return o;
  }

  WorldPtr makeWorld(const std::string& name) {
    auto* o = instantiate("Worlds/" + name, nullptr);
    o->setActive(false);
    auto* binding = o->getComponent<WorldBinding>();
    bindings.push_back(binding);
    // The world object lives as long as the scene; the model does not own it.
    std::shared_ptr<const Models::IWorldDefinition> def(std::shared_ptr<void>(), binding);
    return std::make_shared<Models::WorldModel>(def, analytics, carFactory, file.services(gameClock));
  }

  // World select built lazily, under the canvas, deactivated, as the screens part does.
  S::WorldSelectScreen::Init& worldSelectScreen() {
    if (!worldSelect) {
      auto* o = instantiate("Screens/WorldSelectScreen", canvasRect);
      auto* buttonTemplate = instantiate("Screens/WorldButton", canvasRect);
      buttonTemplate->setActive(false);
      worldSelect = std::make_shared<S::WorldSelectScreen::Init>(
          *o->getComponent<S::WorldSelectScreen>(), worlds, engine::Handle<engine::Camera>(), pointer,
          *buttonTemplate->getComponent<Assets::Code::WorldButton>(), triggers, gameClock);
      o->setActive(false);
      worldSelect->worldClick()->subscribe(tracker, [this](const WorldPtr& w) { worldClicked(w); });
    }
    return *worldSelect;
  }

  void openWorldSelect() {
    worldSelectScreen();
    controller->goToNextScreen(worldSelect);
  }

  void worldClicked(const WorldPtr& world) {
    if (controller->active()->value() != std::static_pointer_cast<S::GameUsableScreen>(worldSelect)) return;
    selectWorld(world);
    const bool open = world->isUnlocked()->value() || world->isUnlockedTimed();
    worldEvents.push_back(world->name() + (open ? " open" : " locked"));
    if (open) {
      controller->goToNextScreen(levelSelect);
    } else if (unlockRouteAvailable) {
      if (!unlockScreen) {
        auto& o = canvasRect->sceneObject().createChild("WorldUnlock");
        o.addComponent<engine::RectTransform>();
        o.setActive(false);
        unlockScreen = std::make_shared<PlainScreen>(o, S::ScreensEnum::WorldUnlock);
      }
      controller->goToNextScreen(unlockScreen);
    } else {
      factory->createShortInfo("No connection to the Internet", "Close");
    }
  }

  // The world-bound level select of the world, rebuilt on every change of the selected world.
  void selectWorld(const WorldPtr& world) {
    if (!selectedWorld) {
      selectedWorld = W::Reactive::RxRef<WorldPtr>::a(world);
      auto screensOfWorld = S::worldBoundedScreen<WorldPtr, L::LevelSelectScreen, L::LevelSelectScreen::Init>(
          selectedWorld,
          [this](const WorldPtr& w) -> L::LevelSelectScreen* { return levelSelectTemplate(w); },
          [this](L::LevelSelectScreen& clone, const WorldPtr& w) {
            return clone.createScreen(events, w, engine::Handle<engine::Camera>(), pointer);
          },
          engine::Handle<engine::Transform>(*canvasRect), {});
      screensOfWorld->subscribe(tracker, [this](const std::shared_ptr<L::LevelSelectScreen::Init>& s) {
        levelSelect = s;
        s->levelStart()->subscribe(tracker,
                                   [this](const L::LevelSelectScreen::LevelStart& l) { levelChosen(l); });
      });
      levelSelectOfWorld = screensOfWorld;
    } else {
      selectedWorld->setValue(world);
    }
  }

  L::LevelSelectScreen* levelSelectTemplate(const WorldPtr& w) {
    const auto* binding = dynamic_cast<const WorldBinding*>(w->binding.get());
    auto* t = binding ? binding->menuLooks()._seasonLevelSelectEither.levelSelect.get() : nullptr;
    if (!t) return nullptr;
    if (!levelSelectTemplateObject) {
      engine::DataReport report;
      levelSelectTemplateObject = t->instantiate(canvasRect->sceneObject().scene(), nullptr, report);
      levelSelectTemplateObject->setActive(false);
    }
    return levelSelectTemplateObject->getComponent<L::LevelSelectScreen>();
  }

  void levelChosen(const L::LevelSelectScreen::LevelStart& level) {
    if (level.isRight()) {
      const auto id = level.rightValue().get();
      if (!selectedWorld->value()->canPlayLevel(id)) return;
      started.push_back(selectedWorld->value()->name() + " " + std::to_string(id.value()));
    } else {
      started.push_back(selectedWorld->value()->name() + " extra " + level.leftValue().get().prefKey());
    }
  }

  void route(const E::ScreenEventPtr& e) {
    if (dynamic_cast<const E::ScreenEventBackClicked*>(e.get())) controller->back();
    if (dynamic_cast<const E::ScreenEventHomeClicked*>(e.get())) controller->backTo(start);
  }

  std::shared_ptr<S::GameUsableScreen> active() const { return controller->active()->value(); }
  std::string activeName() const { return active()->baseScreenName(); }

  // The button of a world on world select, and of a level on the level select shown.
  engine::SceneObject& worldButton(int i) {
    return worldSelectScreen()
        .worldButtons.at(static_cast<std::size_t>(i))
        ->backing->background->sceneObject();
  }
  L::LevelSelectPanelBase& panel() { return *levelSelect->levelSelectPanel(); }
  engine::SceneObject& levelButton(int i) {
    return panel().buttons.at(static_cast<std::size_t>(i))->sceneObject();
  }
  // Clicks a level button after moving the pages to it.
  void clickLevel(int i) {
    auto* grid = dynamic_cast<L::LevelSelectPanelGrid*>(&panel());
    if (grid) {
      grid->carousel->setPageInstantly(i / grid->levelsPerScreen);
      grid->carousel->forceUpdate();
      frame();
    }
    clickAt(levelButton(i));
  }

  void complete(const WorldPtr& w, int levels) { w->levelsCompleted()->setValue(levels); }

  struct Store {
    game_state_test::StoreFile file;
    Models::ModelServices services(std::shared_ptr<game_state_test::FakeGameClock> clock) const {
      return {file.storage(), Models::Clock::system(), clock};
    }
  };

  Store file;
  std::shared_ptr<game_state_test::FakeGameClock> gameClock =
      std::make_shared<game_state_test::FakeGameClock>();
  std::shared_ptr<game_state_test::RecordingAnalytics> analytics =
      std::make_shared<game_state_test::RecordingAnalytics>();
  Models::CarsSkinModel::Factory carFactory =
      Models::CarsSkinModel::createFactory(W::Reactive::RxVal<bool>::a(false), file.file.storage());
  WorldBinding::CarsGroupLoader savedLoader;
  std::vector<WorldBinding*> bindings;
  std::vector<WorldPtr> worlds;
  std::shared_ptr<PlainScreen> start;
  std::shared_ptr<PlainScreen> unlockScreen;
  bool unlockRouteAvailable = false;
  std::shared_ptr<W::Reactive::Subject<E::ScreenEventPtr>> events;
  std::shared_ptr<S::ScreenController> controller;
  std::shared_ptr<W::Reactive::RxRef<W::Data::ScreenPosition>> pointer =
      W::Reactive::RxRef<W::Data::ScreenPosition>::a(W::Data::ScreenPosition{});
  std::shared_ptr<W::Reactive::Subject<ControllerScrolling::Trigger>> triggers =
      W::Reactive::Subject<ControllerScrolling::Trigger>::a();
  std::shared_ptr<S::WorldSelectScreen::Init> worldSelect;
  std::shared_ptr<W::Reactive::RxRef<WorldPtr>> selectedWorld;
  std::shared_ptr<W::Reactive::IRxVal<std::shared_ptr<L::LevelSelectScreen::Init>>> levelSelectOfWorld;
  std::shared_ptr<L::LevelSelectScreen::Init> levelSelect;
  engine::SceneObject* levelSelectTemplateObject = nullptr;
  std::vector<std::string> worldEvents;
  std::vector<std::string> started;
  W::Functional::DisposableTracker tracker;
  std::shared_ptr<W::Reactive::ISubscription> routing;
};

}  // namespace level_select_test
