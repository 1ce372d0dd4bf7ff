// Camera code events: announcements on their streams, and the far clip set and restored.

#include <gtest/gtest.h>

#include "Assets/Plugins/modules/code-events/Events/CameraEvents.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "CodeEventsFixture.hpp"
#include "engine/render/Camera.hpp"

namespace code_events_test {
namespace {

// Covers two ways a camera event can work. Zoom events publish themselves on a static stream and
// leave the change to the listeners, so firing one with nobody subscribed has no effect. The far
// clip event changes the main camera itself and keeps the distance it replaced in static storage,
// from which an event with an empty value restores it.
class CameraEventsTest : public CodeEventsFixture {};

TEST_F(CameraEventsTest, ZoomEventsAnnounceThemselvesAndNeedNoListener) {
  auto& zoom = object("zoom").addComponent<Ev::SetCameraZoomEvent>();
  zoom._zoom = -35;
  zoom.onEvent();  // no run listening: nothing happens
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  std::vector<std::string> seen;
  Ev::SetCameraZoomEvent::onEvent_()->subscribe(tracker, [&](Ev::SetCameraZoomEvent* const& e) {
    seen.push_back("zoom " + std::to_string(int(e->zoom())));
  });
  Ev::ResetCameraZoomEvent::onEvent_()->subscribe(
      tracker, [&](Ev::ResetCameraZoomEvent* const&) { seen.push_back("reset"); });
  zoom.onEvent();
  object("reset").addComponent<Ev::ResetCameraZoomEvent>().onEvent();
  tracker.Dispose();
  EXPECT_EQ(seen, (std::vector<std::string>{"zoom -35", "reset"}));
}

TEST_F(CameraEventsTest, FarClipIsSetAndRestoredToTheFirstStoredDistance) {
  // The stored distance is static, so one left from earlier in the same process would be taken for
  // the original in place of 1000.
  Ev::CodeEventCameraFarClipPlane::originalCameraFarClip().reset();
  auto& camObject = object("Main Camera");
  // The event is given no camera handle; this tag marks the camera as the main one.
  camObject.setTag("MainCamera");
  auto& camera = camObject.addComponent<engine::Camera>();
  camera.farClipPlane = 1000;
  auto& e = object("clip").addComponent<Ev::CodeEventCameraFarClipPlane>();
  using Opt = com::quillbeam::WrenLib::Functional::Option<float>;
  struct Row {
    Opt value;
    float farClip;
    std::optional<float> stored;
  };
  // Setting 50 stores 1000, and setting 20 must not replace that with 50. The first empty value
  // restores 1000 and clears the store; the second finds nothing stored and leaves the camera
  // alone.
  const std::vector<Row> rows = {
      {Opt(50.0f), 50, 1000.0f}, {Opt(20.0f), 20, 1000.0f}, {Opt(), 1000, {}}, {Opt(), 1000, {}}};
  for (const auto& row : rows) {
    e.cameraFarClip.setValue(row.value);
    e.onEvent();
    EXPECT_FLOAT_EQ(camera.farClipPlane, row.farClip);
    EXPECT_EQ(Ev::CodeEventCameraFarClipPlane::originalCameraFarClip(), row.stored);
  }
}

}  // namespace
}  // namespace code_events_test
