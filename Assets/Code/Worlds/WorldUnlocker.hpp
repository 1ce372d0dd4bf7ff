#pragma once
// WorldUnlocker: the weekly world unlock. One locked world at a time is opened for free until a set day;
// when that day has come the next world in turn (never the first) follows. Two stored values:
// "unlocked-world-idx" and "world-unlocked-till".

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Assets/Code/Models/ModelServices.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace Assets::Code {

class WorldUnlocker {
 public:
  using DateTime = Models::Clock::DateTime;
  using Worlds = std::vector<std::shared_ptr<Models::WorldModel>>;
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;

  explicit WorldUnlocker(Models::ModelServices services = {});
  // The game's one, over the player's store and the system clock.
  static WorldUnlocker& instance();

  void unlockWorldIfNeeded(const Worlds& worlds);
  // The world the next unlock will open, with the date from which it is due; only when it is locked now.
  Option<std::pair<DateTime, std::shared_ptr<Models::WorldModel>>> needNotification(
      const Worlds& worlds) const;
  Option<std::int32_t> nextWorldIdx(const Worlds& worlds) const;
  static Option<std::int32_t> nextWorldIdx(std::int32_t currentUnlockedWorldIdx, std::int32_t worldCount);
  // Today's local midnight plus (7 - |weekday of today - day|) days, weekdays Sunday 0 to Saturday 6.
  DateTime getNextDayOfTheWeek(int dayOfWeek) const;
  static int dayOfWeek(DateTime date);

  const Models::PrefValPtr<std::int32_t>& unlockedWorldIdx() const { return unlockedWorldIdx_; }
  const Models::PrefValPtr<DateTime>& worldUnlockedTill() const { return worldUnlockedTill_; }

 private:
  Models::ModelServices services_;
  Models::PrefValPtr<std::int32_t> unlockedWorldIdx_;
  Models::PrefValPtr<DateTime> worldUnlockedTill_;
};

}  // namespace Assets::Code
