// AE_RVWatchedForWorld ("rv_watched_for_world"): a world was unlocked after a rewarded ad (its id).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/FlurryEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace Assets::Code::Init {

// Holds the unlocked world's id until the report asks for it, then places it in the map as its
// only entry.
class AE_RVWatchedForWorld final : public virtual com::quillbeam::WrenGame::Analytics::IFlurryEvent {
 public:
  explicit AE_RVWatchedForWorld(std::string worldName) : worldName(std::move(worldName)) {}
  const std::string worldName;

  std::string eventName() const override { return "rv_watched_for_world"; }
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::ParamMap> flurryParams() const override {
    auto p = com::quillbeam::WrenGame::kelmar::FlurryEvent::createEmptyParams();
    // The key says name but the value is the id, so a display title passed here would mix two
    // kinds of value under one key.
    p->add("world_name", worldName);
    return p;
  }
};

}  // namespace Assets::Code::Init
