// The result screen's builder: world-bound, the world's own result template when this edition can show
// its kind, else the edition's own (a world whose HUD counts the race place shows that place; editions
// with coins pay coins). The winnings are drawn from the seed set for replayed runs.
#include <stdexcept>
#include <string>

#include "Assets/Code/Init/GameScreensPart.hpp"
#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Code/LevelEffects/TestingShortcuts.hpp"
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreen.hpp"
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreenRC.hpp"
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreenTumble.hpp"
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreenWithCoins.hpp"
#include "Assets/Code/Screens/Forwarded/ResultScreenChoice.hpp"
#include "Assets/Code/Screens/Forwarded/ResultScreenSupport.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "engine/log/Log.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;
namespace FW = Assets::Code::Screens::Forwarded;
using ScreensPart::Option;
using ScreensPart::WorldPtr;

namespace {

// The player's experience follows the results, where the edition has a level-up module.
void tellExperience(FW::LevelFinishedScreenWithCoins::Init& screen,
                    const std::shared_ptr<ExperiencePart>& experience) {
  if (!experience) return;
  screen.onLevelShown(
      [experience](const ScreensPart::LevelChoice& level, const Models::LevelCompletedVoxData& data) {
        experience->levelFinished(level, data);
      });
}

ResultScreenEdition resultEditionOf(const ScreenBuildContext& st) {
  ResultScreenEdition e;
  e.coins = st.coins != nullptr;
  e.gemsAndRewardingLevelUp =
      e.coins && st.coins->premiumModule() && st.experience && st.experience->rewardingModule() != nullptr;
  return e;
}

// The brand result learns the rewarding level-up module and whether a weapon upgrade is within the gems.
FW::TumbleResultServices brandServices(const ScreenBuildContext& st, const WorldPtr& world) {
  FW::TumbleResultServices s;
  auto experience = st.experience;
  auto* module = experience->rewardingModule();
  s.experience = &module->expModule();
  s.addExperience = [experience](std::uint32_t exp) {
    if (auto* m = experience->rewardingModule()) m->addExperience(exp);
  };
  s.weaponRewardTryClose = [experience] {
    auto* m = experience->rewardingModule();
    return m && m->weaponRewardBindingInit().tryClose();
  };
  s.extraLevels = world->binding->extraLevels();
  return s;
}

std::function<bool(std::int32_t)> upgradeAffordable(const ScreenBuildContext& st) {
  const auto weapons = editionWeapons(st.edition());
  if (weapons.isNone()) return {};
  auto* w = dynamic_cast<const EditionWeapons*>(weapons.get().get());
  if (!w) return {};
  auto data = w->data;
  return [data](std::int32_t gems) {
    for (const auto& m : data->weaponModels)
      if (!m->isLocked() && static_cast<std::int64_t>(m->getCurrentGemPrice()) <= gems) return true;
    return false;
  };
}

// The screen over a clone of a result template, by the kind the template holds; none when this edition
// cannot show that kind (one that pays coins without coins, the brand result without gems and rewards).
std::shared_ptr<ScreensPart::ILevelFinishedScreen> resultOver(const ScreenBuildContext& st,
                                                              engine::SceneObject& o,
                                                              const FW::ResultScreenArgs& a,
                                                              const WorldPtr& world) {
  const ResultScreenKind kind = resultScreenKindOf(o);
  if (!editionShows(kind, resultEditionOf(st))) return nullptr;
  std::shared_ptr<ScreensPart::ILevelFinishedScreen> result;
  if (kind == ResultScreenKind::Brand) {
    auto* backing = o.getComponent<FW::LevelFinishedScreenTumble>();
    backing->tumble = brandServices(st, world);
    auto screen = std::dynamic_pointer_cast<FW::LevelFinishedScreenTumble::Init>(backing->createScreen(a));
    if (!screen) throw std::runtime_error("GameScreensPart: the brand result screen did not build");
    screen->usePrefs(st.args.commonArgs.modelsInitPart->gamePrefs);
    screen->useUpgradeAffordable(upgradeAffordable(st));
    result = screen;
  } else if (kind == ResultScreenKind::Race) {
    auto screen = std::dynamic_pointer_cast<FW::LevelFinishedScreenRC::Init>(
        o.getComponent<FW::LevelFinishedScreenRC>()->createScreen(a));
    if (!screen) throw std::runtime_error("GameScreensPart: the race result screen did not build");
    screen->usePrefs(st.args.commonArgs.modelsInitPart->gamePrefs);
    tellExperience(*screen, st.experience);
    result = screen;
  } else if (kind == ResultScreenKind::WithCoins) {
    auto screen = std::dynamic_pointer_cast<FW::LevelFinishedScreenWithCoins::Init>(
        o.getComponent<FW::LevelFinishedScreenWithCoins>()->createScreen(a));
    if (!screen) throw std::runtime_error("GameScreensPart: the result screen with coins did not build");
    tellExperience(*screen, st.experience);
    result = screen;
  } else {
    result = o.getComponent<FW::LevelFinishedScreenNormal>()->createScreen(a);
  }
  ScreenBuildContext::initWorldBound(o, world);
  o.setActive(false);
  return result;
}

}  // namespace

void Builders::levelFinishedScreen(const std::shared_ptr<ScreenBuildContext>& st, ScreenBuilderSlots& slots) {
  slots.args.screens.levelFinished =
      [st](const WorldPtr& world) -> std::shared_ptr<ScreensPart::ILevelFinishedScreen> {
    FW::ResultScreenArgs a;
    a.eventStream = st->args.eventStream;
    a.world = world;
    a.analytics = st->args.analytics;
    a.ads = st->ads ? st->ads->rewardedAds : nullptr;
    // A developer run restarts from the result screen with the R key.
    a.developerShortcuts = LevelEffects::TestingShortcuts::enabled();
    if (st->coins) {
      a.coinsModuleOpt = Option<FW::CurrencyView>(st->coins->resultView());
      if (auto* gems = st->coins->premiumModule())
        a.premiumCurrencyModuleOpt =
            Option<FW::CurrencyView>(FW::CurrencyView{&gems->model, gems->currencySprite});
      if (const auto seed = GameScreensPart::winningsSeed())
        a.rng = Option<W::Data::Rng>(W::Data::Rng(W::Data::Rng::Seed(*seed)));
    }
    if (auto* own = world->binding->finishScreenPrefab()) {
      auto& o = st->clone(own, "the result screen of " + world->name());
      if (auto screen = resultOver(*st, o, a, world)) return screen;
      o.destroyImmediate();
      engine::Log::error("GameScreensPart: the result screen of " + world->name() +
                         " is not one this edition shows; the edition's own is used");
    }
    // Without its own: a world whose HUD counts the race place shows that place; coins editions pay coins.
    const char* path =
        defaultResultScreenPath(st->coins != nullptr, world->binding->maybeFinishPlace().isSome());
    auto screen = resultOver(*st, st->clone(path), a, world);
    if (!screen)
      throw std::runtime_error(std::string("GameScreensPart: the result template has no result screen: ") +
                               path);
    return screen;
  };
}

}  // namespace Assets::Code::Init
