#pragma once

// LevelFinishedScreenTumble: the brand edition's result: a race result that also shows the experience the
// run earned (halved below first place) and the gems picked up, grants the experience once the count-up
// ends, doubles coins and experience for a rewarded ad, and steers the player towards weapon upgrades
// (an outline on the upgrade button, a try-upgrade popup after a lost level, one Next detour).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Assets/Code/Experience/ExperienceModule.hpp"
#include "Assets/Code/Models/ExtraLevelId.hpp"
#include "Assets/Code/Screens/Core/IScreenWithCoinsView.hpp"
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreenRC.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"

namespace Assets::Code::Screens::Forwarded {

// What the brand result needs of the brand level-up module and the weapon setup.
struct TumbleResultServices {
  const Experience::ExperienceModule* experience = nullptr;  // the experience tables
  std::function<void(std::uint32_t)> addExperience;
  // Closes the level-up module's weapon reward popup; true when it was open.
  std::function<bool()> weaponRewardTryClose;
  // The world's bonus levels, in order (their experience is looked up by position).
  std::vector<Models::ExtraLevelId> extraLevels;
};

class LevelFinishedScreenTumble : public LevelFinishedScreenRC {
 public:
  engine::Handle<engine::Text> experienceText, gemsText;
  engine::Handle<engine::SceneObject> gemsView, tryUpgradePopupContainer, weaponUpgradeOutlineOnWin,
      weaponUpgradeOutlineOnLost, tryUpgradePopupTint;
  engine::Handle<engine::Template>
      doubleCoinsAndXpPopupPrefab;  // a DoubleCoinsAndExperiencePopup at its root
  Button closeTryUpgradePopup, cancelTryUpgradePopup, acceptTryUpgradePopup, goToUpgradeScreenButtonOnWin,
      goToUpgradeScreenButtonOnLost;

  void fields(engine::FieldVisitor& v) override;
  // Needs `tumble` set: the generic arguments carry no brand level-up module.
  std::shared_ptr<LevelFinishedScreenNormal::Init> createScreen(const ResultScreenArgs& args) override;
  class Init;

  TumbleResultServices tumble;  // set by the screens part before `createScreen`
};

// What the screens part reads of a brand result: it is prepared with the run's place, gems and experience.
class ILevelFinishedScreenTumble : public virtual ILevelFinishedScreenRC {
 public:
  virtual void prepareForShowingTumble(const Models::WorldModel::Level& levelId,
                                       const Models::LevelCompletedTumbleData& data,
                                       const Models::GamePrefs& prefs,
                                       const Assets::Code::Init::RaceEventData& raceEventData) = 0;
};

class LevelFinishedScreenTumble::Init final : public LevelFinishedScreenRC::Init,
                                              public virtual ILevelFinishedScreenTumble,
                                              public IScreenWithCoinsView {
 public:
  // Throws std::invalid_argument without the experience tables or the premium currency.
  Init(LevelFinishedScreenTumble& backing, const ResultScreenArgs& args, TumbleResultServices services);

  // `upgradeAffordable`: whether a weapon upgrade costs at most the given gems (none without weapons).
  void prepareForShowingTumble(const Level& levelId, const Models::LevelCompletedTumbleData& data,
                               std::shared_ptr<const Assets::Code::Init::IGamePrefs> gamePrefs,
                               const Assets::Code::Init::RaceEventData& raceEventData,
                               std::function<bool(std::int32_t)> upgradeAffordable);
  // The screens part's: with the preferences given to `usePrefs` (else `prefs` for this call only) and the
  // rule given to `useUpgradeAffordable`.
  void prepareForShowingTumble(const Level& levelId, const Models::LevelCompletedTumbleData& data,
                               const Models::GamePrefs& prefs,
                               const Assets::Code::Init::RaceEventData& raceEventData) override;
  void useUpgradeAffordable(std::function<bool(std::int32_t)> rule) { upgradeAffordable_ = std::move(rule); }

  Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
    return Option<IScreenWithCoinsView*>(this);
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> coinsViewEnabled() const override {
    return showCurrencies;
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> expViewEnabled() const override {
    return showCurrencies;
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> premiumCurrencyViewEnabled()
      const override {
    return showCurrencies;
  }
  Option<ScreensEnum> goToOnNextPress() override;
  std::vector<Button> additionalWinButtons() const override;
  std::vector<Button> additionalLoseButtons() const override;
  FutureU onButtonsActivated(bool won) override;
  FutureU showAdToDoubleCoin(const CurrencyWinnings& coins) override;
  FutureU showFreeCoinsPopup(const CurrencyWinnings& coins) override;
  FutureU coinTimer(std::int32_t coins) override;
  bool handleBack() override;
  void onLeave() override;

  std::uint32_t expEarned() const { return expEarned_; }
  bool tryUpgradePopupOpen() const { return tryUpgradePopupEnabled->value(); }
  // The level's experience: from the tables, halved (to the even neighbour) from place 2; 0 for a failed run.
  std::uint32_t experienceFor(const Level& levelId, const Models::LevelCompletedRcData& data) const;

 private:
  FutureU countUp(
      std::vector<std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenTimelineElement>> parts,
      const char* name);
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenTimelineElement> counter(
      std::int32_t from, std::int32_t to, const engine::Handle<engine::Text>& text, float seconds);

  const engine::Handle<LevelFinishedScreenTumble> backingTumble_;
  const TumbleResultServices services_;
  Models::CurrencyModel* const gems_;
  engine::Handle<LevelFinish::DoubleCoinsAndExperiencePopup> doubleCoinsAndExperiencePopup;
  const std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<bool>> collectedFirstGem;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> tryUpgradePopupEnabled,
      showCurrencies;
  std::uint32_t gemsCollected = 0, expEarned_ = 0;
  std::int32_t startingCoins = 0;
  bool levelWasRunner = false;
  std::vector<std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager>> managers_;
  std::function<bool(std::int32_t)> upgradeAffordable_;
};

}  // namespace Assets::Code::Screens::Forwarded
