#pragma once
// RunWallet: what a level run collects. The health, ammo and coin counters level scripts add to; the coin
// pickups of the car's trigger; the coins' and the gems' ways to the player (at once, where the edition says
// so) and their in-level counters; the floating "+N" of a coin. The level-script facet of the collectibles
// (LevelRun::IRunWallet).

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Code/Currency/CoinCollectedAnimation.hpp"
#include "Assets/Code/Currency/LevelCurrencyCounterView.hpp"
#include "Assets/Code/LevelRun/ILevelRun.hpp"
#include "Assets/Code/Models/ExtraLevelId.hpp"
#include "Assets/Code/Models/LevelId.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreenInit.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Pools/SceneObjectPool.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::Code {
class Level;
}
namespace engine {
class Collider2D;
}

namespace Assets::Code::Screens {

class RunWallet final : public LevelRun::IRunWallet {
 public:
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;
  using CoinCollectedAnimationPool =
      com::quillbeam::WrenLib::Pools::SceneObjectPool<engine::Handle<Currency::CoinCollectedAnimation>>;
  using Tracker = com::quillbeam::WrenLib::Functional::DisposableTracker;

  // The play screen (its currency modules and data) outlives the wallet; `alive` is false once the run has
  // ended, so that late answers do nothing.
  RunWallet(PlayScreen::Init& screen, Tracker& tracker, std::shared_ptr<bool> alive);

  // The "+N" pool, where the edition has coin data.
  void setUpCoinCollectedAnimations();
  // The coin counter and the coins' way to the player, where the edition has coins.
  void setUpCoinCounter();
  // Gems are counted by the brand HUD only: each gem picked up goes to the player's gems at once and to this
  // run's count, shown on a counter from the first one.
  void countGems(
      const com::quillbeam::WrenLib::Functional::Either<Models::ExtraLevelId, Models::LevelId>& levelId,
      const std::string& worldId);
  // The car's trigger touched something: a coin is picked up (with the theme's coin sound, else the play
  // screen's).
  void onCarTrigger(engine::Collider2D* collider, const Level* level);
  // The run ended: the counters and free "+N" copies go.
  void dispose();

  // --- the facet
  Counter counter(LevelRun::Collectible c) override;
  void showCoinCollected(std::uint32_t value, engine::Vector3 worldPosition) override;

  // --- read-outs
  std::uint32_t coins() const { return coins_->value(); }
  // The gems this run picked up, for brand HUDs (none otherwise).
  const Option<std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::uint32_t>>>& gemReward() const {
    return gems_;
  }
  // The "+N" animations of this run (none without coin data).
  const std::shared_ptr<CoinCollectedAnimationPool>& coinCollectedAnimationPoolOpt() const { return pool_; }

 private:
  void setUpPremiumCounter();

  PlayScreen::Init& screen_;
  Tracker& tracker_;
  std::shared_ptr<bool> alive_;
  Counter health_, ammo_, coins_;
  Option<std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::uint32_t>>> gems_;
  std::unique_ptr<Currency::LevelCurrencyCounterView::Init> coinsCounter_, premiumCounter_;
  std::shared_ptr<CoinCollectedAnimationPool> pool_;
};

}  // namespace Assets::Code::Screens
