#pragma once
// Keyboard keys, named as the game's code and data name them ("Alpha0" is the 0 of the top row, "Keypad4"
// the 4 of the number pad). `toString` gives the name, `keyCodeFromName` reads it back.

#include <optional>
#include <ostream>
#include <string_view>

namespace engine {

// KEY(name) for every key, in enum order.
#define ENGINE_KEY_CODES(KEY)                                                                                \
  KEY(None)                                                                                                  \
  KEY(Backspace)                                                                                             \
  KEY(Tab)                                                                                                   \
  KEY(Return)                                                                                                \
  KEY(Escape)                                                                                                \
  KEY(Space)                                                                                                 \
  KEY(Delete)                                                                                                \
  KEY(Insert)                                                                                                \
  KEY(Home)                                                                                                  \
  KEY(End)                                                                                                   \
  KEY(PageUp)                                                                                                \
  KEY(PageDown)                                                                                              \
  KEY(Pause)                                                                                                 \
  KEY(UpArrow)                                                                                               \
  KEY(DownArrow)                                                                                             \
  KEY(RightArrow) KEY(LeftArrow) KEY(Alpha0) KEY(Alpha1) KEY(Alpha2) KEY(Alpha3) KEY(Alpha4) KEY(Alpha5)     \
      KEY(Alpha6) KEY(Alpha7) KEY(Alpha8) KEY(Alpha9) KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G)       \
          KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U)  \
              KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z) KEY(Keypad0) KEY(Keypad1) KEY(Keypad2) KEY(Keypad3)         \
                  KEY(Keypad4) KEY(Keypad5) KEY(Keypad6) KEY(Keypad7) KEY(Keypad8) KEY(Keypad9)              \
                      KEY(KeypadPeriod) KEY(KeypadDivide) KEY(KeypadMultiply) KEY(KeypadMinus)               \
                          KEY(KeypadPlus) KEY(KeypadEnter) KEY(KeypadEquals) KEY(F1) KEY(F2) KEY(F3) KEY(F4) \
                              KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(F12) KEY(Minus)  \
                                  KEY(Equals) KEY(LeftBracket) KEY(RightBracket) KEY(Backslash)              \
                                      KEY(Semicolon) KEY(Quote) KEY(BackQuote) KEY(Comma) KEY(Period)        \
                                          KEY(Slash) KEY(CapsLock) KEY(LeftShift) KEY(RightShift)            \
                                              KEY(LeftControl) KEY(RightControl) KEY(LeftAlt) KEY(RightAlt)  \
                                                  KEY(AltGr) KEY(LeftCommand) KEY(RightCommand) KEY(Menu)

enum class KeyCode : int {
#define ENGINE_KEY_ENUM(n) n,
  ENGINE_KEY_CODES(ENGINE_KEY_ENUM)
#undef ENGINE_KEY_ENUM
      Count
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// The key's name; "None" for values outside the enum.
const char* toString(KeyCode key);
std::optional<KeyCode> keyCodeFromName(std::string_view name);
inline std::ostream& operator<<(std::ostream& os, KeyCode key) {
  return os << toString(key);
}

// The key an SDL keycode / scancode stands for (None when we have no name for it). The keycode decides
// letters, digits and punctuation (so they follow the keyboard layout); the scancode decides the number
// pad and the modifiers, whose position matters.
KeyCode keyCodeFromSdl(int sdlKeycode, int sdlScancode);

}  // namespace engine
