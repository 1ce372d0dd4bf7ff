// AE_NotEnoughCoins ("not_enough_coins"): a coin purchase was asked for with fewer coins than its price.
// context: "buying_part", "buying_world", "buying_unlock_timer" or "buying_unlock"; contextItem: the
// item's id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/FlurryEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace Assets::Code::Init {

class AE_NotEnoughCoins final : public virtual com::quillbeam::WrenGame::Analytics::IFlurryEvent {
 public:
  AE_NotEnoughCoins(std::string context, std::string contextItem)
      : context(std::move(context)), contextItem(std::move(contextItem)) {}
  const std::string context;
  const std::string contextItem;

  std::string eventName() const override { return "not_enough_coins"; }
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::ParamMap> flurryParams() const override {
    auto p = com::quillbeam::WrenGame::kelmar::FlurryEvent::createEmptyParams();
    p->add("context", context);
    p->add("context_item", contextItem);
    return p;
  }
};

}  // namespace Assets::Code::Init
