/*
 * Keeps the run's collectible counts as reactive values and carries their changes on to the
 * player's currency, the counter views and the floating pickup labels. A car trigger raises the
 * coin count; subscribers of that count credit the player and create the counter, so the pickup
 * code deals with neither. Gems follow a similar path from a reward callback. Subscriptions go
 * through the run's tracker, and callbacks that reach back into the wallet test the shared alive
 * flag first.
 */
#include "Assets/Code/Screens/PlayScreen/RunWallet.hpp"

#include <algorithm>
#include <stdexcept>

#include "Assets/Code/Currency/CurrencyModuleInit.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/WorldBindingLevelPart.hpp"
#include "Assets/Code/LevelScripts/AudioPlayer.hpp"
#include "Assets/Code/Tumble/GemRewardBinding.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Saturating.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/Template.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Screens {

namespace {
namespace R = com::quillbeam::WrenLib::Reactive;
using CounterView = Currency::LevelCurrencyCounterView;

// A counter view made from the template under the play screen; null (with the error logged) when the
// template has no view.
template <class Sprite>
std::unique_ptr<CounterView::Init> makeCounter(engine::Template& prefab, PlayScreen* screen,
                                               bool placeByAnchors,
                                               std::shared_ptr<R::IRxVal<std::uint32_t>> shown,
                                               const Sprite& sprite, const char* what) {
  auto* o = screen ? prefab.instantiate(screen->sceneObject().transform()) : nullptr;
  // Placed by its anchors in the play screen as it is now.
  if (placeByAnchors)
    if (auto* r = o != nullptr ? dynamic_cast<engine::RectTransform*>(&o->transform()) : nullptr)
      r->setAnchoredPosition(r->anchoredPosition());
  auto* view = o != nullptr ? o->getComponent<CounterView>() : nullptr;
  if (view == nullptr) {
    engine::Log::error(std::string("the level ") + what +
                       " counter template has no LevelCurrencyCounterView");
    // The copy already hangs under the play screen, so it has to be removed when it is of no use.
    if (o != nullptr) o->destroy();
    return nullptr;
  }
  return std::make_unique<CounterView::Init>(engine::Handle<CounterView>(*view), std::move(shown), sprite);
}
}  // namespace

// The screen and the tracker are kept by reference and must outlive the wallet. Counts start at 0,
// while gems stay none until countGems.
RunWallet::RunWallet(PlayScreen::Init& screen, Tracker& tracker, std::shared_ptr<bool> alive)
    : screen_(screen),
      tracker_(tracker),
      alive_(std::move(alive)),
      health_(R::RxRef<std::uint32_t>::a(0)),
      ammo_(R::RxRef<std::uint32_t>::a(0)),
      coins_(R::RxRef<std::uint32_t>::a(0)) {}

RunWallet::Counter RunWallet::counter(LevelRun::Collectible c) {
  switch (c) {
    case LevelRun::Collectible::HEALTH:
      return health_;
    case LevelRun::Collectible::AMMO:
      return ammo_;
    case LevelRun::Collectible::COINS:
      return coins_;
  }
  throw std::out_of_range("collectible");
}

void RunWallet::setUpCoinCollectedAnimations() {
  if (screen_.levelCoinsDataOpt.isNone()) return;
  engine::Template* prefab = screen_.levelCoinsDataOpt.get()._coinCollectedAnimationPrefab.get();
  if (prefab == nullptr) return;
  engine::Handle<engine::Template> source(prefab);
  // Copies live in the level scene and go with it; free ones are destroyed when the run ends.
  auto create = [source]() -> engine::Handle<Currency::CoinCollectedAnimation> {
    // The scene is looked up when a copy is made, not at set-up, so the copy lands in the scene
    // active at that moment.
    engine::Engine* en = engine::Engine::current();
    engine::Scene* scene = en ? en->scenes().activeScene() : nullptr;
    engine::SceneObject* o = source && scene ? source->instantiate(*scene) : nullptr;
    auto* a = o ? o->getComponent<Currency::CoinCollectedAnimation>() : nullptr;
    if (a == nullptr) {
      // Destroyed before the throw, or the useless copy would stay in the scene. showCoinCollected
      // catches the exception.
      if (o != nullptr) o->destroy();
      throw std::runtime_error("the coin collected animation template has no CoinCollectedAnimation");
    }
    return engine::Handle<Currency::CoinCollectedAnimation>(*a);
  };
  pool_ = CoinCollectedAnimationPool::a(
      CoinCollectedAnimationPool::Init::noReparenting("coin collected animation", create, {}, {}, false));
}

