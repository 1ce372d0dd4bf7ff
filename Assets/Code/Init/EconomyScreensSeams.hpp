#pragma once
// The daily rewards, the lottery and the surprise box offer as the screens part sees them (its seams in
// ScreensInitPartVOX.hpp): each screen's own runtime behind the part's interface, every screen operation
// forwarded to it. For the builders of ScreensInitPartVOX::ScreensInitPartArgsVOX once the edition has its coin module.

#include <memory>

#include "Assets/Code/Daily/DailyRewards.hpp"
#include "Assets/Code/Init/ScreensInitPartVOX.hpp"
#include "Assets/Code/Screens/Coins/BuyBoxScreen.hpp"
#include "Assets/Code/Screens/ForwardedScreen.hpp"
#include "Assets/Code/Screens/Lottery/LotteryScreen.hpp"

namespace Assets::Code::Init::ScreensPart {

template <class Inner, class Seam>
class EconomySeam : public Screens::ForwardedScreen<Inner>, public Seam {
 public:
  explicit EconomySeam(std::shared_ptr<Inner> inner) : Screens::ForwardedScreen<Inner>(std::move(inner)) {}
  Option<Screens::IScreenWithCoinsView*> asScreenWithCoinsView() override {
    return this->backing->asScreenWithCoinsView();
  }
  void Dispose() override { this->backing->Dispose(); }
  std::string screenText() const override { return this->backing->screenText(); }
};

class DailyRewardsSeam final : public EconomySeam<Daily::DailyRewards::Init, IDailyRewardsScreen> {
 public:
  using EconomySeam::EconomySeam;
  void updateForChangeScreen(const Screen& target) override { backing->updateForChangeScreen(target); }
};

class LotterySeam final : public EconomySeam<Screens::Lottery::LotteryScreen::Init, ILotteryScreen> {
 public:
  using EconomySeam::EconomySeam;
  void play() override { backing->play(); }
};

}  // namespace Assets::Code::Init::ScreensPart
