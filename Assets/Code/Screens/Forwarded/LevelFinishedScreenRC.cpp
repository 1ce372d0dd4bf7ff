/*
 * Adds the finishing place and its trophy to the coin result and reports the end of the race.
 * Preparation stores the place, then lets the coins class prepare, so a draw through
 * getRandomWinnings can be scaled for that place. For a won race it then resets the box and wraps
 * `workflow`, which puts the trophy sequence in front of the earlier steps. The trophy image's
 * enabled state links the two halves: preparation sets it, and showTrophy reads it to choose the
 * order of trophy and text.
 */
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreenRC.hpp"

#include <cmath>
#include <string>

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_RaceEnd.hpp"
#include "Assets/Vendor/WrenLib/Extensions/NumberExts.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::Forwarded {

namespace W = com::quillbeam::WrenLib;
using Models::LevelCompleteStateExts::isWon;

namespace {
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<LevelFinishedScreenRC>("LevelFinishedScreenRC");
  engine::registerComponentType<LevelFinish::WinningBoxRc>("WinningBoxRc");
  return true;
}();

// Throws when the template has no box. The constructor calls this in its initialiser list, so a
// template without one fails when the screen is created, not at the first won race.
const LevelFinish::WinningBoxRc& boxOf(const LevelFinishedScreenRC& b) {
  if (const auto* box = b.winningBoxRc.get()) return *box;
  throw std::invalid_argument("LevelFinishedScreenRC template: no race result box");
}
}  // namespace

void LevelFinishedScreenRC::fields(engine::FieldVisitor& v) {
  LevelFinishedScreenWithCoins::fields(v);
  v.field("winningBoxRc", winningBoxRc);
}

std::shared_ptr<LevelFinishedScreenNormal::Init> LevelFinishedScreenRC::createScreen(
    const ResultScreenArgs& args) {
  return std::make_shared<Init>(*this, args);
}

// The sibling index and background alpha are taken once, at construction, as the resting values
// that each won race is reset to. Without a background the alpha is 1.
LevelFinishedScreenRC::Init::Init(LevelFinishedScreenRC& backing, const ResultScreenArgs& args)
    : LevelFinishedScreenWithCoins::Init(backing, args),
      backingRc(backing),
      siblingIndex(boxOf(backing).transform().siblingIndex()),
      backgroundAlpha(boxOf(backing).background.get() ? boxOf(backing).background->color().a : 1.0f) {}

// A Left draw, or one made before a place is stored, passes through unchanged. Otherwise the
// amount is rewrapped with the trophy's share: a draw of 200 for a place without a trophy becomes
// CurrencyWinnings{200, 0.25f}.
LevelFinishedScreenWithCoins::Winnings LevelFinishedScreenRC::Init::getRandomWinnings(
    std::uint32_t finishedTimes, const Configuration::LevelFinishRewards& rewards,
    const std::vector<std::shared_ptr<Models::CarsSkinModel>>& eligibleCars,
    const std::function<CurrencyWinnings()>& getCurrencyWinnings) {
  Winnings drawn = LevelFinishedScreenWithCoins::Init::getRandomWinnings(finishedTimes, rewards, eligibleCars,
                                                                         getCurrencyWinnings);
  if (drawn.isLeft() || _placeFinishedOpt.isNone()) return drawn;
  float share = noTrophyShare;
  if (const auto* b = backingRc.get())
    if (auto trophy = boxOf(*b).trophies().trophyByPlace(_placeFinishedOpt.get()); trophy.isSome())
      share = trophy.get().percentFromCoinsReward();
  return Winnings::Right(CurrencyWinnings{drawn.unsafeGetRight().fullAmount(), share});
}

// The fallback uses shared_ptr's aliasing constructor with an empty owner: the pointer is not null
// but owns nothing, so copying it does not keep `prefs` alive.
std::shared_ptr<const Assets::Code::Init::IGamePrefs> LevelFinishedScreenRC::Init::prefsOr(
    const Models::GamePrefs& prefs) const {
  // The game's own preferences object outlives every screen; a borrowed one is only used for this call.
  return prefs_ ? prefs_
                : std::shared_ptr<const Assets::Code::Init::IGamePrefs>(std::shared_ptr<void>(), &prefs);
}

void LevelFinishedScreenRC::Init::prepareForShowingRace(
    const Level& levelId, const Models::LevelCompletedRcData& data, const Models::GamePrefs& prefs,
    const Assets::Code::Init::RaceEventData& raceEventData) {
  prepareForShowingRace(levelId, data, prefsOr(prefs), raceEventData, false);
  if (levelShown_) levelShown_(levelId, data.voxData);
}