void RunWallet::setUpCoinCounter() {
  auto* module = screen_.coinsModuleOpt;
  if (screen_.levelCoinsDataOpt.isNone() || module == nullptr) return;
  const Currency::LevelCoinsData data = screen_.levelCoinsDataOpt.get();
  // Each new coin goes to the player at once, where the edition says so.
  if (data._coinsCollectOptions ==
      Currency::LevelCoinsData::CoinsCollectOptions::InstantlyAddedToPlayerCoins) {
    auto previous = std::make_shared<std::uint32_t>(0);
    coins_->subscribe(tracker_, [previous, module](const std::uint32_t& n) {
      // The counter reports a total, the player needs the difference: going from 3 to 5 credits 2.
      // Widening to 64 bits first keeps a falling count negative, where unsigned subtraction of 5
      // from 3 would wrap to 4294967294.
      const std::int64_t gained = static_cast<std::int64_t>(n) - *previous;
      *previous = n;
      if (gained == 0) return;
      // A falling count takes coins back, but the floor at 0 keeps the player's balance from going
      // negative: 1 coin with a change of -3 ends at 0.
      module->model.setValue(std::max(0, engine::saturatingAdd(module->model.value(), gained)));
    });
  }
  std::shared_ptr<R::IRxVal<std::uint32_t>> shown = coins_;
  if (data._coinsCounterOptions == Currency::LevelCoinsData::CoinsCounterOptions::ShowAllPlayersCoins)
    shown = R::RxValOps::map(module->model.rx(), [](const std::int32_t& coins) {
      // Floored before the cast, since -1 would show as 4294967295.
      return static_cast<std::uint32_t>(std::max<std::int32_t>(coins, 0));
    });
  engine::Template* prefab = data._currencyCounterPrefab.get();
  // Crediting is already wired above, so a missing template costs only the counter.
  if (prefab == nullptr) return;
  auto make = [this, prefab, shown, sprite = module->currencySprite] {
    if (coinsCounter_) return;
    auto* screen = screen_.backing.get();
    if (screen == nullptr) return;
    coinsCounter_ = makeCounter(*prefab, screen, true, shown, sprite, "coin");
  };
  // With the player's total shown, coins already owned make the counter appear at once; with the
  // run's own count it otherwise waits for the first coin.
  if (data._alwaysShowCoinsCounter || shown->value() != 0) {
    make();
    return;
  }
  shown->subscribe(tracker_, [make, alive = alive_](const std::uint32_t& n) {
    // make reaches the wallet through a bare this, so the flag has to be tested before it.
    if (*alive && n != 0) make();
  });
}

void RunWallet::countGems(
    const com::quillbeam::WrenLib::Functional::Either<Models::ExtraLevelId, Models::LevelId>& levelId,
    const std::string& worldId) {
  // Set even without a premium module, so gemReward then reads 0 instead of none. It must exist
  // before setUpPremiumCounter, which gives up without it.
  gems_ = Option<std::shared_ptr<R::RxRef<std::uint32_t>>>(R::RxRef<std::uint32_t>::a(0));
  if (auto* premium = screen_.premiumCurrencyModuleOpt) {
    auto gems = gems_.get();
    Tumble::GemRewardBinding::initEnabledGems(tracker_, levelId, worldId, [premium, gems, alive = alive_] {
      // This callback holds the count itself, not the wallet; the flag stops late gems from
      // crediting the player after the run.
      if (!*alive) return;
      premium->model.setValue(engine::saturatingAdd(premium->model.value(), 1));
      gems->setValue(engine::saturatingAdd(gems->value(), 1u));
    });
  }
  setUpPremiumCounter();
}

