#pragma once
// Keyboard keys, named as the game's code and data name them ("Alpha0" is the 0 of the top row, "Keypad4"
// the 4 of the number pad). `toString` gives the name, `keyCodeFromName` reads it back.

#include <optional>
#include <ostream>
#include <string_view>

namespace engine {

// X(name) for every key, in enum order.
#define ENGINE_KEY_CODES(X)                                                                                 \
  X(None)                                                                                                   \
  X(Backspace)                                                                                              \
  X(Tab)                                                                                                    \
  X(Return) X(Escape) X(Space) X(Delete) X(Insert) X(Home) X(End) X(PageUp) X(PageDown) X(Pause) X(UpArrow) \
      X(DownArrow) X(RightArrow) X(LeftArrow) X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5)   \
          X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9) X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K)    \
              X(L) X(M) X(N) X(O) X(P) X(Q) X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z) X(Keypad0)         \
                  X(Keypad1) X(Keypad2) X(Keypad3) X(Keypad4) X(Keypad5) X(Keypad6) X(Keypad7) X(Keypad8)   \
                      X(Keypad9) X(KeypadPeriod) X(KeypadDivide) X(KeypadMultiply) X(KeypadMinus)           \
                          X(KeypadPlus) X(KeypadEnter) X(KeypadEquals) X(F1) X(F2) X(F3) X(F4) X(F5) X(F6)  \
                              X(F7) X(F8) X(F9) X(F10) X(F11) X(F12) X(Minus) X(Equals) X(LeftBracket)      \
                                  X(RightBracket) X(Backslash) X(Semicolon) X(Quote) X(BackQuote) X(Comma)  \
                                      X(Period) X(Slash) X(CapsLock) X(LeftShift) X(RightShift)             \
                                          X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt) X(AltGr)    \
                                              X(LeftCommand) X(RightCommand) X(Menu)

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
