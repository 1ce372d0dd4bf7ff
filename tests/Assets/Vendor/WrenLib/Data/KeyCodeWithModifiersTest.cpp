/*
 * Checks a key code combined with required shift, alt and ctrl flags against simulated input. Keys
 * are pressed on an engine Input, beginFrame opens the frame that sees them, and the key object,
 * which is handed no Input, is then asked for its state. The last test covers the value side:
 * text, equality and hash.
 */
#include "Assets/Vendor/WrenLib/Data/KeyCodeWithModifiers.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.hpp"
#include "engine/input/SimulatedInput.hpp"

namespace {

using com::quillbeam::WrenLib::Data::KeyCodeWithModifiers;
using engine::KeyCode;

// S itself is never pressed here, so modifiersValid judges the modifiers alone. Either side of the
// keyboard satisfies a flag, AltGr counts as alt, and an extra modifier does no harm: ctrl is met
// by RightControl even with LeftShift held.
TEST(KeyCodeWithModifiers, RequiredModifiersMustBeHeldOthersDoNotMatter) {
  struct Case {
    KeyCodeWithModifiers key;
    std::vector<KeyCode> held;
    bool valid;
  };
  const Case cases[] = {
      {{KeyCode::S, false, false, true}, {KeyCode::RightControl, KeyCode::LeftShift}, true},
      {{KeyCode::S, false, false, true}, {KeyCode::LeftShift}, false},
      {{KeyCode::S, true, false, false}, {KeyCode::RightShift}, true},
      {{KeyCode::S, false, true, false}, {KeyCode::AltGr}, true},
      {{KeyCode::S, false, true, false}, {KeyCode::LeftControl}, false},
      {{KeyCode::S, true, true, true}, {KeyCode::LeftShift, KeyCode::RightAlt, KeyCode::LeftControl}, true},
      {{KeyCode::S, false, false, false}, {KeyCode::LeftAlt}, true},
  };
  for (const auto& c : cases) {
    // A new Input for every row, so that keys held in one row do not count in the next.
    engine::Input input;
    for (const auto k : c.held) input.simulated().keyDown(k);
    input.beginFrame();
    EXPECT_EQ(c.key.modifiersValid(), c.valid) << toString(c.key);
  }
}

TEST(KeyCodeWithModifiers, KeyDownNeedsTheKeyInThisFrame) {
  engine::Input input;
  const KeyCodeWithModifiers save{KeyCode::S, false, false, true};
  input.simulated().keyDown(KeyCode::LeftControl);
  input.simulated().keyDown(KeyCode::S);
  input.beginFrame();
  EXPECT_TRUE(save.getKeyDown());
  input.beginFrame();  // still held, but it went down in the previous frame
  EXPECT_FALSE(save.getKeyDown());
}

TEST(KeyCodeWithModifiers, RecordTextEqualityAndHash) {
  const KeyCodeWithModifiers k{KeyCode::A, true, false, false};
  EXPECT_EQ(toString(k), "KeyCodeWithModifiers(keyCode: A, shift: True, alt: False, ctrl: False)");
  EXPECT_EQ(k, (KeyCodeWithModifiers{KeyCode::A, true, false, false}));
  EXPECT_FALSE(k == (KeyCodeWithModifiers{KeyCode::A, true, false, true}));
  const auto code = static_cast<std::uint32_t>(KeyCode::A);
  // Each flag is mixed in as hash * 397 ^ flag, in the order shift, alt, ctrl. The sum runs in
  // unsigned arithmetic because it may overflow, and is turned into a signed value last.
  EXPECT_EQ(hashCode(k), static_cast<std::int32_t>(((code * 397 ^ 1u) * 397 ^ 0u) * 397 ^ 0u));
}

}  // namespace
