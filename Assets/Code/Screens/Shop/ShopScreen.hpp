#pragma once

// ShopScreen: the shop, built once and entered for each visit through an InitEphemeral that opens a page
// and may carry two actions of the caller: one after each coin animation that delivered a gift to the
// counter, one when the visit ends. The dialog's close and own back buttons go back.

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Code/Currency/CurrencyTransferBinding.hpp"
#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/ForwardedScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/IScreenWithCoinsView.hpp"
#include "Assets/Code/Screens/Shop/ShopDialogBinding.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Screens::Shop {

class ShopScreen : public engine::Component {
 public:
  class Init;
};

// What the shop needs of the coins module: the coins and their gain animation (answering, when the
// opening ends, with the future of the delivery to the counter).
struct ShopCoins {
  using UnitFuture = com::quillbeam::WrenLib::Concurrent::Future<com::quillbeam::WrenLib::Functional::Unit>;
  Models::CurrencyModel* model = nullptr;
  Fn<std::int32_t, com::quillbeam::WrenLib::Concurrent::Future<UnitFuture>> animateCurrency;
};

class ShopScreen::Init final : public DefaultScreen, public GameUsableScreen {
 public:
  // Builds the dialog of this screen under the given parent.
  using DialogBuilder = Fn<engine::Transform&, const Init&, std::unique_ptr<ShopDialogBinding::Init>>;

  Init(ShopScreen& backing, const DialogBuilder& buildDialog, EventObserver screenEvents, ShopCoins coins);
  ~Init() override;

  const engine::Handle<ShopScreen> backing;
  ShopDialogBinding::Init& shopDialogInit() { return *dialog_; }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>
  currencyAnimationCompleted() const {
    return currencyAnimationCompleted_;
  }

  bool backButtonEnabled() const override;
  void onLeave() override;
  engine::Handle<engine::SceneObject> sceneObject() const override;
  com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
    return {};
  }
  void Dispose() override {}

  class InitEphemeral;
  // A visit opened on `tab`.
  static std::shared_ptr<InitEphemeral> visit(
      const std::shared_ptr<Init>& shop, ShopTab tab,
      com::quillbeam::WrenLib::Functional::Option<Act<>> runOnDispose = {},
      com::quillbeam::WrenLib::Functional::Option<Act<>> afterPurchase = {});

 private:
  void animateCoins();

  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
      currencyAnimationCompleted_ =
          com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>::a();
  // The pending wait for the end of the latest coin animation; set to true to cancel it.
  std::shared_ptr<bool> sub;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  ShopCoins coins;
  std::unique_ptr<ShopDialogBinding::Init> dialog_;
};

class ShopScreen::Init::InitEphemeral final : public ForwardedScreen<ShopScreen::Init>,
                                              public GameUsableScreen,
                                              public IScreenWithCoinsView {
 public:
  InitEphemeral(std::shared_ptr<ShopScreen::Init> shop, ShopTab tab,
                com::quillbeam::WrenLib::Functional::Option<Act<>> runOnDispose,
                com::quillbeam::WrenLib::Functional::Option<Act<>> afterPurchase);
  ~InitEphemeral() override;

  com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
    return com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*>(this);
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> coinsViewEnabled() const override;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> expViewEnabled() const override;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> premiumCurrencyViewEnabled()
      const override;
  void Dispose() override;

 private:
  com::quillbeam::WrenLib::Functional::Option<Act<>> runOnDispose;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  bool disposed_ = false;
};

// A template with a ShopScreen at its root.
using ShopScreenPrefab = engine::Handle<engine::Template>;

}  // namespace Assets::Code::Screens::Shop
