#pragma once
// The small value types the level run shares with the level scripts and the HUD: the run's state, the
// forced driving a script can ask for, the counters a script can add to, and the states of the HUD's control
// groups. Kept here, below the run and the HUD, so that a level script can name them without reaching up.

#include <cstdint>
#include <ostream>
#include <span>

#include "engine/core/FieldVisitor.hpp"

namespace Assets::Code::LevelRun {

enum class PlayState : std::uint8_t { PLAYING = 0, FINISHED = 1, LOST = 2, ENDED = 3, REVIVING = 4 };
// Forced driving of a run (signed 32-bit in the data).
enum class AutoMovement : std::int32_t { PartialSpeed = 0, FullSpeed = 1, Disabled = 2 };
enum class Collectible : std::uint8_t { HEALTH = 0, AMMO = 1, COINS = 2 };

// The state of one HUD control group (unsigned byte).
enum class ButtonState : std::uint8_t { Disabled = 0, DisabledWithVisuals = 1, Enabled = 2 };
inline bool isEnabled(ButtonState s) {
  return s == ButtonState::Enabled;
}
// The run's wish for the health display (unsigned byte).
enum class HealthBindingState : std::uint8_t { Disabled = 0, Enabled = 1, SameAsGoButton = 2 };

// Their names in the data and in texts.
std::span<const engine::EnumEntry> enumEntries(ButtonState);
std::span<const engine::EnumEntry> enumEntries(HealthBindingState);
const char* toString(ButtonState s);
const char* toString(HealthBindingState s);
inline std::ostream& operator<<(std::ostream& o, ButtonState s) {
  return o << toString(s);
}
inline std::ostream& operator<<(std::ostream& o, HealthBindingState s) {
  return o << toString(s);
}

}  // namespace Assets::Code::LevelRun
