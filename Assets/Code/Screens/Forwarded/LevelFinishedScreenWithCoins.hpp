#pragma once

// LevelFinishedScreenWithCoins: the result screen of editions with coins. After a won run a winnings box
// pops up and opens on a car (a locked car of the world, by a guaranteed finish count or by chance) or on
// coins; coins can be doubled by a rewarded ad (a popup and a button with a cooldown). After a lost run
// the coins earned anyway show when the template asks for it.
//
// The coins are credited when the result is prepared, before it shows: once per run, so leaving the
// screen or restarting after it never credits them again.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Assets/Code/Configuration/VOXsGameConfig.hpp"
#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreen.hpp"
#include "Assets/Code/Screens/LevelFinish/RewardWidgets.hpp"
#include "Assets/Code/Screens/LevelFinish/WatchIncentivizedAdButton.hpp"
#include "Assets/Vendor/WrenLib/Data/Rng.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"

namespace Assets::Code::Screens::Forwarded {

class LevelFinishedScreenWithCoins : public LevelFinishedScreen {
 public:
  Button box;
  engine::Handle<LevelFinish::WinningsBox> winningsBox;
  engine::Handle<engine::SceneObject> buttonDisable;
  engine::Handle<LevelFinish::WatchIncentivizedAdButton> watchIncentivizedAdButton;
  engine::Handle<engine::SceneObject> coinPile;
  engine::Handle<engine::Text> coinAmount;
  bool showCurrencyWhenLost = false;

  void fields(engine::FieldVisitor& v) override;
  std::shared_ptr<LevelFinishedScreenNormal::Init> createScreen(const ResultScreenArgs& args) override;

  struct CarWinnings {
    std::shared_ptr<Models::CarsSkinModel> car;
  };
  struct CurrencyWinnings {
    std::int32_t amount = 0;
    float placeCoinMultiplier = 1.0f;
    // amount x multiplier, to the nearest whole number (a half to the even neighbour).
    std::int32_t fullAmount() const;
  };
  using Winnings = com::quillbeam::WrenLib::Functional::Either<CarWinnings, CurrencyWinnings>;
  class Init;
};

// What the screens part reads of a result screen with coins: it is prepared with the run's coins.
class ILevelFinishedScreenWithCoins : public virtual ILevelFinishedScreen {
 public:
  virtual void prepareForShowing(const Models::WorldModel::Level& levelId,
                                 const Models::LevelCompletedVoxData& data,
                                 bool skipTimeAndStarsAnimation) = 0;
};

class LevelFinishedScreenWithCoins::Init : public LevelFinishedScreen::Init,
                                           public virtual ILevelFinishedScreenWithCoins {
 public:
  enum class CarPrize : std::uint8_t { Taken = 0, NotTaken = 1 };

  // Throws std::invalid_argument without a coins module.
  Init(LevelFinishedScreenWithCoins& backing, const ResultScreenArgs& args);
  ~Init() override;

  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Unit>> onBoxShown() const {
    return _onBoxShown;
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Winnings>> onBoxOpened() const {
    return _onBoxOpened;
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<std::shared_ptr<Models::CarsSkinModel>>>
  selectNewCar() const {
    return _selectNewCar;
  }
  const Winnings& winnings() const { return _winnings; }
  bool levelWon() const { return _levelWon; }
  LevelFinish::FreeCoinsPopup* freeCoinsPopup() const { return _freeCoinsPopup.get(); }
  LevelFinish::WinningsBox* winningsBox() const {
    const auto* b = backingCoins.get();
    return b ? b->winningsBox.get() : nullptr;
  }
  LevelFinish::WatchIncentivizedAdButton::Init& watchIncentivizedInit() { return *watchIncentivizedInit_; }
  // None without a watch-ad button in the template.
  LevelFinish::WatchIncentivizedAdButton::Init* watchIncentivizedInitOpt() const {
    return watchIncentivizedInit_.get();
  }

  Events::ScreenEventPtr onHomeClicked() override;
  bool handleBack() override;
  void prepareForShowing(const Level& levelId, const Models::LevelCompletedNormalData& data) override {
    LevelFinishedScreen::Init::prepareForShowing(levelId, data);
  }
  // prepareForShowingCoins, then the level is told to `onLevelShown`'s listener.
  void prepareForShowing(const Level& levelId, const Models::LevelCompletedVoxData& data,
                         bool skipTimeAndStarsAnimation) override;
  // Told of each level the screen is prepared for (the player's experience follows the results).
  using LevelShown = std::function<void(const Level&, const Models::LevelCompletedVoxData&)>;
  void onLevelShown(LevelShown told) { levelShown_ = std::move(told); }
  // Draws and credits the winnings, and sets the show sequence.
  void prepareForShowingCoins(const Level& levelId, const Models::LevelCompletedVoxData& data,
                              bool skipTimeAndStarsAnimation);

  virtual FutureU showAdToDoubleCoin(const CurrencyWinnings& coins);
  virtual FutureU showFreeCoinsPopup(const CurrencyWinnings& coins);
  virtual FutureU coinTimer(std::int32_t coins);
  virtual FutureU currencyBoxOpened(const CurrencyWinnings& coins);
  virtual FutureU outro();
  virtual Winnings getRandomWinnings(std::uint32_t finishedTimes,
                                     const Configuration::LevelFinishRewards& rewards,
                                     const std::vector<std::shared_ptr<Models::CarsSkinModel>>& eligibleCars,
                                     const std::function<CurrencyWinnings()>& getCurrencyWinnings);

  // floor(coinsPerUnit x distance x (r + 1) x 30 / maxSpeed), r drawn from the random bar; 0 for a run
  // without a positive top speed.
  static std::int32_t generateCurrencyWinnings(float distance, float maxSpeed,
                                               const Configuration::LevelFinishRewards& rewards,
                                               com::quillbeam::WrenLib::Data::Rng& rng);

 protected:
  void hideAll();
  FutureU showWinningBox();
  FutureU openWinningBox(bool closedBoxActive, bool glitterActive, float prizePopDelay);
  void setParticleSystemsActive(bool active);
  FutureU showCoinsWin();
  com::quillbeam::WrenLib::Concurrent::Future<CarPrize> showCarWin(const CarWinnings& car);
  FutureU showCompleteScreenWithCoins();
  FutureU introGuarded(FutureU intro);
  FutureU wonSequence(bool skipTimeAndStarsAnimation, Models::LevelCompletedNormalData data);
  FutureU lostSequence(Models::LevelCompletedNormalData data);

  const engine::Handle<LevelFinishedScreenWithCoins> backingCoins;
  const std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics;
  const std::shared_ptr<Models::WorldModel> world;
  const CurrencyView coinsModule;
  const bool rewardedAdRequiredToWinCar;
  const std::function<FutureU()> permissionAsker;
  com::quillbeam::WrenLib::Data::Rng rng;
  Winnings _winnings = Winnings::Right(CurrencyWinnings{});
  bool _levelWon = false;
  bool particlesAnimating = false;
  // False once the screen is gone: what a pending step would still run stops there.
  const std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  // Set while the won car's card is shown: ends it as its close button does.
  std::function<void()> closeCarCard;
  LevelShown levelShown_;

 private:
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Unit>> _onBoxShown;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Winnings>> _onBoxOpened;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<std::shared_ptr<Models::CarsSkinModel>>>
      _selectNewCar;
  engine::Handle<LevelFinish::FreeCoinsPopup> _freeCoinsPopup;
  std::shared_ptr<LevelFinish::WatchIncentivizedAdButton::Init> watchIncentivizedInit_;
};

}  // namespace Assets::Code::Screens::Forwarded
