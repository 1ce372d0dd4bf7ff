#pragma once

// CurrencyTransferBinding: the gain animation that opens over a screen, flies currency icons into the
// counter and counts the gained amount down to zero. One runs at a time; a second request while one
// runs is refused with an error and gets already completed futures.

#include <cstdint>
#include <functional>
#include <memory>

#include "Assets/Code/Currency/GameCurrencyView.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Pools/SceneObjectPool.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Currency {

using IconPool = com::quillbeam::WrenLib::Pools::SceneObjectPool<engine::Handle<engine::SceneObject>>;

// What the coin fly animation is asked to do.
struct CoinFlightRequest {
  std::int32_t count;  // icons to fly
  float duration;      // seconds
  engine::Handle<::Assets::modules::module_sounds::SoundInfo> sound;
  engine::Handle<engine::Transform> parent;  // the icons fly inside this object
  std::shared_ptr<IconPool> pool;
  engine::Vector3 target;  // world position
};
// Flies the icons; the future completes at the first arrival.
using CoinFlight =
    std::function<com::quillbeam::WrenLib::Concurrent::Future<com::quillbeam::WrenLib::Functional::Unit>(
        const CoinFlightRequest&)>;

// A plain flight: icons leave the parent's centre one after another and go straight to the target,
// playing the sound and going back to the pool as each arrives.
CoinFlight straightCoinFlight();

class CurrencyTransferBinding : public engine::Component {
 public:
  // Editor fields.
  engine::Handle<engine::Text> amount;
  engine::Handle<engine::Image> coinImage;
  engine::Handle<engine::RectTransform> spinningShine;
  engine::Handle<engine::ParticleSystem> particleSystem;

  void fields(engine::FieldVisitor& v) override {
    v.field("amount", amount);
    v.field("coinImage", coinImage);
    v.field("spinningShine", spinningShine);
    v.field("particleSystem", particleSystem);
  }

  static constexpr float openingSeconds = 0.75f;
  static constexpr float openingFromScale = 0.11f;
  static constexpr float closingSeconds = 0.25f;
  static constexpr float flightSeconds = 2.0f;
  static constexpr std::int32_t maxIcons = 15;

  // How many icons a gain flies: 1 to 15.
  static std::int32_t iconCount(std::int32_t currencyAmount);

  class Init {
   public:
    using UnitFuture = com::quillbeam::WrenLib::Concurrent::Future<com::quillbeam::WrenLib::Functional::Unit>;

    Init(engine::Handle<CurrencyTransferBinding> backing, std::shared_ptr<IconPool> currencyPool,
         engine::Handle<engine::Transform> currencyMoveTo,
         engine::Handle<::Assets::modules::module_sounds::SoundInfo> currencyCollectSound,
         std::shared_ptr<engine::Sprite> gameCoinSprite, CoinFlight flight = straightCoinFlight());
    ~Init() { Dispose(); }
    Init(const Init&) = delete;
    Init& operator=(const Init&) = delete;

    const engine::Handle<CurrencyTransferBinding> backing;

    // The outer future completes when the opening ends, with the future of the transfer and closing.
    com::quillbeam::WrenLib::Concurrent::Future<UnitFuture> animateCurrency(std::int32_t currencyAmount);
    bool animationRunning() const { return animationRunning_; }
    void Dispose();

   private:
    struct Run;
    void transfer(const std::shared_ptr<Run>& run);
    void close(const std::shared_ptr<Run>& run);
    // Tweens the view's scale, then runs `then` if the run is still the current one.
    void scale(const std::shared_ptr<Run>& run, engine::Vector3 from, engine::Vector3 to, float seconds,
               std::function<void(const std::shared_ptr<Run>&)> then);

    std::shared_ptr<IconPool> currencyPool;
    engine::Handle<engine::Transform> currencyMoveTo;
    engine::Handle<::Assets::modules::module_sounds::SoundInfo> currencyCollectSound;
    CoinFlight flight_;
    com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
    bool animationRunning_ = false;
    std::shared_ptr<Run> current;
  };
};

// A template with a CurrencyTransferBinding at its root.
using CurrencyTransferBindingPrefab = engine::Handle<engine::Template>;

}  // namespace Assets::Code::Currency
