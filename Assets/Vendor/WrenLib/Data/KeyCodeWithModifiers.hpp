#pragma once

// A key together with the modifier keys it needs (a keyboard shortcut).

#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "engine/input/KeyCode.hpp"

namespace com::quillbeam::WrenLib::Data {

/// A record: "KeyCodeWithModifiers(keyCode: A, shift: True, alt: False, ctrl: False)".
struct KeyCodeWithModifiers final {
  engine::KeyCode keyCode = engine::KeyCode::None;
  bool shift = false;
  bool alt = false;
  bool ctrl = false;

  /// True unless a required modifier is not held (either shift; either alt or AltGr; either
  /// control). A held modifier that is not required does not matter.
  bool modifiersValid() const;
  /// The key went down in this frame and the modifiers are valid.
  bool getKeyDown() const;

  WREN_RECORD(KeyCodeWithModifiers, keyCode, shift, alt, ctrl)
};

}  // namespace com::quillbeam::WrenLib::Data
