#pragma once
// Drives the game's menus in a headless engine as a player would: finds the active object of a name in every
// scene, waits frames for it, clicks its middle with the mouse and presses the back key.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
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
  // A click in the middle of the named object, as the scripted input makes it: once the object has a size on
  // the screen and its middle has kept still for two frames (buttons pop in from nothing, their parents
  // too), or has kept moving for a second; then `settle` frames.
  void click(const std::string& name, int settle = 1) {
    ASSERT_TRUE(waitFor(name)) << "no active \"" << name << "\"\n" << failureDetail();
    auto box = [&]() -> std::optional<std::array<engine::Vector3, 4>> {
      auto* o = active(name);
      auto* rect = o != nullptr ? dynamic_cast<engine::RectTransform*>(&o->transform()) : nullptr;
      if (rect == nullptr) return std::nullopt;
      return rect->worldCorners();
    };
    auto sized = [](const std::array<engine::Vector3, 4>& c) {
      return std::fabs(c[2].x - c[0].x) >= 2 && std::fabs(c[2].y - c[0].y) >= 2;
    };
    auto centre = [](const std::array<engine::Vector3, 4>& c) {
      return engine::Vector2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    };
    auto seen = box();
    ASSERT_TRUE(seen) << name << " is not a UI object";
    for (int i = 0, still = 0, sizedFor = 0; i < 600; ++i) {
      frame();
      const auto now = box();
      ASSERT_TRUE(now) << "\"" << name << "\" went while it was to be clicked\n" << failureDetail();
      // Still: moved half a pixel at most, or a fiftieth of its size (a slow drift leaves the press on it).
      const float slack = std::max(
          0.5f, 0.02f * std::min(std::fabs((*now)[2].x - (*now)[0].x), std::fabs((*now)[2].y - (*now)[0].y)));
      const bool same = std::fabs(centre(*now).x - centre(*seen).x) <= slack &&
                        std::fabs(centre(*now).y - centre(*seen).y) <= slack;
      still = same ? still + 1 : 0;
      sizedFor = sized(*now) ? sizedFor + 1 : 0;
      seen = now;
      if (sizedFor > 0 && (still >= 2 || sizedFor > 60)) break;
    }
    ASSERT_TRUE(sized(*seen)) << "\"" << name << "\" never had a size to be clicked\n" << failureDetail();
    sim().moveMouse(centre(*seen));
    frame();
    if (const auto now = box(); now && sized(*now)) sim().moveMouse(centre(*now));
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
