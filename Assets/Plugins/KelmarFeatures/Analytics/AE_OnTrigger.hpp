// AE_OnTrigger ("on_trigger"): a car entered the trigger of a level's analytics script.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/FlurryEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace Assets::Code::Init {

// Sends two free-form strings as they were given, action before label, with no check for empty
// text.
class AE_OnTrigger final : public virtual com::quillbeam::WrenGame::Analytics::IFlurryEvent {
 public:
  // Both arguments have the same type, so swapping them compiles and silently files each text
  // under the other's key. They are taken by value and moved, which spares a copy when the caller
  // passes temporaries.
  AE_OnTrigger(std::string action, std::string label) : action(std::move(action)), label(std::move(label)) {}
  const std::string action;
  const std::string label;

  std::string eventName() const override { return "on_trigger"; }
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::ParamMap> flurryParams() const override {
    auto p = com::quillbeam::WrenGame::kelmar::FlurryEvent::createEmptyParams();
    p->add("action", action);
    p->add("label", label);
    return p;
  }
};

}  // namespace Assets::Code::Init
