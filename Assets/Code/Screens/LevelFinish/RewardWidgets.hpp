#pragma once

// The reward widgets of the result screens: the winnings box with its won-car card and coin step, and
// the popup that offers to double coins for an advertisement. They only display and report; the
// screens decide what is won and credit it.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Screens/LevelFinish/CoinToClick.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/path/Vector3PathBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/FunTweenManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Random.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::LevelFinish {

using ClickButton = engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder>;
using AuthoredAnimation = engine::Handle<com::quillbeam::WrenLib::Tween::fun_tween::FunTweenManager>;

// The card of a won car: close, play and watch-ad buttons, and the car's name.
class CarButtonWon : public engine::Component {
 public:
  ClickButton _close, _play, _watchAd;
  engine::Handle<engine::Text> _carName;
  bool showCarSprite = false;

  void setModel(const Models::CarsSkinModel& model);
  void fields(engine::FieldVisitor& v) override;
};

// The coin step. A coin template with a CoinToClick sparkles, circles the path and bursts when tapped; a
// plain clickable image just stays where it was placed.
class CoinClicker : public engine::Component {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> coinToClickPrefab;
  engine::Handle<engine::Transform> coinLayer;
  std::vector<engine::Vector3> spawnPoints;
  std::int32_t range = 100;
  // Only its nodes are read.
  engine::Handle<com::quillbeam::WrenLib::Tween::fun_tween::Vector3PathBehaviour> path;
  ClickButton _next;
  engine::Handle<::Assets::modules::module_sounds::SoundInfo> coinCollectSound;
  float coinCollectVolume = 1.0f;

  // From the tap until the coin counts: it bursts, then shrinks away.
  static constexpr float collectDelaySeconds = 1.0f, shrinkSeconds = 0.1f;

  // Places `count` coins (spawn point i modulo the points) and runs `onDone` once: when `coinsToSpawn`
  // were tapped, on next, or on back. Then the untapped coins go.
  void spawnCoinsToClick(std::int32_t count, const std::shared_ptr<engine::Sprite>& sprite,
                         std::int32_t coinsToSpawn, std::function<void()> onDone);
  // True (and the step ends) while the clicker is shown.
  bool handleBack();
  void cleanUpUnclickedCoins();
  std::int32_t coinsClicked() const { return _coinsClicked->value(); }
  const std::vector<engine::Handle<engine::SceneObject>>& coins() const { return coinObjects; }

  void fields(engine::FieldVisitor& v) override;
  void onDestroy() override { tracker.Dispose(); }

 private:
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  std::vector<engine::Handle<engine::SceneObject>> coinObjects;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::int32_t>> _coinsClicked =
      com::quillbeam::WrenLib::Reactive::RxRef<std::int32_t>::a(0);
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
      backClicked =
          com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>::a();
  // Seeded from the game's random source, which a replayed run seeds alike.
  std::minstd_rand randomNumberGenerator{engine::Random::global().nextUInt()};
  // Bumped by every step, so that a coin still shrinking from an earlier step never counts in this one.
  std::uint64_t step = 0;
  std::vector<std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager>> shrinks_;

  void collect(engine::Handle<engine::SceneObject> coin, std::uint64_t forStep);
};

class WinningsBox : public engine::Component {
 public:
  engine::Handle<CarButtonWon> carButton;
  engine::Handle<engine::SceneObject> boxClosed;
  AuthoredAnimation boxPopAnimation;
  std::vector<AuthoredAnimation> enabledBoxAnimations;
  engine::Handle<engine::ParticleSystem> openingFlash, openingFlashBang, glitter;
  engine::Handle<CoinClicker> coinsToClick;
  std::int32_t coinsToSpawn = 5;

  void fields(engine::FieldVisitor& v) override;
};

class FreeCoinsPopup : public engine::Component {
 public:
  enum class PopupResult : std::uint8_t { CloseClicked = 0, OkClicked = 1 };

  ClickButton _closeButton, _watchAd;
  engine::Handle<engine::Text> _rightPileText, _leftPileText;

  // One visit: the first close or back click closes it (CloseClicked once it has shrunk away), the
  // first watch-ad click completes at once with OkClicked and closes it.
  com::quillbeam::WrenLib::Concurrent::Future<PopupResult> show(std::int32_t coins);
  // Whether it was shown; a shown popup closes.
  bool tryClose();

  void fields(engine::FieldVisitor& v) override;
  // Every close click hides the popup at once, shown or not, for the popup's whole life.
  void start() override;
  void onDestroy() override;

 private:
  void close(std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Promise<PopupResult>> p);

  com::quillbeam::WrenLib::Functional::DisposableTracker visit_, life_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
      backClicked =
          com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>::a();
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> scale;
};

// The double-coins popup that also shows the experience it doubles.
class DoubleCoinsAndExperiencePopup : public FreeCoinsPopup {
 public:
  engine::Handle<engine::Text> leftXpCount, rightXpCount;

  com::quillbeam::WrenLib::Concurrent::Future<PopupResult> show(std::int32_t coins, std::uint32_t exp);
  void fields(engine::FieldVisitor& v) override {
    FreeCoinsPopup::fields(v);
    v.field("leftXpCount", leftXpCount);
    v.field("rightXpCount", rightXpCount);
  }
};

// A template with a FreeCoinsPopup at its root.
using FreeCoinsPopupPrefab = engine::Handle<engine::Template>;
// A template with a DoubleCoinsAndExperiencePopup at its root.
using DoubleCoinsAndExperiencePopupPrefab = engine::Handle<engine::Template>;

}  // namespace Assets::Code::Screens::LevelFinish
