/*
 * Sorts a result template by the screen component it holds, tells whether an edition can show that
 * kind, and names a fallback template path. The three functions hold no state and don't call each
 * other, so the caller combines their answers.
 */
#include "Assets/Code/Screens/Forwarded/ResultScreenChoice.hpp"

#include "Assets/Code/Screens/Forwarded/LevelFinishedScreen.hpp"
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreenRC.hpp"
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreenTumble.hpp"
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreenWithCoins.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Init {

namespace FW = Screens::Forwarded;

ResultScreenKind resultScreenKindOf(const engine::SceneObject& o) {
  // Most derived first: each kind is a kind of the ones after it.
  if (o.getComponent<FW::LevelFinishedScreenTumble>()) return ResultScreenKind::Brand;
  if (o.getComponent<FW::LevelFinishedScreenRC>()) return ResultScreenKind::Race;
  if (o.getComponent<FW::LevelFinishedScreenWithCoins>()) return ResultScreenKind::WithCoins;
  if (o.getComponent<FW::LevelFinishedScreenNormal>()) return ResultScreenKind::Normal;
  return ResultScreenKind::None;
}

bool editionShows(ResultScreenKind kind, const ResultScreenEdition& edition) {
  switch (kind) {
    case ResultScreenKind::Normal:
      return true;
    case ResultScreenKind::WithCoins:
    case ResultScreenKind::Race:
      return edition.coins;
    case ResultScreenKind::Brand:
      // Both flags are needed: with coins set but the other unset, Brand is refused while Race and
      // WithCoins still pass.
      return edition.coins && edition.gemsAndRewardingLevelUp;
    case ResultScreenKind::None:
      return false;
  }
  return false;
}

const char* defaultResultScreenPath(bool editionHasCoins, bool worldCountsPlace) {
  // Without coins the place flag has no effect, so false with true still gives the plain screen.
  if (!editionHasCoins) return "Screens/LevelFinishedScreenNoCoins";
  return worldCountsPlace ? "Screens/LevelFinishedScreenRC" : "Screens/LevelFinishedScreenWithCoins";
}

}  // namespace Assets::Code::Init
