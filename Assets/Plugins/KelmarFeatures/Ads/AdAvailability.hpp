// AdAvailability: whether a rewarded ad can be shown now. Stored in one byte. The bridge produces only
// Available and NotAvailable.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace com::quillbeam::WrenGame::AdNetworks {

enum class AdAvailability : std::uint8_t { Available = 0, NotAvailable = 1, LimitReached = 2 };

inline std::string toString(AdAvailability a) {
  switch (a) {
    case AdAvailability::Available:
      return "Available";
    case AdAvailability::NotAvailable:
      return "NotAvailable";
    case AdAvailability::LimitReached:
      return "LimitReached";
  }
  return std::to_string(static_cast<int>(a));
}
inline std::ostream& operator<<(std::ostream& o, AdAvailability a) {
  return o << toString(a);
}

namespace AdAvailabilityExt {
inline bool isAvailable(AdAvailability a) {
  return a == AdAvailability::Available;
}
inline AdAvailability toAvailability(bool available) {
  return available ? AdAvailability::Available : AdAvailability::NotAvailable;
}
}  // namespace AdAvailabilityExt

}  // namespace com::quillbeam::WrenGame::AdNetworks
