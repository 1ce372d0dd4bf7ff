/*
 * Turns a local-notification event into analytics parameters. firebaseParams builds a typed map
 * from the id, the time and the optional user data; flurryParams calls it and converts each value
 * to text, so an entry added to the first also appears in the second.
 */
#include "Assets/Plugins/Vendor/WrenGame/Notifications/AE_LocalNotificationBase.hpp"

#include <cmath>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/FlurryEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace Assets::Code::Init {

namespace FB = com::quillbeam::WrenGame::firebase::analytics;
namespace F = com::quillbeam::WrenLib::Functional;
using com::quillbeam::WrenLib::system::DateTime;

std::shared_ptr<FB::FirebaseParams> AE_LocalNotificationBase::firebaseParams() const {
  auto p = FB::FirebaseEvent::createEmptyParams();
  p->add("notification_id", FB::FirebaseEvent::param(std::int64_t{id}));
  p->add("at", FB::FirebaseEvent::param(F::text(at), FB::FirebaseEvent::Trim::None));
  p->add("hour", FB::FirebaseEvent::param(std::int64_t{at.hour()}));
  p->add("minute", FB::FirebaseEvent::param(std::int64_t{at.minute()}));
  p->add("second", FB::FirebaseEvent::param(std::int64_t{at.second()}));
  // Keeps the fraction so that rounding happens once, below: 18:00:30.5 is 64830.5 and becomes
  // 64830 in the default rounding mode. From 23:59:59.5 on the result is 86400, not 86399.
  const double secondsOfDay =
      static_cast<double>(at.ticks() % DateTime::TicksPerDay) / static_cast<double>(DateTime::TicksPerSecond);
  p->add("seconds_from_day_start",
         FB::FirebaseEvent::param(static_cast<std::int64_t>(std::nearbyint(secondsOfDay))));
  // The prefix keeps user keys apart from the fixed entries: "source" becomes "ud_source".
  if (userDataOpt.isSome()) {
    for (const auto& [key, value] : userDataOpt.unsafeGetValue())
      p->add("ud_" + key, FB::FirebaseEvent::param(value, FB::FirebaseEvent::Trim::None));
  }
  return p;
}

std::shared_ptr<com::quillbeam::WrenGame::Analytics::ParamMap> AE_LocalNotificationBase::flurryParams()
    const {
  auto out = com::quillbeam::WrenGame::kelmar::FlurryEvent::createEmptyParams();
  const auto params = firebaseParams();  // kept: the loop must not outlive the map
  for (const auto& [key, value] : *params) {
    out->add(key, value.fold([](const std::string& s) { return s; },
                             [](std::int64_t n) { return F::text(n); }, [](double d) { return F::text(d); }));
  }
  return out;
}

}  // namespace Assets::Code::Init
