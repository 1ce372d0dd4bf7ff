// The chase camera's states and positions, frame by frame.

#include <gtest/gtest.h>

#include "Assets/Plugins/modules/camera-chase/CameraChaseController.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace {

using namespace Assets::modules::camera_chase;
using S = CameraChaseController::ChaseState;
using engine::Vector3;

// Steps the chase controller by hand and checks the state and camera position it gives. chase and
// resetChase start a phase; getCameraPos moves that phase on by the passed time and returns the
// new position, which the tests mostly feed back in as the next current one. No engine is needed
// until a test has a chased object to destroy. The scene events are covered last: they publish
// themselves on static streams, where listeners read their fields.
TEST(CameraChase, StatesAcrossChaseResetAndReturn) {
  struct Row {
    std::string action;  // chase, reset, frame
    float arg;           // duration for chase/reset, delta time for frame
    S after;
  };
  // A reset of 0 s still counts as Returning until the next getCameraPos, even one with no time
  // passed, and a return of 0.2 s is over after two frames of 0.1 s. A new chase may cut a running
  // return short.
  const std::vector<Row> rows = {
      {"reset", 1, S::None},  // a reset without a chase is ignored
      {"chase", 0.5f, S::Chasing},   {"frame", 0.1f, S::Chasing},
      {"frame", 10, S::Chasing},  // never ends by itself
      {"reset", 0.3f, S::Returning}, {"frame", 0.1f, S::Returning},
      {"chase", 0.5f, S::Chasing},   {"reset", 0.2f, S::Returning},
      {"frame", 0.1f, S::Returning}, {"frame", 0.1f, S::None},
      {"chase", 0.5f, S::Chasing},   {"reset", 0, S::Returning},
      {"frame", 0, S::None},
  };
  CameraChaseController c;
  Vector3 cam{0, 0, -28};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.action + " " + std::to_string(row.arg));
    if (row.action == "chase") c.chase(Vector3{50, 10, 0}, row.arg, -40);
    if (row.action == "reset") c.resetChase(row.arg, cam);
    if (row.action == "frame") cam = c.getCameraPos(cam, {5, 0, -28}, row.arg);
    EXPECT_EQ(c.state(), row.after);
  }
  EXPECT_EQ(cam, Vector3(5, 0, -28));  // the frame that ends the return is at the car camera
}

TEST(CameraChase, ChaseApproachesTheGoalAndReturnIsLinearTowardsAMovingCar) {
  CameraChaseController c;
  c.chase(Vector3{10, 0, 0}, 0.3f, -40);
  Vector3 cam{0, 0, -28};
  float lastDistance = 1e9f;
  for (int i = 0; i < 100; ++i) {
    cam = c.getCameraPos(cam, {}, 0.02f);
    // The goal takes x and y from the chased point but z from the last argument of chase, hence
    // -40 and not 0.
    const float d = (cam - Vector3{10, 0, -40}).magnitude();
    EXPECT_LE(d, lastDistance + 1e-5f);
    lastDistance = d;
  }
  EXPECT_LT(lastDistance, 0.05f);
  c.resetChase(1, cam);
  // Half way at 0.5 s, towards where the car camera is now.
  Vector3 p;
  // cam is left at the start of the return, so five frames of 0.1 s out of 1 s should give about
  // (10 + 30) / 2 = 20.
  for (int i = 0; i < 5; ++i) p = c.getCameraPos(cam, {30, 0, -40}, 0.1f);
  EXPECT_NEAR(p.x, (cam.x + 30) / 2, 1e-3);
}

TEST(CameraChase, ADestroyedChasedObjectKeepsItsLastPosition) {
  engine::Engine eng;
  auto& o = eng.createObject("bridge");
  o.transform().setPosition({20, 5, 0});
  CameraChaseController c;
  c.chase(engine::Handle<engine::Transform>(&o.transform()), 0.01f, -30);
  Vector3 cam{};
  for (int i = 0; i < 50; ++i) cam = c.getCameraPos(cam, {}, 0.02f);
  o.destroyImmediate();
  // The car camera passed in sits at the origin, so losing the stored position would pull the
  // camera away from x 20.
  for (int i = 0; i < 5; ++i) cam = c.getCameraPos(cam, {}, 0.02f);
  EXPECT_NEAR(cam.x, 20, 0.01);
  EXPECT_NEAR(cam.z, -30, 0.01);
}

TEST(CameraChase, EventsAnnounceThemselvesOnTheirStreams) {
  engine::Engine eng;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  std::vector<float> seen;
  CameraChaseEvent::onEvent_().subscribe(tracker,
                                         [&](CameraChaseEvent* const& e) { seen.push_back(e->_zoom); });
  CameraResetChaseEvent::onEvent_().subscribe(
      tracker, [&](CameraResetChaseEvent* const& e) { seen.push_back(e->_duration); });
  auto& chase = eng.createObject("chase").addComponent<CameraChaseEvent>();
  auto& reset = eng.createObject("reset").addComponent<CameraResetChaseEvent>();
  reset._duration = 0.25f;
  chase.onEvent();
  reset.onEvent();
  tracker.Dispose();
  chase.onEvent();
  // The -40 is the event's default zoom, as the test sets none. The second chase call adds no
  // entry because the tracker was disposed before it.
  EXPECT_EQ(seen, (std::vector<float>{-40, 0.25f}));
}

}  // namespace
