// A world-bound screen is rebuilt for every selected world: the old one is disposed and destroyed first,
// the new clone sits at sibling index 1 under the start screen's parent, its elements (inactive ones too)
// know the world, and it starts deactivated.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Screens/Core/WorldBoundedScreen.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/log/LogCapture.hpp"

namespace world_bound_test {
namespace {

namespace W = com::quillbeam::WrenLib;
using namespace Assets::Code::Screens;
using Journal = std::vector<std::string>;

// Worlds are equal when their names are, whatever their templates. The template pointer is not
// owned; the engine's object holds the component.
struct World {
  std::string name;
  engine::Component* screenTemplate;
  bool operator==(const World& o) const { return name == o.name; }
};

// Elements are made by the engine when a template is cloned, so they cannot be handed a journal
// and reach it through this pointer. It has to be set before any init or dispose runs.
Journal* journal = nullptr;

class Element : public engine::Component, public IWorldBoundedScreenElement<World> {
 public:
  void init(const World& w) override { journal->push_back(sceneObject().name() + " init " + w.name); }
};

// The constant exists only so that the registration runs during static initialisation, ahead of
// the test body.
[[maybe_unused]] const bool elementRegistered =
    engine::registerComponentType<Element>("WorldBoundTestElement");

// Keeps its own copy of the world's name for the journal, and a handle that tests false once the
// object is destroyed.
class Screen : public IWorldBoundedScreen {
 public:
  explicit Screen(engine::SceneObject& o, std::string world) : object(&o), world(std::move(world)) {}
  engine::Handle<engine::SceneObject> sceneObject() const { return object; }
  void disposeWorldBoundedScreen() override { journal->push_back("dispose " + world); }
  engine::Handle<engine::SceneObject> object;
  std::string world;
};

TEST(WorldBoundedScreen, RebuiltForEveryWorld) {
  W::Logger::Log::resetForTests();
  engine::LogCapture log;
  engine::Engine eng;
  Journal j;
  journal = &j;
  auto& screens = eng.createObject("Screens");
  // Two siblings make index 1 telling: the clone must land between Start at 0 and Settings, while
  // one merely appended would be at 2.
  screens.createChild("Start");
  screens.createChild("Settings");
  // Builds an inactive template with one element on its root and one on an inactive child, so a
  // search that skips inactive objects would miss an init. The root element stands for the whole
  // template.
  auto makeTemplate = [&](const std::string& name) -> engine::Component& {
    auto& t = eng.createObject(name);
    auto& root = t.addComponent<Element>();
    t.createChild("Inactive part").addComponent<Element>().sceneObject().setActive(false);
    t.setActive(false);
    return root;
  };
  auto selected = W::Reactive::RxRef<World>::a(World{"Desert", &makeTemplate("Desert screen")});
  auto screen = worldBoundedScreen<World, engine::Component, Screen>(
      selected, [](const World& w) { return w.screenTemplate; },
      [&](engine::Component& clone, const World& w) {
        j.push_back("create " + w.name);
        return std::make_shared<Screen>(clone.sceneObject(), w.name);
      },
      engine::Handle<engine::Transform>(screens.transform()),
      [&](const std::shared_ptr<Screen>& s) { j.push_back("every " + s->world); });
  W::Functional::DisposableTracker tracker;
  // The callback is empty because the test reads value() itself; the subscription is held until
  // the tracker is disposed at the end.
  screen->subscribe(tracker, [](const std::shared_ptr<Screen>&) {});
  // This shared pointer keeps the old Screen alive after the change of world, so its handle can
  // still be asked whether the object is gone.
  auto first = screen->value();
  EXPECT_EQ(first->world, "Desert");
  EXPECT_EQ(first->object->transform().siblingIndex(), 1);
  EXPECT_EQ(&first->object->transform().parent()->sceneObject(), &screens);
  EXPECT_FALSE(first->object->activeSelf());

  // Drops the entries of the first build; what follows is the change of world alone.
  j.clear();
  selected->setValue(World{"Forest", &makeTemplate("Forest screen")});
  // The order is the point: the old screen is disposed before the new one is created, the root
  // element learns the world before its child, and the callback for every screen comes last.
  EXPECT_EQ(j, (Journal{"dispose Desert", "create Forest", "Forest screen init Forest",
                        "Inactive part init Forest", "every Forest"}));
  // The handle is looked at after a tick, which gives a postponed destruction time to happen.
  eng.tick(0.02f);
  EXPECT_FALSE(first->object) << "the old screen's object is destroyed";
  EXPECT_EQ(screen->value()->world, "Forest");
  // Disposed while the journal is still set, since a screen disposed now would write to it.
  tracker.Dispose();
  journal = nullptr;
}

}  // namespace
}  // namespace world_bound_test
