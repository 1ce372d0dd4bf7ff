/*
 * Turns keys into names, names into keys, and SDL's key codes into keys. The name table and the
 * enum are both expanded from `ENGINE_KEY_CODES`, so a key's numeric value is its index in the
 * table, and a key added to that list gets its name without a change here. The mapping from SDL
 * needs its own entry, and its ranges for letters, digits and function keys rely on the order of
 * that list.
 */
#include "engine/input/KeyCode.hpp"

#include <SDL.h>

namespace engine {

namespace {
// Indexed by the enum's value: `None` is 0, `Backspace` is 1. `#n` takes the enumerator's own
// spelling, so renaming one also changes the text that `keyCodeFromName` accepts.
constexpr const char* kNames[] = {
#define ENGINE_KEY_NAME(n) #n,
    ENGINE_KEY_CODES(ENGINE_KEY_NAME)
#undef ENGINE_KEY_NAME
};
// `Count` is not in the list, so its value equals the number of names.
static_assert(std::size(kNames) == static_cast<std::size_t>(kKeyCodeCount));
}  // namespace

const char* toString(KeyCode key) {
  // `Count` itself and values cast from outside the range give "None" instead of reading past the
  // table.
  const int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCodeCount ? kNames[i] : "None";
}

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
  // The match is exact and case-sensitive: "keypad4" gives nullopt. "None" is in the table, so it
  // gives `KeyCode::None`, not nullopt.
  for (int i = 0; i < kKeyCodeCount; ++i)
    if (name == kNames[i]) return static_cast<KeyCode>(i);
  return std::nullopt;
}

KeyCode keyCodeFromSdl(int sym, int scancode) {
  // The keycode tests further down have no cases for the number pad, Shift, Control or Alt, so
  // such a key dropped from this switch would come out as `None`.
  switch (scancode) {
    case SDL_SCANCODE_KP_0:
      return KeyCode::Keypad0;
    case SDL_SCANCODE_KP_1:
      return KeyCode::Keypad1;
    case SDL_SCANCODE_KP_2:
      return KeyCode::Keypad2;
    case SDL_SCANCODE_KP_3:
      return KeyCode::Keypad3;
    case SDL_SCANCODE_KP_4:
      return KeyCode::Keypad4;
    case SDL_SCANCODE_KP_5:
      return KeyCode::Keypad5;
    case SDL_SCANCODE_KP_6:
      return KeyCode::Keypad6;
    case SDL_SCANCODE_KP_7:
      return KeyCode::Keypad7;
    case SDL_SCANCODE_KP_8:
      return KeyCode::Keypad8;
    case SDL_SCANCODE_KP_9:
      return KeyCode::Keypad9;
    case SDL_SCANCODE_KP_PERIOD:
      return KeyCode::KeypadPeriod;
    case SDL_SCANCODE_KP_DIVIDE:
      return KeyCode::KeypadDivide;
    case SDL_SCANCODE_KP_MULTIPLY:
      return KeyCode::KeypadMultiply;
    case SDL_SCANCODE_KP_MINUS:
      return KeyCode::KeypadMinus;
    case SDL_SCANCODE_KP_PLUS:
      return KeyCode::KeypadPlus;
    case SDL_SCANCODE_KP_ENTER:
      return KeyCode::KeypadEnter;
    case SDL_SCANCODE_KP_EQUALS:
      return KeyCode::KeypadEquals;
    case SDL_SCANCODE_LSHIFT:
      return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
      return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
      return KeyCode::RightControl;
    case SDL_SCANCODE_LALT:
      return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT:
      return KeyCode::RightAlt;
    case SDL_SCANCODE_MODE:
      return KeyCode::AltGr;
    case SDL_SCANCODE_LGUI:
      return KeyCode::LeftCommand;
    case SDL_SCANCODE_RGUI:
      return KeyCode::RightCommand;
    default:
      break;
  }
  // SDL's letter keycodes are consecutive, and the enum must keep A to Z consecutive too: SDLK_d
  // is 3 past SDLK_a, giving A + 3 = D. The same holds for the digits and for F1 to F12 below.
  if (sym >= SDLK_a && sym <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
  if (sym >= SDLK_F1 && sym <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;  // a phone's back button is our back key
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_INSERT:
      return KeyCode::Insert;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_PAUSE:
      return KeyCode::Pause;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_MINUS:
      return KeyCode::Minus;
    case SDLK_EQUALS:
      return KeyCode::Equals;
    case SDLK_LEFTBRACKET:
      return KeyCode::LeftBracket;
    case SDLK_RIGHTBRACKET:
      return KeyCode::RightBracket;
    case SDLK_BACKSLASH:
      return KeyCode::Backslash;
    case SDLK_SEMICOLON:
      return KeyCode::Semicolon;
    case SDLK_QUOTE:
      return KeyCode::Quote;
    case SDLK_BACKQUOTE:
      return KeyCode::BackQuote;
    case SDLK_COMMA:
      return KeyCode::Comma;
    case SDLK_PERIOD:
      return KeyCode::Period;
    case SDLK_SLASH:
      return KeyCode::Slash;
    case SDLK_CAPSLOCK:
      return KeyCode::CapsLock;
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return KeyCode::Menu;
    default:
      return KeyCode::None;
  }
}

}  // namespace engine
