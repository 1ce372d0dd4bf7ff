#include "Assets/Plugins/kit_gps_bridge/GpsIds.hpp"

namespace com::quillbeam::WrenGame::kit_gps_bridge {

std::int32_t gps_detail::textHash(const std::string& s) {
  // The text's own hash, folded to 32 bits; the same text always gives the same value.
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return static_cast<std::int32_t>(h);
}

std::string toString(GooglePlayServicesSignInResult r) {
  switch (r) {
    case GooglePlayServicesSignInResult::Success:
      return "Success";
    case GooglePlayServicesSignInResult::Fail:
      return "Fail";
    case GooglePlayServicesSignInResult::Cancel:
      return "Cancel";
  }
  return std::to_string(static_cast<int>(r));
}

}  // namespace com::quillbeam::WrenGame::kit_gps_bridge
