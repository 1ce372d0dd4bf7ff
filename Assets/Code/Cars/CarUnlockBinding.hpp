// CarUnlockBinding: the page that shows a world's next car and its wait: a preview of the car, a headline
// ("NEW VEHICLE IN:" with the time left, or "READY!" with the car's title), and the buttons to unlock now
// with coins, with a rewarded video, or with a tap once the wait is over; it plays the unlock animation and
// a pointing-finger hint. A promoted next car gets the promotion's own button instead of the three, whose
// screen opens over the car select screen until a tap or its timeout, then counts as an unlock tap. The page
// only shows state and reports taps: its owner (the world's car unlock controller) decides the time, the
// price, the ads and the unlock.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarSpritesDisplay.hpp"
#include "Assets/Code/Models/Clock.hpp"
#include "Assets/Plugins/KelmarFeatures/GreedyGame/GreedyGamePromotion.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Cars {

class CarUnlockBinding : public engine::Component {
 public:
  using Click = com::quillbeam::WrenLib::Components::ui::UIClickForwarder;
  using Duration = com::quillbeam::WrenLib::Data::Duration;

  // One timed step of an animation: `tick` gets the progress 0..1 every frame, `done` runs at its end.
  // A step of length 0 is a callback.
  struct Step {
    float duration = 0;  // seconds of game time
    std::function<void(float)> tick;
    std::function<void()> done;
  };
  using Sequence = std::vector<Step>;

  engine::Color newCarInTextColor{1, 1, 1, 1};
  engine::Color carReadyTextColor{1, 0.9f, 0.2f, 1};
  engine::Handle<engine::Text> carCooldownText, coinUnlockText, newCarInTextField;
  engine::Handle<Click> _watchVideo, _buyWithCoins, _tapToUnlock;
  engine::Handle<CarSpritesDisplay> _nextUnlockableCar;
  // The background's picture while the car unlocks, and after (none: the picture stays).
  std::shared_ptr<engine::Sprite> unlockBackground, normalBackground;
  engine::Handle<engine::Image> background;
  engine::Handle<engine::SceneObject> fingerPointer;
  // A clock beside the time left, shown while the wait runs, so that the wait reads without reading.
  engine::Handle<engine::SceneObject> cooldownIcon;
  // Played as the unlock animation starts (the sound only while sounds are on).
  engine::Handle<Assets::modules::module_sounds::SoundInfo> onCarUnlock;
  engine::Handle<engine::ParticleSystem> onUnlockParticles;

  void fields(engine::FieldVisitor& v) override;
  void onEnable() override;
  void update() override;

  // Shake, then shrink away; the caller adds its own steps around it and plays it with `play`.
  Sequence playUnlockAnimation();
  Step playAppear();
  Step playDisappear();
  void play(Sequence sequence);
  bool isPlaying() const { return !steps_.empty(); }
  // Drops what is still to play (its owner is going away).
  void stop() {
    steps_.clear();
    stepTime_ = 0;
  }

  // "{0} h {1} min", or "{0} min {1} s" under one hour (hours counting whole days as 24).
  static std::string remainingTimeText(Duration remaining);

  // A promoted car: its own unlock button and unlock screen, and where that screen opens.
  struct PromotionData {
    Ads::GreedyGame::GreedyGamePromotion::PromoCarData promoCarData;
    engine::Handle<engine::Transform> promoOverlayParent;

    friend bool operator==(const PromotionData& a, const PromotionData& b) {
      return a.promoCarData._carBinding == b.promoCarData._carBinding &&
             a.promoCarData._carUnlockPromoScreen == b.promoCarData._carUnlockPromoScreen &&
             a.promoCarData._carUnlockButton == b.promoCarData._carUnlockButton &&
             a.promoOverlayParent == b.promoOverlayParent;
    }
  };
  using PromotionOpt = com::quillbeam::WrenLib::Functional::Option<PromotionData>;

  class Init;

 private:
  friend class Init;
  // Called every frame with the game time step while the page is active.
  std::function<void(float)> everyFrame_;
  std::deque<Step> steps_;
  float stepTime_ = 0;
  float secondTimer_ = 0;
  std::function<void()> everySecond_;
  bool fingerOn_ = false;
  float fingerTime_ = 0;
  engine::Vector3 fingerHome_{};
  engine::Vector2 cooldownTextHome_{};
};

class CarUnlockBinding::Init final : public ::IDisposable {
 public:
  using DateTime = com::quillbeam::WrenLib::system::DateTime;
  using CarOpt = com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<Models::CarsSkinModel>>;
  using DateOpt = com::quillbeam::WrenLib::Functional::Option<DateTime>;

  Init(CarUnlockBinding& backing,
       std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<CarOpt>> carToUnlock,
       std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<DateOpt>> carUnlockedOn,
       std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> adsAvailable,
       std::function<std::int32_t(Duration)> calculateUnlockPrice, PromotionOpt ggPromotionData,
       CarMenuLooks looks, std::shared_ptr<const Models::Clock> clock = Models::Clock::system());
  ~Init() override { Dispose(); }

  const engine::Handle<CarUnlockBinding> backing;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>
  unlockClicked() const {
    return _unlockClicked;
  }
  Click* watchVideo() const { return backing.get() ? backing->_watchVideo.get() : nullptr; }
  Click* buyWithCoins() const { return backing.get() ? backing->_buyWithCoins.get() : nullptr; }
  Click* tapToUnlock() const { return backing.get() ? backing->_tapToUnlock.get() : nullptr; }
  CarSpritesDisplay* nextUnlockableCar() const {
    return backing.get() ? backing->_nextUnlockableCar.get() : nullptr;
  }
  // Time left as last computed (none without a date).
  com::quillbeam::WrenLib::Functional::Option<Duration> remainingUnlockTime() const {
    return remaining_->value();
  }

  // The promoted car's unlock button placed on the page, or nullptr without a promotion.
  Click* promotionButton() const { return promoButton_.get(); }
  // The promotion's unlock screen while it is open, or nullptr.
  Click* promotionScreen() const { return promoScreen_.get(); }

  void setActiveFingerAnimations(bool on);
  void Dispose() override;

 private:
  void tick();
  void refresh();
  void showCooldownIcon(bool on);
  Duration until(const DateTime& date) const;
  void openPromotionScreen();
  void closePromotionScreen();
  void frame(float dt);

  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
      _unlockClicked;
  const std::shared_ptr<
      com::quillbeam::WrenLib::Reactive::RxRef<com::quillbeam::WrenLib::Functional::Option<Duration>>>
      remaining_;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<CarOpt>> carToUnlock;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> adsAvailable;
  const std::function<std::int32_t(Duration)> calculateUnlockPrice;
  const CarMenuLooks looks_;
  const std::shared_ptr<const Models::Clock> clock_;
  DateOpt date_;
  const PromotionOpt promotion_;
  engine::Handle<Click> promoButton_, promoScreen_;
  float promoScreenTime_ = 0;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
};

}  // namespace Assets::Code::Cars
