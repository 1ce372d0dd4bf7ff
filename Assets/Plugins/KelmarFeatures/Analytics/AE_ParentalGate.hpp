// AE_ParentalGate ("parental_gate"): an answer was picked on the parental gate ("passed": "True"/"False").
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/FlurryEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace Assets::Code::Init {

// Covers both outcomes with one event name, so passes and failures are told apart only by the
// parameter.
class AE_ParentalGate final : public virtual com::quillbeam::WrenGame::Analytics::IFlurryEvent {
 public:
  // Explicit keeps a plain bool from turning into an event by implicit conversion.
  explicit AE_ParentalGate(bool passed) : passed(passed) {}
  const bool passed;

  std::string eventName() const override { return "parental_gate"; }
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::ParamMap> flurryParams() const override {
    auto p = com::quillbeam::WrenGame::kelmar::FlurryEvent::createEmptyParams();
    // The entry is added for false as well, so a failed answer is reported and not merely left
    // out.
    p->add("passed", com::quillbeam::WrenLib::Functional::text(passed));
    return p;
  }
};

}  // namespace Assets::Code::Init
