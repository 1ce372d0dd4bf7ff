// FlurryEvent: a Flurry-style event with a fixed name and map, and the start of every Flurry-style
// parameter map of the game (`createEmptyParams`).
#pragma once

#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class FlurryEvent final : public virtual Analytics::IFlurryEvent {
 public:
  // A null map is replaced by a new empty one.
  FlurryEvent(std::string eventName, std::shared_ptr<Analytics::ParamMap> flurryParams)
      : eventName_(std::move(eventName)),
        flurryParams_(flurryParams ? std::move(flurryParams) : createEmptyParams()) {}

  std::string eventName() const override { return eventName_; }
  std::shared_ptr<Analytics::ParamMap> flurryParams() const override { return flurryParams_; }

  static std::shared_ptr<Analytics::ParamMap> createEmptyParams() {
    return std::make_shared<Analytics::ParamMap>();
  }
  // One shared empty map, made on first use; it is const, so nothing can add to it.
  static const std::shared_ptr<const Analytics::ParamMap>& emptyParamsDoNotMutate() {
    static const auto* empty =
        new std::shared_ptr<const Analytics::ParamMap>(std::make_shared<const Analytics::ParamMap>());
    return *empty;
  }

 private:
  std::string eventName_;
  std::shared_ptr<Analytics::ParamMap> flurryParams_;
};

}  // namespace com::quillbeam::WrenGame::kelmar
