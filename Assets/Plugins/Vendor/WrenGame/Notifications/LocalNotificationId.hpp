#pragma once
// The id of a local notification: scheduling again under an id replaces the notification, cancelling
// removes it.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace com::quillbeam::WrenGame::Notifications {

struct LocalNotificationId {
  std::int32_t id = 1;

  constexpr explicit LocalNotificationId(std::int32_t id) : id(id) {}

  // The id of notifications made without one.
  static const LocalNotificationId DEFAULT;

  friend constexpr bool operator==(LocalNotificationId a, LocalNotificationId b) = default;
  constexpr std::int32_t hashCode() const { return id; }
};

inline constexpr LocalNotificationId LocalNotificationId::DEFAULT{1};

// "LocalNotificationId(3)".
std::string toString(LocalNotificationId id);
inline std::ostream& operator<<(std::ostream& o, LocalNotificationId id) {
  return o << toString(id);
}

}  // namespace com::quillbeam::WrenGame::Notifications

template <>
struct std::hash<com::quillbeam::WrenGame::Notifications::LocalNotificationId> {
  std::size_t operator()(com::quillbeam::WrenGame::Notifications::LocalNotificationId i) const {
    return static_cast<std::uint32_t>(i.id);
  }
};
