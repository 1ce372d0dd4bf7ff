/*
 * Keeps one line of UTF-8 text that is edited by key presses while the field has focus. A left
 * click gives focus, and update() then polls the input each frame to end the edit, undo it or
 * change the text. Changes pass through set(), which applies the character limit, refreshes the
 * display and then notifies listeners.
 */
#include "engine/ui/InputField.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Font.hpp"
#include "engine/text/Utf8.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

namespace {

// The character a key types, or 0.
char typedChar(KeyCode k, bool shift) {
  const int v = static_cast<int>(k);
  // Relies on the letter codes being consecutive: C lies 2 after A, so with shift it gives 'A' + 2
  // = 'C'. The digit ranges below work the same way but ignore shift.
  if (v >= static_cast<int>(KeyCode::A) && v <= static_cast<int>(KeyCode::Z))
    return static_cast<char>((shift ? 'A' : 'a') + (v - static_cast<int>(KeyCode::A)));
  if (v >= static_cast<int>(KeyCode::Alpha0) && v <= static_cast<int>(KeyCode::Alpha9))
    return static_cast<char>('0' + (v - static_cast<int>(KeyCode::Alpha0)));
  if (v >= static_cast<int>(KeyCode::Keypad0) && v <= static_cast<int>(KeyCode::Keypad9))
    return static_cast<char>('0' + (v - static_cast<int>(KeyCode::Keypad0)));
  switch (k) {
    case KeyCode::Space:
      return ' ';
    case KeyCode::Period:
    case KeyCode::KeypadPeriod:
      return '.';
    case KeyCode::Comma:
      return ',';
    case KeyCode::Minus:
    case KeyCode::KeypadMinus:
      return shift ? '_' : '-';
    default:
      return 0;
  }
}

std::size_t codepoints(const std::string& s) {
  return Utf8::decode(s).size();
}

}  // namespace

void InputField::set(std::string t, bool notify) {
  if (characterLimit > 0) {
    const std::u32string cps = Utf8::decode(t);
    if (cps.size() > static_cast<std::size_t>(characterLimit)) {
      // Keep whole characters: cut the UTF-8 bytes after the limit's last code point.
      std::size_t bytes = 0, count = 0;
      while (bytes < t.size() && count < static_cast<std::size_t>(characterLimit)) {
        const auto c = static_cast<unsigned char>(t[bytes]);
        // The lead byte gives the length of the character. With a limit of 2, "aéb" advances 1
        // byte, then 2 (0xC3 >> 5 is 6), and is cut to the 3 bytes of "aé".
        bytes += c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        ++count;
      }
      t.resize(std::min(bytes, t.size()));
    }
  }
  // Setting the same text again, even from a listener, raises no event.
  if (t == text_) return;
  text_ = std::move(t);
  refreshDisplay();
  if (notify) onValueChanged.invoke(text_);
}

void InputField::refreshDisplay() {
  if (Text* tc = textComponent.get()) tc->setText(text_);
  if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::activateInputField() {
  if (readOnly || !isActiveAndEnabled() || !isInteractable()) return;
  // A click while already focused must not replace the text that Escape restores.
  if (!focused_) original_ = text_;
  focused_ = true;
}

void InputField::deactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that calls this again returns at once and the edit
  // ends once.
  focused_ = false;
  onEndEdit.invoke(text_);
}

void InputField::appendText(const std::string& typed) {
  if (!focused_ || readOnly) return;
  std::string t = text_;
  for (char32_t c : Utf8::decode(typed)) {
    if (c == U'\n' || c == U'\r') continue;  // one line
    // Counted again for each character: with a limit of 5, "abc" plus "xyz" becomes "abcxy".
    if (characterLimit > 0 && codepoints(t) >= static_cast<std::size_t>(characterLimit)) break;
    Utf8::append(t, c);
  }
  setText(std::move(t));
}

void InputField::onPointerDown(PointerEventData& e) {
  Selectable::onPointerDown(e);
  if (e.button == InputButton::Left) pressedThisFrame_ = true;
}

void InputField::onPointerClick(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  activateInputField();
}

void InputField::update() {
  const bool pressedHere = pressedThisFrame_;
  // Cleared before the early returns, so a press made while unfocused cannot count in a later
  // frame.
  pressedThisFrame_ = false;
  const Input* in = Input::current();
  if (!focused_ || in == nullptr) return;
  bool pressElsewhere = false;
  for (int b = 0; b < Input::kMouseButtons; ++b)
    if (in->getMouseButtonDown(b)) pressElsewhere = true;
  for (const Touch& t : in->touches())
    if (t.phase == TouchPhase::Began) pressElsewhere = true;
  if (pressElsewhere && !pressedHere) {
    deactivateInputField();
    return;
  }
  // Undoing raises onValueChanged if the text differs, but not onEndEdit.
  if (in->getKeyDown(KeyCode::Escape)) {
    set(original_, true);
    focused_ = false;
    return;
  }
  if (in->getKeyDown(KeyCode::Return) || in->getKeyDown(KeyCode::KeypadEnter)) {
    deactivateInputField();
    return;
  }
  if (in->getKeyDown(KeyCode::Backspace) && !text_.empty() && !readOnly) {
    std::string t = text_;
    // Steps back over continuation bytes to the lead byte: "aé" has 3 bytes, cut goes from 2 to 1,
    // and "a" remains.
    std::size_t cut = t.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
    t.resize(cut);
    setText(std::move(t));
  }
  const bool shift = in->getKey(KeyCode::LeftShift) || in->getKey(KeyCode::RightShift);
  std::string typed;
  // Keys pressed in the same frame are added in key code order, not in the order they were
  // pressed.
  for (int k = 0; k < kKeyCodeCount; ++k) {
    if (!in->getKeyDown(static_cast<KeyCode>(k))) continue;
    if (char c = typedChar(static_cast<KeyCode>(k), shift)) typed += c;
  }
  if (!typed.empty()) appendText(typed);
}

void InputField::onEnable() {
  Selectable::onEnable();
  // fields() hands out text_ itself, so a change made there bypasses set(); this brings the
  // display in line.
  refreshDisplay();
}

void InputField::onDisable() {
  // Focus is dropped without onEndEdit, and the text typed so far stays.
  focused_ = false;
  Selectable::onDisable();
}

void InputField::fields(FieldVisitor& v) {
  Selectable::fields(v);
  v.field("text", text_);
  v.field("textComponent", textComponent);
  v.field("placeholder", placeholder);
  v.field("characterLimit", characterLimit);
  v.field("readOnly", readOnly);
}

}  // namespace engine
