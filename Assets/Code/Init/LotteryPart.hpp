#pragma once
// The lottery box of the menus: the box button on the car select screen while the selected world still has
// a locked car, the surprise box offer it opens, and the lottery that the offer's box leads to (paid with a
// free box or the box price in coins), each built from the edition's economy templates.

#include <functional>
#include <memory>
#include <string>

#include "Assets/Code/Cars/CarSpritesDisplay.hpp"
#include "Assets/Code/Currency/BuyBoxButton.hpp"
#include "Assets/Code/Currency/CurrencyModule.hpp"
#include "Assets/Code/Init/ScreensInitPartVOX.hpp"
#include "Assets/Code/Models/GameCoinsModel.hpp"
#include "Assets/Code/Models/GameFreeBoxesModel.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"

namespace com::quillbeam::WrenGame::Analytics {
class WrenAnalytics;
}

namespace Assets::Code::Init {

class LotteryPart {
 public:
  struct Args {
    engine::Transform* canvas = nullptr;
    // Over the menus, where the button goes.
    engine::Transform* buttonParent = nullptr;
    const Currency::CurrencyModule* economy = nullptr;
    std::shared_ptr<Models::GameCoinsModel> coins;
    std::function<void(bool)> showCoins;
    std::shared_ptr<Models::GameFreeBoxesModel> freeBoxes;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObserver<Screens::Events::ScreenEventPtr>>
        eventStream;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<ScreensPart::WorldPtr>> selectedWorld;
    Cars::CarMenuLooks looks;
    std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics;
    // The edition gives cars from boxes: the button shows on the car select screen.
    bool dailyCarReward = false;
  };
  // None unless the edition's economy names the lottery, its button and the box offer.
  static std::unique_ptr<LotteryPart> create(Args args);
  ~LotteryPart();

  Fn<std::shared_ptr<ScreensPart::ILotteryScreen>> lotteryBuilder();
  Fn<ScreensPart::Screen> buyBoxBuilder();
  // Shows the button where it belongs and opens the offer from it; until `leave`.
  void join(ScreensInitPartVOX& part);
  void leave();

 private:
  explicit LotteryPart(Args args) : args_(std::move(args)) {}
  engine::SceneObject& clone(const engine::Handle<engine::Template>& t, const std::string& what,
                             engine::Transform* parent = nullptr) const;

  Args args_;
  std::unique_ptr<Currency::BuyBoxButton::Init> button_;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker_;
};

}  // namespace Assets::Code::Init
