// WrenGameStartup: the framework's part of the player's start, in the order start-up runs it: the error
// overlay, `gameStart` (no permission settings: this build asks through the publisher's SDK), then the
// run's WrenGame in landscape with the screen never sleeping, over the run's analytics sink. The console
// opens from then on by the framework's tap sequence. Call after the first scene has loaded.
// The caller hands in the sink: one over the publisher SDK's loggers is built on the bridge's side, which
// the framework never includes.
#pragma once

#include <memory>

#include "Assets/Plugins/Vendor/WrenGame/WrenGame.hpp"

namespace com::quillbeam::WrenGame {

struct WrenGameStartup {
  struct Started {
    std::shared_ptr<Analytics::WrenAnalytics> analytics;
    std::unique_ptr<WrenGame> framework;
  };
  // `analytics`: the run's sink; null is an error (std::invalid_argument).
  static Started start(std::shared_ptr<Analytics::WrenAnalytics> analytics);
};

}  // namespace com::quillbeam::WrenGame
