// NoOpKelmarOfferWall: no offerwall; a show never completes.
#pragma once

#include "Assets/Plugins/KelmarFeatures/Kelmar/IKelmarOfferWall.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class NoOpKelmarOfferWall final : public IKelmarOfferWall {
 public:
  static NoOpKelmarOfferWall& instance() {
    // Never deleted, so the reference stays valid through static destruction at exit.
    static auto* wall = new NoOpKelmarOfferWall();
    return *wall;
  }
  bool isOfferwallAvailable() override { return false; }
  WrenLib::Concurrent::Future<FyberResult> showOfferWall() override {
    // Callers should check isOfferwallAvailable, false here, before they wait: work chained on
    // this future does not run.
    return WrenLib::Concurrent::Future<FyberResult>::unfulfilled();
  }

 private:
  NoOpKelmarOfferWall() = default;
};

}  // namespace com::quillbeam::WrenGame::kelmar
