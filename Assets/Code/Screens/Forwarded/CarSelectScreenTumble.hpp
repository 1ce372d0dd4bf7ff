// CarSelectScreenTumble: a brand car select screen: a row of car buttons and a large preview. Tapping an
// unlocked car (or a free one) previews it and marks its button; the select button picks the previewed car.
// Tapping a locked car opens an unlock popup: watch an ad, pay coins, or close.
#pragma once

#include <memory>
#include <vector>

#include "Assets/Code/Screens/Forwarded/CarSelectScreen.hpp"
#include "Assets/Vendor/WrenLib/Binding/ToggleBinding.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::Forwarded {

class CarButtonTumble : public Cars::CarSpritesDisplay {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> click;
  engine::Handle<engine::SceneObject> lockMark, selectedMark;

  void fields(engine::FieldVisitor& v) override {
    CarSpritesDisplay::fields(v);
    v.field("click", click);
    v.field("lockMark", lockMark);
    v.field("selectedMark", selectedMark);
  }
  void setSelected(bool on) {
    if (auto* o = selectedMark.get()) o->setActive(on);
  }
  void setLocked(bool locked) {
    if (auto* o = lockMark.get()) o->setActive(locked);
  }
};

class CarSelectScreenTumble final : public CarSelectParallelCarUnlock {
 public:
  using Click = com::quillbeam::WrenLib::Components::ui::UIClickForwarder;

  // The unlock popup, its parts set in the editor.
  struct CarUnlockPopup {
    enum class Result : std::uint8_t { WatchAd = 0, BuyWithCoins = 1, Close = 2 };

    engine::Handle<com::quillbeam::WrenLib::Binding::ToggleBinding> _watchAd;
    engine::Handle<Click> _payCoins, _closeButton;
    engine::Handle<engine::Text> _coinPrice;
    engine::Handle<engine::SceneObject> _baseGO;

    void fields(engine::FieldVisitor& v) {
      v.field("_watchAd", _watchAd);
      v.field("_payCoins", _payCoins);
      v.field("_closeButton", _closeButton);
      v.field("_coinPrice", _coinPrice);
      v.field("_baseGO", _baseGO);
    }
    // Opens the popup; the first answer wins. The watch-ad button is shown disabled without an ad.
    com::quillbeam::WrenLib::Concurrent::Future<Result> showPopup(bool adAvailable, std::int32_t price);
    // Closes an open popup with Close; false when none was open.
    bool tryClose();
    bool isOpen() const { return popupPromise != nullptr; }

   private:
    void answer(Result r);
    std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Promise<Result>> popupPromise;
    std::shared_ptr<com::quillbeam::WrenLib::Functional::DisposableTracker> popupTracker_;
  };

  std::vector<engine::Handle<CarButtonTumble>> _carButtons;
  engine::Handle<Cars::CarSpritesDisplay> carPreview;
  engine::Handle<Click> selectButton;
  CarUnlockPopup unlockPopup;

  void fields(engine::FieldVisitor& v) override {
    CarSelectParallelCarUnlock::fields(v);
    v.field("_carButtons", _carButtons);
    v.field("carPreview", carPreview);
    v.field("selectButton", selectButton);
    v.field("unlockPopup", unlockPopup);
  }
  std::shared_ptr<CarSelectScreenBase::Init> createScreen(const CreateArgs& args) override;

  class Init final : public CarSelectParallelCarUnlock::Init {
   public:
    Init(CarSelectScreenTumble& backing, const CreateArgs& args);
    engine::Handle<engine::SceneObject> sceneObject() const override;
    bool handleBack() override;

    const engine::Handle<CarSelectScreenTumble> backing;
    // The previewed car.
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<CarPtr>> selectedCarInner;
    engine::Handle<CarButtonTumble> lastSelectedButton;
  };
};

}  // namespace Assets::Code::Screens::Forwarded
