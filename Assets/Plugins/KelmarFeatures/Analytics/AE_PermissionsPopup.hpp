// AE_PermissionsPopup (TD "Permissions_Popup"): the framework start-up finished (Android 6 or later).
// "Acquisition_Source" is the install referrer, or "unknown" when there is none; the reporter passes
// the referrer on Android only.
#pragma once

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_KelmarEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Init {

class AE_PermissionsPopup final : public AE_KelmarEvent {
 public:
  explicit AE_PermissionsPopup(std::shared_ptr<const IGamePrefs> prefs,
                               com::quillbeam::WrenLib::Functional::Option<std::string> installReferrer = {})
      : AE_KelmarEvent(std::move(prefs)), installReferrer(std::move(installReferrer)) {}

  com::quillbeam::WrenLib::Functional::Option<std::string> installReferrer;

  std::string tdEventName() const override { return "Permissions_Popup"; }
  WREN_RECORD(AE_PermissionsPopup, prefs, installReferrer)

 protected:
  void addParams(ParamMap& params) const override {
    const bool known = installReferrer.isSome() && !installReferrer.unsafeGetValue().empty();
    params.add("Acquisition_Source", known ? installReferrer.unsafeGetValue() : std::string("unknown"));
  }
};

}  // namespace Assets::Code::Init
