#pragma once
// A notification as the package hands it back when the player opens the game from it.

#include <cstdint>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Notifications/NotificationBasicParams.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenGame::Notifications {

struct ReceivedNotification {
  std::string title;
  std::string text;
  std::int32_t id = 0;
  UserData userData;
  WrenLib::Functional::Option<std::string> notificationProfile;
  std::int32_t badgeNumber = -1;

  friend bool operator==(const ReceivedNotification&, const ReceivedNotification&) = default;
};

}  // namespace com::quillbeam::WrenGame::Notifications