void LevelFinishedScreenRC::Init::prepareForShowingRace(
    const Level& levelId, const Models::LevelCompletedRcData& data,
    std::shared_ptr<const Assets::Code::Init::IGamePrefs> gamePrefs,
    const Assets::Code::Init::RaceEventData& raceEventData, bool skipTimeAndStarsAnimation) {
  // Must come before prepareForShowingCoins: getRandomWinnings reads this field, and a draw made
  // during that call would otherwise use the previous race's place.
  _placeFinishedOpt = W::Functional::Option<Models::FinishData>(data.finishPlace);
  hideAll();
  prepareForShowingCoins(levelId, data.voxData, skipTimeAndStarsAnimation);
  const auto& common = *data.voxData.levelCompleteData.commonData;
  if (isWon(common.state)) {
    auto* b = backingRc.get();
    auto& box = const_cast<LevelFinish::WinningBoxRc&>(boxOf(*b));
    // The box is reused between races, so its order, alpha, trophy image, scale and text object
    // are put back before the new place is filled in.
    box.transform().setSiblingIndex(siblingIndex);
    if (auto* bg = box.background.get()) {
      auto c = bg->color();
      c.a = backgroundAlpha;
      bg->setColor(c);
    }
    // Turned off first and on again below if this place has a trophy. Otherwise a fourth place
    // shown after a first would keep the old trophy, and showTrophy would take the wrong path.
    if (auto* trophy = box.placeTrophy.get()) trophy->setEnabled(false);
    box.transform().setLocalScale({1, 1, 1});
    if (auto* a = box.placeTextAnimation.get()) a->sceneObject().setActive(true);
    if (auto* t = box.placeText.get()) t->setText(std::to_string(data.finishPlace.place));
    if (auto trophy = box.trophies().trophyByPlace(data.finishPlace); trophy.isSome())
      if (auto* image = box.placeTrophy.get()) {
        if (auto sprite = spriteOf(trophy.get()._trophySprite)) image->setSprite(std::move(sprite));
        image->setEnabled(true);
      }
    // The current workflow is copied because the lambda replaces it; calling the member from
    // inside the lambda would make it call itself. `alive` is copied too, so it can still be read
    // once the screen is gone, and a dead screen stops the chain with an unfulfilled future.
    auto previous = workflow;
    auto alive_ = alive;
    workflow = [this, previous, alive_] {
      return showTrophy(0.6f)
          .flatMap([this, alive_](const Unit&) -> FutureU {
            if (!*alive_) return FutureU::unfulfilled();
            return hideTrophy();
          })
          .flatMap([previous, alive_](const Unit&) -> FutureU {
            if (!*alive_) return FutureU::unfulfilled();
            return previous();
          });
    };
  }
  // Outside the win branch, so lost races are reported as well. Winnings that are not currency
  // count as 0 coins, and time and distance are rounded down: 12.9 is reported as 12.
  if (analytics) {
    const std::int32_t earned = _winnings.isLeft() ? 0 : _winnings.unsafeGetRight().fullAmount();
    analytics->report(Assets::Code::Init::AE_RaceEnd(
        std::move(gamePrefs), raceEventData, coinsModule.model->savedValue(), earned,
        static_cast<std::int32_t>(std::floor(common.time)),
        static_cast<std::int32_t>(std::floor(common.distance)), world ? world->levelsCompleted()->value() : 0,
        data.finishPlace.place));
  }
}

void LevelFinishedScreenRC::Init::textAnimation() {
  const auto* b = backingRc.get();
  if (b == nullptr) return;
  const auto& box = boxOf(*b);
  // showTrophy may have switched this object off, so it is activated before its animation
  // restarts.
  if (auto* a = box.placeTextAnimation.get()) a->sceneObject().setActive(true);
  AnimOps::restart(box.placeTextAnimation);
}

FutureU LevelFinishedScreenRC::Init::showTrophy(float showTrophyTime) {
  const auto* b = backingRc.get();
  if (b == nullptr) return FutureU::successful(Unit{});
  const auto& box = boxOf(*b);
  const bool hasTrophy = box.placeTrophy.get() && box.placeTrophy->enabled();
  box.sceneObject().setActive(true);
  AnimOps::restart(box.trophyAnimation);
  // Must precede textAnimation, which switches the same object on again. With a trophy the text
  // stays hidden until the trophy animation has ended; without one it starts together with the
  // box.
  if (auto* a = box.placeTextAnimation.get()) a->sceneObject().setActive(false);
  if (!hasTrophy) textAnimation();
  return showTrophyAnimations(showTrophyTime, !hasTrophy);
}

// Expects a live backing, which showTrophy has checked. With a trophy animation of 0.5 s, a text
// of 0.3 s and a show time of 0.6 s, it waits 0.5, then 0.9, then 0.5 for the reverse: 1.9 s in
// all.
FutureU LevelFinishedScreenRC::Init::showTrophyAnimations(float showTrophyTime,
                                                          bool showTextAtWithMainAnimation) {
  const auto* b = backingRc.get();
  const float trophy = AnimOps::duration(boxOf(*b).trophyAnimation);
  const float text = AnimOps::duration(boxOf(*b).placeTextAnimation);
  auto alive_ = alive;
  return after(trophy)
      .flatMap([this, alive_, showTextAtWithMainAnimation, text, showTrophyTime](const Unit&) -> FutureU {
        if (!*alive_) return FutureU::unfulfilled();
        if (!showTextAtWithMainAnimation) textAnimation();
        return after(text + showTrophyTime);
      })
      .flatMap([this, alive_, trophy](const Unit&) -> FutureU {
        if (!*alive_) return FutureU::unfulfilled();
        if (const auto* bb = backingRc.get()) AnimOps::playBackwards(boxOf(*bb).trophyAnimation);
        return after(trophy);
      })
      .map([this, alive_](const Unit&) {
        if (*alive_)
          if (const auto* bb = backingRc.get()) boxOf(*bb).sceneObject().setActive(false);
        return Unit{};
      });
}

FutureU LevelFinishedScreenRC::Init::hideTrophy() {
  const auto* b = backingRc.get();
  if (b == nullptr) return FutureU::successful(Unit{});
  AnimOps::playBackwards(boxOf(*b).trophyAnimation);
  return after(AnimOps::duration(boxOf(*b).trophyAnimation));
}

}  // namespace Assets::Code::Screens::Forwarded
