/*
 * Ties streams, events and asynchronous operations to engine objects and checks when they end. A
 * subscription goes through a tracker found on the object, so destroying or deactivating that
 * object cuts the stream off without an explicit unsubscribe. The event test does the
 * unsubscribing by hand, with ScoreEvent as the source, and the last test lets engine ticks carry
 * a completed operation into a future.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTracker.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASyncOperationExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/StageEventExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Engine.hpp"

namespace {

namespace Ops = com::quillbeam::WrenLib::Components::SceneObjectDisposeTrackerOps;
using com::quillbeam::WrenLib::Reactive::Subject;

// Subscriptions made through an object's tracker end with the object, in the order they were made.
TEST(StreamsOnObjects, SubscriptionsEndWithTheirObject) {
  struct Row {
    const char* what;
    bool onDisableVariant;
    // The action that should end the subscriptions, run between the two pushes.
    std::function<void(engine::SceneObject&)> end;
  };
  const Row rows[] = {
      {"destroyed", false, [](engine::SceneObject& o) { o.destroyImmediate(); }},
      {"deactivated, on-disable variant", true, [](engine::SceneObject& o) { o.setActive(false); }},
  };
  for (const Row& row : rows) {
    engine::Engine engine;
    auto& screen = engine.createObject("screen");
    // Added before the tracker is requested below, so that it is already on the object at that
    // moment.
    if (row.onDisableVariant)
      screen.addComponent<com::quillbeam::WrenLib::Components::SceneObjectOnDisableDisposeTracker>();
    auto clicks = Subject<int>::a();
    std::vector<std::string> heard;
    std::vector<std::string> ended;
    auto& tracker = Ops::asDisposableTracker(screen);
    for (const char* name : {"first", "second"}) {
      clicks->subscribe(tracker, [&heard, name](const int& v) { heard.push_back(name + std::to_string(v)); });
    }
    // A plain subscription tracked alongside records the order of the ends.
    for (const char* name : {"x", "y"}) {
      tracker.track(std::make_shared<com::quillbeam::WrenLib::Reactive::Subscription>(
          [&ended, name] { ended.push_back(name); }));
    }
    clicks->push(1);
    row.end(screen);
    // Nobody should hear this value: the expected list holds only entries ending in 1.
    clicks->push(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first1", "second1"})) << row.what;
    EXPECT_EQ(ended, (std::vector<std::string>{"x", "y"})) << row.what;
  }
}

// A minimal event with listener tokens, as engine events have.
struct ScoreEvent {
  // Ordered by token, and tokens only grow, so listeners run in the order they were added.
  std::map<int, std::function<void(int)>> listeners;
  int next = 0;
  int addListener(std::function<void(int)> f) {
    listeners.emplace(next, std::move(f));
    // Returns the token just used and then advances, so a removed listener's token is not handed
    // out again.
    return next++;
  }
  // Erasing an unknown token does nothing.
  void removeListener(int token) { listeners.erase(token); }
  void invoke(int v) {
    for (auto& [_, f] : listeners) f(v);
  }
};

TEST(StreamsOnObjects, EngineEventSubscriptions) {
  namespace SE = com::quillbeam::WrenLib::Extensions::StageEventExts;
  auto evt = std::make_shared<ScoreEvent>();
  std::vector<int> got;
  auto sub = SE::subscribe(evt, [&](int v) { got.push_back(v); });
  evt->invoke(1);
  EXPECT_TRUE(sub->isSubscribed());
  sub->unsubscribe();
  evt->invoke(2);
  EXPECT_EQ(got, std::vector<int>{1});
  // Checks the event's own list, since a listener that merely ignored values would also pass the
  // check above.
  EXPECT_TRUE(evt->listeners.empty());
  auto late = SE::subscribe(evt, [](int) {});
  // Drops the test's only reference. The subscription must not need the event to be alive, and
  // unsubscribing still reports true.
  evt.reset();
  EXPECT_TRUE(late->unsubscribe());  // the event is gone: nothing to remove, nothing breaks
}

TEST(StreamsOnObjects, AsyncOperationAsFuture) {
  engine::Engine engine;
  auto op = std::make_shared<engine::AsyncOperation>();
  auto future = com::quillbeam::WrenLib::Extensions::ASyncOperationExts::toFuture(op);
  // The operation is still pending, so a frame alone must not complete the future.
  engine.tick(0.02f);
  EXPECT_FALSE(future.isCompleted());
  op->complete();
  // The future is read only after a further frame has run following complete().
  engine.tick(0.02f);
  // Has to stop the test on failure, because the next line takes the value out of the option.
  ASSERT_TRUE(future.value().isSome());
  EXPECT_EQ(future.value().get(), op);
}

}  // namespace
