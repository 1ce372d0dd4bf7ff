/*
 * Gives the HUD states and kinds their text names and keeps one builder slot per HUD kind, filled
 * by registration and read back through the same accessor.
 */
#include "Assets/Code/Screens/PlayScreen/PlayUISeam.hpp"

#include <array>

#include "engine/core/ResetRegistry.hpp"

namespace Assets::Code::Screens::PlayUISeam {

namespace {
constexpr std::array<engine::EnumEntry, 2> kPauseStates{{{"PLAYING", 0}, {"PAUSED", 1}}};

template <std::size_t N>
const char* nameIn(const std::array<engine::EnumEntry, N>& entries, std::uint8_t v) {
  // The value doubles as the index, so a table must list its states from 0 without gaps: 1 gives
  // "PAUSED", 2 gives "?".
  return v < N ? entries[v].name : "?";
}
}  // namespace

std::span<const engine::EnumEntry> enumEntries(PauseState) {
  return kPauseStates;
}
const char* toString(PauseState s) {
  return nameIn(kPauseStates, static_cast<std::uint8_t>(s));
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
  // Being static, this joins the reset registry only once, on first use.
  static const bool joined = engine::ResetRegistry::join([] { builders() = {}; });
  (void)joined;
  return b;
}
}  // namespace

// Returns the slot itself, so registering is an assignment; an unregistered kind yields an empty
// function.
PlayUIBuilder& PlayUIBuilders::of(PlayUIKind kind) {
  return builders().at(static_cast<std::size_t>(kind));
}
void PlayUIBuilders::resetForTests() {
  builders() = {};
}

}  // namespace Assets::Code::Screens::PlayUISeam
