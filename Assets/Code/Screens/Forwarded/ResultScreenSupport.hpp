#pragma once

// What the result screens share: the editor-authored animations they restart and reverse (an authored
// timeline component; its delay is part of its timeline, so it reads as 0), a managed tween played once
// as a future, and the arguments every result template's `createScreen` is given.

#include <cstdint>
#include <functional>
#include <memory>

#include "Assets/Code/Configuration/VOXsGameConfig.hpp"
#include "Assets/Code/Models/Clock.hpp"
#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Data/Rng.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObserver.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/FunTweenManager.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Sprite.hpp"

namespace Assets::Code::Screens::Forwarded {

using Unit = com::quillbeam::WrenLib::Functional::Unit;
using FutureU = com::quillbeam::WrenLib::Concurrent::Future<Unit>;
using Anim = engine::Handle<com::quillbeam::WrenLib::Tween::fun_tween::FunTweenManager>;
using EventObserver = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObserver<Events::ScreenEventPtr>>;

namespace AnimOps {
// Templates of the result screens name authored tweeners by type; this keeps their registrations linked.
const void* linkAuthoredTweeners();
// Seconds of the authored timeline; 0 for an unset animation.
float duration(const Anim& a);
inline float delay(const Anim&) {
  return 0.0f;
}
void restart(const Anim& a);
void playBackwards(const Anim& a);
void pause(const Anim& a);
}  // namespace AnimOps

// The shared sprite behind an asset handle (assets stay loaded for the run).
std::shared_ptr<engine::Sprite> spriteOf(const engine::Handle<engine::Sprite>& sprite);

FutureU after(float seconds);
// Plays the manager forwards from its start and completes when it ends (never, once `tracker` ended it).
FutureU playToEnd(const std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager>& manager,
                  com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker);
// Both completed.
FutureU both(const FutureU& a, const FutureU& b);

// The part of a currency module the result screens use: its model and its icon.
struct CurrencyView {
  Models::CurrencyModel* model = nullptr;
  std::shared_ptr<engine::Sprite> currencySprite;
};

// What `createScreen` is given; each result variant takes what it needs.
struct ResultScreenArgs {
  EventObserver eventStream;
  std::shared_ptr<Models::WorldModel> world;
  bool rewardedAdRequiredToWinCar = true;
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics;
  std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads;
  // The free-coins popup template (a FreeCoinsPopup at its root).
  com::quillbeam::WrenLib::Functional::Option<engine::Handle<engine::Template>> freeCoins;
  com::quillbeam::WrenLib::Functional::Option<CurrencyView> coinsModuleOpt;
  com::quillbeam::WrenLib::Functional::Option<CurrencyView> premiumCurrencyModuleOpt;
  std::function<FutureU()> permissionAsker;
  // The developer shortcuts (the R key restarts); off in release.
  bool developerShortcuts = false;
  // The watch-ad cooldown's store and clock.
  Models::Storage storage = Models::StoredValues::player();
  std::shared_ptr<const Models::Clock> clock = Models::Clock::system();
  // The winnings generator's seed; the current time when empty.
  com::quillbeam::WrenLib::Functional::Option<com::quillbeam::WrenLib::Data::Rng> rng;
};

}  // namespace Assets::Code::Screens::Forwarded
