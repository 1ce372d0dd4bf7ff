// The own parameters of the TD events that need more than one line.
#include <fmt/format.h>

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_HomeScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_RaceEnd.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_RaceStart.hpp"

namespace Assets::Code::Init {

namespace {
// The entries both race events start with (after the base parameters).
void addRaceHead(AE_KelmarEvent::ParamMap& params, const IGamePrefs& prefs, const RaceEventData& race,
                 std::int32_t currency) {
  // The count is read from the prefs when the parameters are built, not when the event was made.
  params.add("Race_Number", fmt::format("{}", prefs.normalModeRacesSinceInstallation()));
  params.add("Currency", fmt::format("{}", currency));
  params.add("Current_World", race.world);
  params.add("Current_Level", race.level);
  // World and level joined by an underscore: world "Desert" with level "3" gives "Desert_3". For a
  // normal level the number stays 0-based here too.
  params.add("Current_World_Level", race.world + "_" + race.level);
  params.add("Current_Vehicle", race.currentVehicle);
}
}  // namespace

std::string toString(AE_HomeScreen::Action a) {
  using A = AE_HomeScreen::Action;
  switch (a) {
    case A::Opened:
      return "Opened";
    case A::TapSettings:
      return "TapSettings";
    case A::TapPlayButton:
      return "TapPlayButton";
    case A::TapShowAchievements:
      return "TapShowAchievements";
    case A::TapLeaderboardMaxCoins:
      return "TapLeaderboardMaxCoins";
    case A::TapLeaderboardTotalCoinsOverLifetime:
      return "TapLeaderboardTotalCoinsOverLifetime";
  }
  // Reached only for a value that matches no enumerator, which is reported as its number instead
  // of failing the event.
  return std::to_string(static_cast<int>(a));
}

void AE_HomeScreen::addParams(ParamMap& params) const {
  params.add("User_Type", AE_KelmarEventExts::asUserType(network));
  // The enumerator's name is what gets reported, so renaming an enumerator together with its text
  // changes the analytics data.
  params.add("Action", toString(action));
}

std::string toString(AE_RaceStart::AttemptType t) {
  switch (t) {
    case AE_RaceStart::AttemptType::NEW:
      return "NEW";
    case AE_RaceStart::AttemptType::RETRY:
      return "RETRY";
  }
  // Same fallback as for the home screen actions: an unknown attempt type becomes its number.
  return std::to_string(static_cast<int>(t));
}

void AE_RaceStart::addParams(ParamMap& params) const {
  // Dereferences prefs, so the event must have been made with a non-null pointer. Calling this
  // first keeps the shared entries ahead of the event's own.
  addRaceHead(params, *prefs, raceEventData, currency);
  // The upgrades become one comma-separated text: 1, 0 and 2 give "1,0,2", and an empty list gives
  // an empty text.
  params.add("Car_Upgrade", fmt::format("{}", fmt::join(carUpgrades, ",")));
  params.add("Character_Selected", characterSelected);
  params.add("Attempt_Type", toString(type));
  params.add("Race_Start_Page", screenName);
  params.add("level_unlock", fmt::format("{}", totalLevels));
}

void AE_RaceEnd::addParams(ParamMap& params) const {
  addRaceHead(params, *prefs, raceEventData, currency);
  params.add("Currency_Earned", fmt::format("{}", currencyEarned));
  params.add("Total_Time_Taken", fmt::format("{}", timeTaken));
  params.add("Total_Distance_Covered", fmt::format("{}", totalDistance));
  params.add("Position", fmt::format("{}", position));
  // Uses the same key as the race start event, so both report totalLevels under one name.
  params.add("level_unlock", fmt::format("{}", totalLevels));
}

}  // namespace Assets::Code::Init
