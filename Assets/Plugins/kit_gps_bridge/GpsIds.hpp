// The Play Games identifiers and the sign-in result. Ids compare by type and text (ordinal); their text is
// "LeaderboardId:abc" / "AchievementId:abc".
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenGame::kit_gps_bridge {

namespace gps_detail {
// May be negative: the 32-bit hash is returned as a signed number.
std::int32_t textHash(const std::string& s);
}

// The tag makes each kind of id its own type, so an achievement id cannot be passed where a
// leaderboard id is expected, even with equal text.
template <class Tag>
class GpsId {
 public:
  explicit GpsId(std::string value) : _value(std::move(value)) {}
  const std::string& value() const { return _value; }
  // The bare text, as the Android binding passes it to the games client; `toString` adds the kind
  // in front and is meant for reading.
  const std::string& asString() const { return _value; }
  friend bool operator==(const GpsId& a, const GpsId& b) { return a._value == b._value; }
  std::int32_t hashCode() const { return gps_detail::textHash(_value); }
  friend std::string toString(const GpsId& id) { return std::string(Tag::name) + ":" + id._value; }
  friend std::ostream& operator<<(std::ostream& o, const GpsId& id) { return o << toString(id); }

 private:
  std::string _value;
};

struct LeaderboardIdTag {
  static constexpr const char* name = "LeaderboardId";
};
struct AchievementIdTag {
  static constexpr const char* name = "AchievementId";
};
using LeaderboardId = GpsId<LeaderboardIdTag>;
using AchievementId = GpsId<AchievementIdTag>;
// An editor-set optional leaderboard.
using LeaderboardIdOption = WrenLib::Functional::Option<LeaderboardId>;

enum class GooglePlayServicesSignInResult : std::uint8_t { Success = 0, Fail = 1, Cancel = 2 };
std::string toString(GooglePlayServicesSignInResult r);

}  // namespace com::quillbeam::WrenGame::kit_gps_bridge

template <class Tag>
struct std::hash<com::quillbeam::WrenGame::kit_gps_bridge::GpsId<Tag>> {
  // Goes through the unsigned type so that a negative hash is not sign-extended: -1 becomes
  // 4294967295. Equal ids give equal hashes, as unordered containers need.
  std::size_t operator()(const com::quillbeam::WrenGame::kit_gps_bridge::GpsId<Tag>& id) const {
    return static_cast<std::uint32_t>(id.hashCode());
  }
};
