#pragma once
// android.telephony.TelephonyManager: the device's country by SIM or network. A country code is exactly
// two characters, in lower case; Java errors give none.

#include <optional>
#include <string>

#include "Assets/Vendor/WrenLib/Android/Bindings/Binding.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/telephony/PhoneType.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::telephony {

class TelephonyManager : public Binding {
 public:
  using Binding::Binding;

  // None for null and for any length but 2; else the text in lower case.
  static ::com::quillbeam::WrenLib::Functional::Option<std::string> jStringToCountryCode(
      const std::optional<std::string>& jString);

  ::com::quillbeam::WrenLib::Functional::Option<std::string> simCountryIso() const;
  ::com::quillbeam::WrenLib::Functional::Option<std::string> networkCountryIso() const;
  PhoneType phoneType() const;
  // The SIM's country; without one, none on a CDMA phone (its network country is unreliable), else the
  // network's.
  ::com::quillbeam::WrenLib::Functional::Option<std::string> phoneCountryIso() const;

 private:
  ::com::quillbeam::WrenLib::Functional::Option<std::string> countryIso(const std::string& method) const;
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::telephony
