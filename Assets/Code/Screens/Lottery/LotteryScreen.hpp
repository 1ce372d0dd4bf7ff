// LotteryScreen: sells one random locked car of the selected world for the box price, paid with a free box
// when the player has one, else with coins. Up to three closed boxes each hide a different locked car; the
// box tapped first is bought and its car unlocked; the others then open one after the other, and each of
// their cars can still be bought for the additional car price. The great button ends the draw and goes back
// past the screens tagged to be skipped on the way back from the lottery. Built once, kept for the run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Assets/Code/Cars/CarSpritesDisplay.hpp"
#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Code/Models/GameFreeBoxesModel.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/ScreenBehaviour.hpp"
#include "Assets/Code/Screens/Events/ScreenEventBackClicked.hpp"
#include "Assets/Code/Screens/Lottery/LotteryBoxBinding.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObserver.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Random.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Screens::Lottery {

// What the screens part reads of the lottery: it opens a box.
class ILotteryScreen : public virtual GameUsableScreen {
 public:
  virtual void play() = 0;
};

class LotteryScreen : public ScreenBehaviour {
 public:
  engine::Handle<LotteryBoxBinding> prefab;
  std::vector<engine::Handle<engine::Transform>> targets;  // exactly three
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> greatButton;

  void fields(engine::FieldVisitor& v) override {
    v.field("prefab", prefab);
    v.field("targets", targets);
    v.field("greatButton", greatButton);
  }
  // Raised every frame.
  void update() override { onUpdate->push(com::quillbeam::WrenLib::Functional::Unit{}); }
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
      onUpdate = com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>::a();

  class Init final : public DefaultScreen, public ILotteryScreen {
   public:
    using CarPtr = std::shared_ptr<Models::CarsSkinModel>;
    using WorldPtr = std::shared_ptr<Models::WorldModel>;
    struct Args {
      std::shared_ptr<Models::CurrencyModel> gameCoins;
      // Shows the coin counter.
      std::function<void(bool)> gameCoinsView;
      std::shared_ptr<Models::GameFreeBoxesModel> gameFreeBoxesModel;
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObserver<Events::ScreenEventPtr>> eventStream;
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<WorldPtr>> selectedWorld;
      Cars::CarMenuLooks carLooks;
      // The draw's random source (the engine's by default).
      engine::Random* random = nullptr;
    };
    static constexpr std::int32_t boxPrice = 500;
    static constexpr std::int32_t additionalCarPrice = 1000;
    static constexpr float waveDelay = 1.5f;  // seconds between boxes opening by themselves

    Init(LotteryScreen& backing, Args args);
    ~Init() override;

    // Starts a new draw.
    void play() override;
    bool handleBack() override;

    engine::Handle<engine::SceneObject> sceneObject() const override;
    bool backButtonEnabled() const override { return false; }
    com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
      return {};
    }
    void Dispose() override {}

    // Goes back past the screens that lead to the lottery.
    static const std::shared_ptr<const Events::ScreenEventBackClicked>& backEvent();

    const engine::Handle<LotteryScreen> backing;
    const Args args;
    const std::vector<engine::Handle<LotteryBoxBinding>>& boxes() const { return boxes_; }
    const std::vector<CarPtr>& randomCars() const { return randomCars_; }
    bool boxesOpened() const { return boxesOpened_; }
    bool allBoxesOpened() const { return allBoxesOpened_; }

    // The taps, as the boxes' forwarders deliver them.
    void boxTap(std::size_t i);
    void carTap(std::size_t i);

   private:
    void prepare(LotteryBoxBinding& box);
    void open(std::size_t i, bool flashBang);
    void openInWave();
    void endDraw();
    // The first shown box that is not open yet.
    int closedBox() const;
    void later(float seconds, std::function<void()> act);

    std::vector<engine::Handle<LotteryBoxBinding>> boxes_;
    std::vector<CarPtr> randomCars_;
    bool boxesOpened_ = false, allBoxesOpened_ = false, greatPressed_ = false, backEventPushed_ = false;
    // Work left for later belongs to the draw it was made in.
    std::uint64_t draw_ = 0;
    const std::shared_ptr<
        com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
        backClickOnGreatShown =
            com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>::a();
    com::quillbeam::WrenLib::Functional::DisposableTracker tracker_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  };
};

// A template with a LotteryScreen at its root.
using LotteryScreenPrefab = engine::Handle<engine::Template>;

}  // namespace Assets::Code::Screens::Lottery
