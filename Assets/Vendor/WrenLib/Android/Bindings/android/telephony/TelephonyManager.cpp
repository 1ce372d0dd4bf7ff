/*
 * Works out a two-letter country code from the Java TelephonyManager. The SIM and network getters
 * share one helper, which calls the named Java method, turns a Java exception into none and passes
 * the text through the length check and lower-casing. The combined lookup tries the SIM first and
 * goes on to the network when the phone type allows it.
 */
#include "Assets/Vendor/WrenLib/Android/Bindings/android/telephony/TelephonyManager.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/platform/java/JavaException.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::telephony {

namespace jni = ::engine::java;
using Functional::Option;

Option<std::string> TelephonyManager::jStringToCountryCode(const std::optional<std::string>& jString) {
  if (!jString || jString->size() != 2) return {};
  std::string lower = *jString;
  // Only ASCII letters are shifted, so the result does not depend on the locale: "US" becomes
  // "us". Other characters pass unchanged, as length is the only test.
  for (auto& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return Option<std::string>(lower);
}

Option<std::string> TelephonyManager::countryIso(const std::string& method) const {
  try {
    return jStringToCountryCode(jni::asOptString(java->call(method)));
  } catch (const jni::JavaException& e) {
    auto log = Logger::Log::d();
    if (Logger::ILogExts::isDebug(*log))
      Logger::ILogExts::debug(
          *log, fmt::format("Error fetching country iso code from android via '{0}': {1}", method, e.what()));
    return {};
  }
}

Option<std::string> TelephonyManager::simCountryIso() const {
  return countryIso("getSimCountryIso");
}
Option<std::string> TelephonyManager::networkCountryIso() const {
  return countryIso("getNetworkCountryIso");
}

PhoneType TelephonyManager::phoneType() const {
  return static_cast<PhoneType>(jni::as<std::int32_t>(java->call("getPhoneType")));
}

Option<std::string> TelephonyManager::phoneCountryIso() const {
  auto sim = simCountryIso();
  if (sim.isSome()) return sim;
  if (phoneType() == PhoneType::CDMA) return {};
  return networkCountryIso();
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::telephony
