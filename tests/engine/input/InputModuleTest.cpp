/*
 * Checks that the input module begins its input frame before components update, so a key change
 * made between two ticks is seen in the next update.
 */
#include "engine/input/InputModule.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace {

using engine::KeyCode;

// Records, in its update hook, what the frame's input said about Space.
struct SpaceWatcher : engine::Component {
  // Holds one entry per update; an empty string is a frame in which Space showed nothing.
  std::vector<std::string> seen;
  void update() override {
    // The current input is there because the module was added before the first tick.
    const auto& in = *engine::Input::current();
    std::string s;
    if (in.getKeyDown(KeyCode::Space)) s += "down ";
    if (in.getKey(KeyCode::Space)) s += "held ";
    if (in.getKeyUp(KeyCode::Space)) s += "up ";
    seen.push_back(s);
  }
};

TEST(InputModule, InputIsReadAtTheStartOfEachFrame) {
  engine::Engine eng;
  auto& input = eng.addModule<engine::InputModule>();
  auto& watcher = eng.createObject("Watcher").addComponent<SpaceWatcher>();
  eng.tick(0.02f);
  input.simulated().keyDown(KeyCode::Space);
  eng.tick(0.02f);
  eng.tick(0.02f);
  input.simulated().keyUp(KeyCode::Space);
  eng.tick(0.02f);
  eng.tick(0.02f);
  // The five ticks are before the press, the press, a held frame, the release and the frame after
  // it.
  const std::vector<std::string> expected{"", "down held ", "held ", "up ", ""};
  EXPECT_EQ(watcher.seen, expected);
  EXPECT_EQ(engine::Input::current(), &input.input());
}

}  // namespace
