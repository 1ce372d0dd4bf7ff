// CoinTransferAnimation: icons that burst out of a place and fly to a counter. Each icon is borrowed from a
// pool, scattered a little around its start, flown to where `target` says when its flight starts, and
// released when it lands; the returned stream tells each landing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Pools/SceneObjectPool.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code::Screens::Coins {

class CoinTransferAnimation {
 public:
  using Pool = com::quillbeam::WrenLib::Pools::SceneObjectPool<engine::Handle<engine::SceneObject>>;

  // `amount` icons over about `duration` seconds of game time: icon i starts at 0.4 x duration x i / amount,
  // scatters for 0.2 x duration and flies for 0.4 x duration. `soundInfo` plays at each landing.
  static std::shared_ptr<
      com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>
  spawnNewCoins(std::int32_t amount, float duration, std::function<void()> soundInfo,
                engine::Transform& parent, std::shared_ptr<Pool> pool,
                std::function<engine::Vector3()> target);
};

}  // namespace Assets::Code::Screens::Coins
