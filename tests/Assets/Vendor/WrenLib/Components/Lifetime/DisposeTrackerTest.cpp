/*
 * Checks that disposables tied to a scene object end in the order they were tracked, whichever way
 * the object or its tracker goes away. Recorders write their names to a shared log, and the tests
 * compare that log after a destroy, a manual dispose or a deactivation. Deferred destruction needs
 * an engine tick before the log can change. The last test stands apart and covers the overridable
 * reset of the component base class.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTracker.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace {

using namespace com::quillbeam::WrenLib::Components;
namespace Ops = com::quillbeam::WrenLib::Components::SceneObjectDisposeTrackerOps;

// Appends its name to a shared log each time it is disposed.
class Recorder final : public IDisposable {
 public:
  // Shares ownership of the log rather than holding a reference, so an entry disposed late still
  // has somewhere to write.
  Recorder(std::string name, std::shared_ptr<std::vector<std::string>> log)
      : name_(std::move(name)), log_(std::move(log)) {}
  void Dispose() override { log_->push_back(name_); }

 private:
  std::string name_;
  std::shared_ptr<std::vector<std::string>> log_;
};

struct Fixture {
  engine::Engine engine;
  // Declared after the engine, so this pointer is released first; recorders still held by the
  // engine's objects keep the vector alive while the engine shuts down.
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
  void track(com::quillbeam::WrenLib::Functional::IDisposableTracker& t, const std::string& name) {
    // The tracker notes the name of the function that calls it, which is this helper. That is why
    // the test below expects "track".
    t.track(std::make_shared<Recorder>(name, log));
  }
};

// The look-up creates a tracker on first use and returns the same one afterwards, so the object
// keeps a single component.
TEST(SceneObjectDisposeTracker, OneTrackerPerObjectEndsItsEntriesInOrderWhenDestroyed) {
  struct Row {
    const char* what;
    // Not read in the component-only row, where the other flag is checked first.
    bool destroyImmediately;  // else deferred to the end of the frame
    bool destroyComponentOnly;
  };
  const Row rows[] = {
      {"object destroyed now", true, false},
      {"object destroyed at the end of the frame", false, false},
      {"tracker component destroyed alone", true, true},
  };
  for (const Row& row : rows) {
    Fixture f;
    auto& car = f.engine.createObject("car");
    auto& tracker = Ops::asDisposableTracker(car);
    EXPECT_EQ(&Ops::asDisposableTracker(car), &tracker) << row.what;
    EXPECT_EQ(car.getComponents<SceneObjectDisposeTracker>().size(), 1u) << row.what;
    for (const char* name : {"a", "b", "c"}) f.track(tracker, name);
    auto& component = dynamic_cast<SceneObjectDisposeTracker&>(tracker);
    EXPECT_EQ(component.trackedCount(), 3) << row.what;
    EXPECT_EQ(component.trackedDisposables().at(1).callerMemberName(), "track") << row.what;

    if (row.destroyComponentOnly) {
      component.destroyImmediate();
      EXPECT_TRUE(car.alive()) << row.what;
    } else if (row.destroyImmediately) {
      car.destroyImmediate();
    } else {
      car.destroy();
      // Deferred destruction has not ended anything yet; the entries go during the tick that
      // follows.
      EXPECT_TRUE(f.log->empty()) << row.what;
      f.engine.tick(0.02f);
    }
    EXPECT_EQ(*f.log, (std::vector<std::string>{"a", "b", "c"})) << row.what;
  }
}

// Disposing empties the list but does not close the tracker, so a later entry is accepted and ends
// with the object. The earlier entry appears once in the final log, since it was no longer held.
TEST(SceneObjectDisposeTracker, DisposeByHandLeavesItUsable) {
  Fixture f;
  auto& obj = f.engine.createObject("screen");
  auto& tracker = obj.addComponent<SceneObjectDisposeTracker>();
  f.track(tracker, "first");
  tracker.Dispose();
  tracker.Dispose();  // the second finds an empty list
  EXPECT_EQ(*f.log, std::vector<std::string>{"first"});
  f.track(tracker, "later");
  EXPECT_EQ(tracker.trackedCount(), 1);
  obj.destroyImmediate();
  EXPECT_EQ(*f.log, (std::vector<std::string>{"first", "later"}));
}

TEST(SceneObjectDisposeTracker, OnDisableVariantEndsEntriesAtEveryDeactivation) {
  Fixture f;
  auto& parent = f.engine.createObject("panel");
  auto& child = parent.createChild("button");
  auto& placed = child.addComponent<SceneObjectOnDisableDisposeTracker>();
  // The look-up finds the derived tracker placed on the object and adds no other.
  auto& tracker = Ops::asDisposableTracker(child);
  // The cast converts to the interface first, because an interface part may sit at a different
  // address from the whole component.
  EXPECT_EQ(&tracker, static_cast<com::quillbeam::WrenLib::Functional::IDisposableTracker*>(&placed));
  // Asking for the base type also finds derived components, so a count of 1 rules out a second,
  // plain tracker.
  EXPECT_EQ(child.getComponents<SceneObjectDisposeTracker>().size(), 1u);

  f.track(tracker, "a");
  f.track(tracker, "b");
  parent.setActive(false);  // deactivating an ancestor disables the component too
  EXPECT_EQ(*f.log, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(placed.trackedCount(), 0);

  parent.setActive(true);  // nothing comes back
  EXPECT_EQ(f.log->size(), 2u);
  f.track(tracker, "c");
  // The child is switched off directly this time, after its ancestor did it before; both disable
  // the component and end what was tracked since.
  child.setActive(false);
  EXPECT_EQ(*f.log, (std::vector<std::string>{"a", "b", "c"}));

  f.track(tracker, "d");  // tracked while disabled: ends at the destroy
  child.destroyImmediate();
  EXPECT_EQ(*f.log, (std::vector<std::string>{"a", "b", "c", "d"}));
}

// The object is switched off before the tracker is added, so the component never has an active
// moment. Its entries must end at the destroy all the same, without relying on an earlier wake or
// disable.
TEST(SceneObjectDisposeTracker, ObjectThatNeverBecameActiveStillEndsItsEntries) {
  Fixture f;
  auto& obj = f.engine.createObject("hidden");
  obj.setActive(false);
  f.track(Ops::asDisposableTracker(obj), "x");
  obj.destroy();
  f.engine.tick(0.02f);
  EXPECT_EQ(*f.log, std::vector<std::string>{"x"});
}

TEST(SceneObjectDisposeTracker, EmptyTrackerDestroyIsQuiet) {
  Fixture f;
  auto& obj = f.engine.createObject("empty");
  Ops::asDisposableTracker(obj);
  obj.destroyImmediate();
  EXPECT_TRUE(f.log->empty());
}

TEST(WrenComponentBehaviour, ResetIsAnOverridableNoOp) {
  struct Defaults : WrenComponentBehaviour {
    int resets = 0;
    void Reset() override {
      // Calls the base version too, to show that an override may do so without effect.
      WrenComponentBehaviour::Reset();
      ++resets;
    }
  };
  engine::Engine engine;
  auto& d = engine.createObject("x").addComponent<Defaults>();
  // Calling through the base reference makes the count depend on virtual dispatch.
  WrenComponentBehaviour& base = d;
  base.Reset();
  EXPECT_EQ(d.resets, 1);
}

}  // namespace
