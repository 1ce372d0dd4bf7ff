/*
 * Rotates a time-limited free world: once the stored date has come, the next index is worked out,
 * a new end date and index are stored, and that world is unlocked until then. needNotification
 * runs the same index calculation without changing anything, so it names the world the next unlock
 * would open.
 */
#include "Assets/Code/Worlds/WorldUnlocker.hpp"

#include <algorithm>
#include <cstdlib>

namespace Assets::Code {

namespace {
constexpr int kFriday = 5;
}

WorldUnlocker::WorldUnlocker(Models::ModelServices services) : services_(std::move(services)) {
  unlockedWorldIdx_ = services_.storage->integer("unlocked-world-idx", 0);
  // The default is today, which does not count as later than today, so a new player's first unlock
  // is due at once.
  worldUnlockedTill_ =
      services_.storage->dateTime("world-unlocked-till", Models::Clock::dayOf(services_.clock->localNow()));
}

WorldUnlocker& WorldUnlocker::instance() {
  static WorldUnlocker unlocker;
  return unlocker;
}

int WorldUnlocker::dayOfWeek(DateTime date) {
  // Day 0 of the tick count (1 January of year 1) was a Monday.
  const std::int64_t days = date.ticks() / DateTime::TicksPerDay;
  // The 1 added makes Monday 1 and Sunday 0: day 0 gives 1, day 5 gives 6, day 6 gives 0.
  return static_cast<int>((days + 1) % 7);
}

WorldUnlocker::DateTime WorldUnlocker::getNextDayOfTheWeek(int day) const {
  const DateTime today = Models::Clock::dayOf(services_.clock->localNow());
  // With both weekdays in 0 to 6 this is 1 to 7, so the result is later than today.
  const int add = 7 - std::abs(dayOfWeek(today) - day);
  return today.addTicks(add * DateTime::TicksPerDay);
}

WorldUnlocker::Option<std::int32_t> WorldUnlocker::nextWorldIdx(std::int32_t current, std::int32_t count) {
  if (count < 3) return {};
  // Stored indexes come from the player's file: a negative one counts as 0.
  const std::int64_t next = (static_cast<std::int64_t>(std::max(current, 0)) + 1) % count;
  // With 3 worlds, 0 gives 1, 1 gives 2, and 2 wraps to 0, which is raised to 1.
  return Option<std::int32_t>(std::max<std::int32_t>(1, static_cast<std::int32_t>(next)));
}

WorldUnlocker::Option<std::int32_t> WorldUnlocker::nextWorldIdx(const Worlds& worlds) const {
  return nextWorldIdx(unlockedWorldIdx_->value(), static_cast<std::int32_t>(worlds.size()));
}

void WorldUnlocker::unlockWorldIfNeeded(const Worlds& worlds) {
  const DateTime today = Models::Clock::dayOf(services_.clock->localNow());
  if (worldUnlockedTill_->value() > today) return;
  const auto next = nextWorldIdx(worlds);
  if (!next) return;
  // Stored before the unlock, because unlockTimed below is given the new date read back from here.
  worldUnlockedTill_->setValue(getNextDayOfTheWeek(kFriday));
  unlockedWorldIdx_->setValue(next.get());
  worlds[static_cast<std::size_t>(next.get())]->unlockTimed(worldUnlockedTill_->value());
}

WorldUnlocker::Option<std::pair<WorldUnlocker::DateTime, std::shared_ptr<Models::WorldModel>>>
WorldUnlocker::needNotification(const Worlds& worlds) const {
  const auto next = nextWorldIdx(worlds);
  if (!next || next.get() >= static_cast<std::int32_t>(worlds.size())) return {};
  const auto& world = worlds[static_cast<std::size_t>(next.get())];
  if (world->isUnlocked()->value()) return {};
  return Option<std::pair<DateTime, std::shared_ptr<Models::WorldModel>>>(
      std::make_pair(worldUnlockedTill_->value(), world));
}

}  // namespace Assets::Code
