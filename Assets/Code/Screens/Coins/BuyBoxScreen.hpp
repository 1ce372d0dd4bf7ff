// BuyBoxScreen: the offer of the lottery box. A box flies in from the menu's box button showing its coin
// price, or "Free!" when the player owns a free box; tapping the box asks for the lottery (the screens part
// decides whether the player can pay); the close button sends the box away and goes back. Built once.
//
// Also here: the one-button dialog for a player who lacks coins.
#pragma once

#include <cstdint>
#include <memory>

#include "Assets/Code/Currency/BuyBoxButton.hpp"
#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/IScreenWithCoinsView.hpp"
#include "Assets/Code/Screens/Core/ScreenBehaviour.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Code/Screens/Factories/DialogFactory.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObserver.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Screens::Coins {

class BuyBoxScreen : public ScreenBehaviour {
 public:
  engine::Handle<Currency::BuySupriseBoxBinding> buySupriseBoxBinding;

  void fields(engine::FieldVisitor& v) override { v.field("buySupriseBoxBinding", buySupriseBoxBinding); }

  // "Not enough coins." with a "Close" button; true once it is answered or closed.
  static com::quillbeam::WrenLib::Concurrent::Future<bool> notEnoughCoinsInfo(
      Factories::DialogFactory& dialogFactory);

  class Init final : public DefaultScreen, public GameUsableScreen, public IScreenWithCoinsView {
   public:
    using EventObserver =
        std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObserver<Events::ScreenEventPtr>>;
    static constexpr float flyInSeconds = 1.0f;
    static constexpr float startScale = 0.11f;

    Init(BuyBoxScreen& backing, EventObserver eventStream);
    ~Init() override;

    // The box flies from `startAnimationPosition` (its local position) to its place, growing as it comes.
    void showAnimated(const engine::Transform& startAnimationPosition, bool isNextBoxFree);
    // Shrinks the offer away and goes back (once per showing).
    void hideAnimated();
    engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> buyBoxButton() const;

    engine::Handle<engine::SceneObject> sceneObject() const override;
    void Dispose() override {}
    com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
      return com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*>(this);
    }
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> coinsViewEnabled() const override;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> expViewEnabled() const override;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> premiumCurrencyViewEnabled()
        const override;

    const engine::Handle<BuyBoxScreen> backing;
    const std::int32_t lotteryBoxPrice;

   private:
    Currency::BuySupriseBoxBinding& offer() const;

    const EventObserver eventStream;
    engine::Handle<engine::Transform> stopAnimationPosition;
    engine::Vector3 restingPlace_;
    // From the close tap to the next showing: the offer is on its way out.
    bool hiding_ = false;
    com::quillbeam::WrenLib::Functional::DisposableTracker tracker_, showing_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  };
};

// A template with a BuyBoxScreen at its root.
using BuyBoxScreenPrefab = engine::Handle<engine::Template>;

}  // namespace Assets::Code::Screens::Coins
