#pragma once

// GameCurrencyView: the counter of one currency: its icon, the amount that counts step by step toward
// the model's shown amount, a plus icon (with a click zone) and animated show and hide. The component
// holds the editor-set children; `Init` is the run-time counter built by the currency module.

#include <cstdint>
#include <memory>

#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Coroutine.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimelineElement.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Currency {

// One count of a shown number toward a target, advanced frame by frame. The number moves linearly
// from where it stood at the start and is cut toward zero, so it never passes the target.
class CurrencyCount {
 public:
  using ShownRef = std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::int32_t>>;
  CurrencyCount(ShownRef shown, std::int32_t target, com::quillbeam::WrenLib::Data::Duration maximumDuration,
                float durationPerUnit);

  float duration() const { return duration_; }
  // One frame of `frameTime` seconds; false once the shown number equals the target (nothing is
  // changed on that frame).
  bool step(float frameTime);

 private:
  ShownRef shown_;
  std::int32_t start_, target_;
  float duration_;
  float progress_ = 0;
};

class GameCurrencyView : public engine::Component {
 public:
  // Editor fields.
  engine::Handle<engine::Image> gameCurrencyImage;
  engine::Handle<engine::Text> currencyText;
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> clickZone;
  engine::Handle<engine::SceneObject> plusIcon;

  void fields(engine::FieldVisitor& v) override {
    v.field("gameCurrencyImage", gameCurrencyImage);
    v.field("currencyText", currencyText);
    v.field("clickZone", clickZone);
    v.field("plusIcon", plusIcon);
  }

  // Counts `currentAmountDisplayed` to `targetAmount` on the host's frames: |target − shown| ×
  // durationPerUnit seconds, at most `maximumDuration`. Disposing the routine stops the count.
  static std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Coroutine> tweenCurrencyAmount(
      engine::Component& host, CurrencyCount::ShownRef currentAmountDisplayed, std::int32_t targetAmount,
      com::quillbeam::WrenLib::Data::Duration maximumDuration, float durationPerUnit);

  class Init {
   public:
    static constexpr com::quillbeam::WrenLib::Data::Duration currencyTweenDuration{2000};
    static constexpr float durationPerUnit = 0.1f;

    Init(engine::Handle<GameCurrencyView> backing,
         std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::int32_t>> currencyAmount,
         std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> showPlusIcon,
         std::shared_ptr<engine::Sprite> currencySprite);
    ~Init();
    Init(const Init&) = delete;
    Init& operator=(const Init&) = delete;

    const engine::Handle<GameCurrencyView> backing;

    engine::Handle<engine::Image> gameCurrencyImage() const { return backing->gameCurrencyImage; }
    engine::Handle<engine::Text> currencyText() const { return backing->currencyText; }
    // Where flying icons go.
    engine::Handle<engine::Transform> iconTransform() const;
    std::shared_ptr<
        com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>
    onViewClick() const;
    engine::Vector3 clickzonePos() const;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> isActive() const { return _isActive; }
    void setActive(bool active) { _isActive->setValue(active); }
    // The number on the counter now.
    std::int32_t shownAmount() const { return currentAmountDisplayed->value(); }

   private:
    void playShowOrHide(bool show);

    std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenTimelineElement> animIn, animOut;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> _isActive;
    CurrencyCount::ShownRef currentAmountDisplayed;
    std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Coroutine> countRoutine_;
    std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> showHide_;
    com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  };
};

}  // namespace Assets::Code::Currency
