/*
 * Turns the two HUD state enums into names: enumEntries hands out a whole table, toString looks up
 * one value in it. Both read the same tables, so the two can't disagree.
 */
#include "Assets/Code/LevelRun/RunStates.hpp"

#include <array>

namespace Assets::Code::LevelRun {

namespace {
constexpr std::array<engine::EnumEntry, 3> kButtonStates{
    {{"Disabled", 0}, {"DisabledWithVisuals", 1}, {"Enabled", 2}}};
constexpr std::array<engine::EnumEntry, 3> kHealthStates{
    {{"Disabled", 0}, {"Enabled", 1}, {"SameAsGoButton", 2}}};

// The value itself is the index, so each table must list its entries in value order without gaps.
// For ButtonState, 2 gives "Enabled" and 3 gives "?".
template <std::size_t N>
const char* nameIn(const std::array<engine::EnumEntry, N>& entries, std::uint8_t v) {
  return v < N ? entries[v].name : "?";
}
}  // namespace

std::span<const engine::EnumEntry> enumEntries(ButtonState) {
  return kButtonStates;
}
std::span<const engine::EnumEntry> enumEntries(HealthBindingState) {
  return kHealthStates;
}
const char* toString(ButtonState s) {
  return nameIn(kButtonStates, static_cast<std::uint8_t>(s));
}
const char* toString(HealthBindingState s) {
  return nameIn(kHealthStates, static_cast<std::uint8_t>(s));
}

}  // namespace Assets::Code::LevelRun