void RunWallet::setUpPremiumCounter() {
  auto* module = screen_.premiumCurrencyModuleOpt;
  if (screen_.levelPremiumCurrencyDataOpt.isNone() || module == nullptr || gems_.isNone()) return;
  engine::Template* prefab = screen_.levelPremiumCurrencyDataOpt.get()._currencyCounterPrefab.get();
  if (prefab == nullptr) return;
  std::shared_ptr<R::IRxVal<std::uint32_t>> gems = gems_.get();
  auto make = [this, prefab, gems, sprite = module->currencySprite] {
    if (premiumCounter_) return;
    premiumCounter_ = makeCounter(*prefab, screen_.backing.get(), false, gems, sprite, "premium");
  };
  // Made the first time the run has a gem.
  gems->subscribe(tracker_, [make, alive = alive_](const std::uint32_t& n) {
    if (*alive && n != 0) make();
  });
}

void RunWallet::onCarTrigger(engine::Collider2D* collider, const Level* level) {
  if (collider == nullptr) return;
  engine::SceneObject& o = collider->sceneObject();
  // The coin is switched off below, so a second contact with it fails this test and is not counted
  // twice.
  if (!o.activeSelf() || !o.compareTag("coin")) return;
  showCoinCollected(1, o.transform().position());
  o.setActive(false);
  coins_->setValue(engine::saturatingAdd(coins_->value(), 1u));
  auto* theme = level ? level->worldBindingLp() : nullptr;
  if (theme != nullptr && theme->customCoinSound) {
    if (auto* s = theme->customCoinSound.get()) s->play(1, 0);
  } else if (auto* screen = screen_.backing.get(); screen != nullptr && screen->coinAudio.clip) {
    LevelScripts::AudioPlayer::play(screen->coinAudio.clip.get(), screen->coinAudio.volume);
  }
}

namespace {
// The share of the screen's height at its top that the run's buttons and counters take.
constexpr float kTopBand = 0.3f;
}  // namespace

void RunWallet::showCoinCollected(std::uint32_t value, engine::Vector3 position) {
  if (!pool_) return;
  engine::Handle<Currency::CoinCollectedAnimation> animation;
  try {
    // Making a new copy can throw; a failed label is logged and must not interrupt the pickup,
    // whose counting comes after this call.
    animation = pool_->borrow();
  } catch (const std::exception& ex) {
    engine::Log::error(ex.what());
    return;
  }
  namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;
  // The label stops below the top band of the screen, where it would slide under the pause button as the
  // camera moves on.
  float rise = Currency::CoinCollectedAnimation::riseWorldUnits;
  if (const engine::Camera* cam = engine::Camera::main(); cam != nullptr && cam->orthographic) {
    // orthographicSize is half the view's height, hence the 2 below. With the camera at y 0 and
    // size 5 the top is 5 and the label's limit is 5 - 0.3 x 2 x 5 = 2.
    const float top = cam->transform().position().y + cam->orthographicSize;
    rise =
        Currency::CoinCollectedAnimation::riseBelow(position.y, top - kTopBand * 2 * cam->orthographicSize);
  }
  auto manager = FT::TweenManagerExts::managed(animation->showAnimation(position, value, 1, rise).build(),
                                               FT::TweenTime::OnUpdate);
  // Weak, so a label still in flight does not keep the pool alive.
  auto pool = std::weak_ptr<CoinCollectedAnimationPool>(pool_);
  tracker_.track(manager);
  // Registered before play, so the copy's return is in place when the tween ends. The pool or the
  // copy may be gone by then.
  manager->addOnEndCallback([pool, animation](const FT::TweenManager::Event&) {
    if (auto p = pool.lock(); p && animation) p->release(animation);
  });
  manager->play(true);
}

void RunWallet::dispose() {
  coinsCounter_.reset();
  premiumCounter_.reset();
  if (pool_)
    pool_->dispose([](const engine::Handle<Currency::CoinCollectedAnimation>& a) {
      // A copy already destroyed with its scene leaves an empty handle and is passed over.
      if (auto* c = a.get()) c->sceneObject().destroy();
    });
}

}  // namespace Assets::Code::Screens
