#include "Assets/Code/Screens/PlayScreen/PlayUISeam.hpp"

#include <array>

#include "engine/core/ResetRegistry.hpp"

namespace Assets::Code::Screens::PlayUISeam {

const char* toString(ButtonState s) {
  switch (s) {
    case ButtonState::Disabled:
      return "Disabled";
    case ButtonState::DisabledWithVisuals:
      return "DisabledWithVisuals";
    case ButtonState::Enabled:
      return "Enabled";
  }
  return "?";
}

const char* toString(PlayUIKind k) {
  switch (k) {
    case PlayUIKind::Standard:
      return "Standard";
    case PlayUIKind::ORB:
      return "ORB";
    case PlayUIKind::Jump:
      return "Jump";
    case PlayUIKind::SeekingProjectile:
      return "SeekingProjectile";
    case PlayUIKind::Tumble:
      return "Tumble";
  }
  return "?";
}

namespace {
std::array<PlayUIBuilder, 5>& builders() {
  static std::array<PlayUIBuilder, 5> b;
  static const bool joined = engine::ResetRegistry::join([] { builders() = {}; });
  (void)joined;
  return b;
}
}  // namespace

PlayUIBuilder& PlayUIBuilders::of(PlayUIKind kind) {
  return builders().at(static_cast<std::size_t>(kind));
}
void PlayUIBuilders::resetForTests() {
  builders() = {};
}

}  // namespace Assets::Code::Screens::PlayUISeam
