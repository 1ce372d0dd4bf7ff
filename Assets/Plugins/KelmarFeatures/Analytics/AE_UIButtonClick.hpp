// AE_UIButtonClick ("ui_button_click"): a tracked button was pressed; "context" only when given.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/FlurryEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace Assets::Code::Init {

// Holds one press as constant data and turns it into parameters on request, so the same event can
// be asked for them more than once.
class AE_UIButtonClick final : public virtual com::quillbeam::WrenGame::Analytics::IFlurryEvent {
 public:
  // Explicit, so a plain string never turns into an event by accident. Leaving out the second
  // argument gives an empty context.
  explicit AE_UIButtonClick(std::string buttonName,
                            com::quillbeam::WrenLib::Functional::Option<std::string> context = {})
      : buttonName(std::move(buttonName)), context(std::move(context)) {}
  const std::string buttonName;
  const com::quillbeam::WrenLib::Functional::Option<std::string> context;

  std::string eventName() const override { return "ui_button_click"; }
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::ParamMap> flurryParams() const override {
    auto p = com::quillbeam::WrenGame::kelmar::FlurryEvent::createEmptyParams();
    p->add("button_name", buttonName);
    // The option is passed on whole, so no placeholder text has to be chosen here for a missing
    // context.
    p->addOpt("context", context);
    return p;
  }
};

}  // namespace Assets::Code::Init
