// AE_RaceStart (TD "Race_Start"): a normal level is started from the menu or restarted, before the race
// is counted (so "Race_Number" counts the earlier races).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_KelmarEvent.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/RaceEventData.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Init {

class AE_RaceStart final : public AE_KelmarEvent {
 public:
  enum class AttemptType : std::uint8_t { NEW = 0, RETRY = 1 };
  static constexpr const char* kNoCharacterSelected = "No character selected";

  // currency: the coin balance; totalLevels: the world's completed levels; screenName: the analytics name
  // of the screen the race starts from; characterSelected: the guid of the car's character part (or
  // kNoCharacterSelected); carUpgrades: the guids of the car's current parts.
  AE_RaceStart(std::shared_ptr<const IGamePrefs> prefs, RaceEventData raceEventData, AttemptType type,
               std::int32_t currency, std::int32_t totalLevels, std::string screenName,
               std::string characterSelected, std::vector<std::string> carUpgrades)
      : AE_KelmarEvent(std::move(prefs)),
        raceEventData(std::move(raceEventData)),
        type(type),
        currency(currency),
        totalLevels(totalLevels),
        screenName(std::move(screenName)),
        characterSelected(std::move(characterSelected)),
        carUpgrades(std::move(carUpgrades)) {}

  RaceEventData raceEventData;
  AttemptType type;
  std::int32_t currency;
  std::int32_t totalLevels;
  std::string screenName;
  std::string characterSelected;
  std::vector<std::string> carUpgrades;

  std::string tdEventName() const override { return "Race_Start"; }
  WREN_RECORD(AE_RaceStart, prefs, raceEventData, type, currency, totalLevels, screenName, characterSelected,
              carUpgrades)

 protected:
  void addParams(ParamMap& params) const override;
};

std::string toString(AE_RaceStart::AttemptType t);

}  // namespace Assets::Code::Init
