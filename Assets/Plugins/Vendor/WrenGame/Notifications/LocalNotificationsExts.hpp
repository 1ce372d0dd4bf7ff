#pragma once

#include <ostream>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Notifications/ReceivedNotification.hpp"

namespace com::quillbeam::WrenGame::Notifications::LocalNotificationsExts {

// "ReceivedNotification[id: 2, notificationProfile: '', title: 't', text: 'x', userData: <debug text>]"; a
// missing profile reads as empty.
std::string asString(const ReceivedNotification& n);

}  // namespace com::quillbeam::WrenGame::Notifications::LocalNotificationsExts

namespace com::quillbeam::WrenGame::Notifications {
inline std::string toString(const ReceivedNotification& n) {
  return LocalNotificationsExts::asString(n);
}
inline std::ostream& operator<<(std::ostream& o, const ReceivedNotification& n) {
  return o << toString(n);
}
}  // namespace com::quillbeam::WrenGame::Notifications
