#pragma once
// Drives the game's menus in a headless engine as a player would: finds the active object of a name in every
// scene, waits frames for it, clicks its middle with the mouse and presses the back key.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace menu_test {

// A player who has raced before (play goes through the menus, not straight into the first level), whose
// week's free world is not due yet and who has seen the customisation screen's first-visit tour.
inline void seedReturningPlayer(engine::PlayerPrefs& prefs) {
  prefs.setInt("races-since-installation", 1);
  prefs.setInt("unlocked-world-idx", 1);
  prefs.setString("world-unlocked-till", "-8552469988854775808");
  prefs.setInt("customization-tutorial-watched", 1);
}

class MenuDriverTest : public wren_test::HeadlessEngineTest {
 protected:
  using HeadlessEngineTest::HeadlessEngineTest;

  // What a failed wait adds to its message (the test's log, say).
  virtual std::string failureDetail() const { return {}; }

  // The first active object of that name in any scene.
  engine::SceneObject* active(const std::string& name) {
    engine::SceneObject* found = nullptr;
    auto visit = [&](engine::SceneObject& o) {
      if (!found && o.activeInHierarchy() && o.name() == name) found = &o;
    };
    for (std::size_t i = 0; i < eng().scenes().sceneCount(); ++i)
      for (auto* root : eng().scenes().sceneAt(i).rootObjects()) root->forEachInTree(visit);
    for (auto* root : eng().scenes().survivorsScene().rootObjects()) root->forEachInTree(visit);
    return found;
  }
  // Frames until the object is there and active (at most 10 s).
  bool waitFor(const std::string& name) {
    for (int i = 0; i < 600; ++i) {
      if (active(name)) return true;
      frame();
    }
    return false;
  }
  // A click in the middle of the named object, as the scripted input makes it; then `settle` frames.
  void click(const std::string& name, int settle = 1) {
    ASSERT_TRUE(waitFor(name)) << "no active \"" << name << "\"\n" << failureDetail();
    auto* rect = dynamic_cast<engine::RectTransform*>(&active(name)->transform());
    ASSERT_NE(rect, nullptr) << name;
    const auto c = rect->worldCorners();
    sim().moveMouse({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    frame();
    sim().mouseButtonDown(0);
    frame();
    sim().mouseButtonUp(0);
    for (int i = 0; i < settle; ++i) frame();
  }
  // The back key, down and up; then `settle` frames.
  void back(int settle) {
    sim().keyDown(engine::KeyCode::Escape);
    frame();
    sim().keyUp(engine::KeyCode::Escape);
    for (int i = 0; i < settle; ++i) frame();
  }
};

}  // namespace menu_test
