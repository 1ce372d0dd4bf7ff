// AE_RaceEnd (TD "Race_End"): the result screen of a race prepares its display; the race is already
// counted, so "Race_Number" includes it.
#pragma once

#include <cstdint>
#include <string>

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_KelmarEvent.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/RaceEventData.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Init {

class AE_RaceEnd final : public AE_KelmarEvent {
 public:
  // currency: the coin balance; currencyEarned: the coins won; timeTaken and totalDistance: the run's,
  // in whole units; totalLevels: the world's completed levels; position: the finish place.
  AE_RaceEnd(std::shared_ptr<const IGamePrefs> prefs, RaceEventData raceEventData, std::int32_t currency,
             std::int32_t currencyEarned, std::int32_t timeTaken, std::int32_t totalDistance,
             std::int32_t totalLevels, std::uint32_t position)
      : AE_KelmarEvent(std::move(prefs)),
        raceEventData(std::move(raceEventData)),
        currency(currency),
        currencyEarned(currencyEarned),
        timeTaken(timeTaken),
        totalDistance(totalDistance),
        totalLevels(totalLevels),
        position(position) {}

  RaceEventData raceEventData;
  std::int32_t currency;
  std::int32_t currencyEarned;
  std::int32_t timeTaken;
  std::int32_t totalDistance;
  std::int32_t totalLevels;
  std::uint32_t position;

  std::string tdEventName() const override { return "Race_End"; }
  WREN_RECORD(AE_RaceEnd, prefs, raceEventData, currency, currencyEarned, timeTaken, totalDistance,
              totalLevels, position)

 protected:
  void addParams(ParamMap& params) const override;
};

}  // namespace Assets::Code::Init
