// NetworkReachability: how the device reaches the network, as the platform reports it.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace Assets::Code::Init {

// The fixed 32-bit underlying type means a platform number outside these three can still be held,
// which is why toString needs a fallback.
enum class NetworkReachability : std::int32_t {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

inline std::string toString(NetworkReachability r) {
  switch (r) {
    case NetworkReachability::NotReachable:
      return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "ReachableViaLocalAreaNetwork";
  }
  // Such a number is printed as it is, so 7 gives "7".
  return std::to_string(static_cast<int>(r));
}
// A scoped enum has no stream output of its own.
inline std::ostream& operator<<(std::ostream& o, NetworkReachability r) {
  return o << toString(r);
}

}  // namespace Assets::Code::Init
