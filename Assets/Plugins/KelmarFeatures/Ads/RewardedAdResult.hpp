// RewardedAdResult: a started rewarded show. `videoWatched` completes once the show is over, with true
// when the video counts as watched; screens grant a reward only then.
#pragma once

#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"

namespace com::quillbeam::WrenGame::AdNetworks {

struct RewardedAdResult {
  WrenLib::Concurrent::Future<bool> videoWatched;
};

}  // namespace com::quillbeam::WrenGame::AdNetworks
