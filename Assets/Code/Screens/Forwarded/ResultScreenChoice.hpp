#pragma once
// Which result screen a world gets: the kind a result template holds, whether the edition can show that
// kind, and the edition's own template where the world names none (or one the edition cannot show).

#include <cstdint>

namespace engine {
class SceneObject;
}

namespace Assets::Code::Init {

enum class ResultScreenKind : std::uint8_t {
  None = 0,       // no result screen component
  Normal = 1,     // time, stars and the buttons
  WithCoins = 2,  // also the winnings
  Race = 3,       // also the place the player finished in
  Brand = 4,      // also the experience and gems of the run
};

// What of the edition the result screens need.
struct ResultScreenEdition {
  bool coins = false;
  // Gems and a level-up module that rewards with gems and weapons: the brand result counts both.
  bool gemsAndRewardingLevelUp = false;
};

// By the most derived result screen component on the object itself.
ResultScreenKind resultScreenKindOf(const engine::SceneObject& o);
// Screens that pay coins need the edition's coins; the brand result also its gems and rewarding level-up.
bool editionShows(ResultScreenKind kind, const ResultScreenEdition& edition);
// The edition's own: without coins the plain one; a world whose HUD counts the race place shows the place.
const char* defaultResultScreenPath(bool editionHasCoins, bool worldCountsPlace);

}  // namespace Assets::Code::Init
