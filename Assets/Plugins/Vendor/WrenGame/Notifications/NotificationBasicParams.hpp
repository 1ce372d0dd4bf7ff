#pragma once
// What one notification carries: its texts, its id and the user data handed back when the player opens the
// game from it.

#include <map>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationId.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenGame::Notifications {

using UserData = std::map<std::string, std::string>;

struct NotificationBasicParams {
  std::string title;
  std::string text;
  LocalNotificationId id = LocalNotificationId::DEFAULT;
  UserData userData;
  // The name of one of the package's notification profiles; the game leaves it none.
  WrenLib::Functional::Option<std::string> notificationProfile;

  // Without an id the notification gets `LocalNotificationId::DEFAULT`.
  NotificationBasicParams(std::string title, std::string text,
                          WrenLib::Functional::Option<LocalNotificationId> id = {}, UserData userData = {},
                          WrenLib::Functional::Option<std::string> notificationProfile = {})
      : title(std::move(title)),
        text(std::move(text)),
        id(id.isSome() ? id.get() : LocalNotificationId::DEFAULT),
        userData(std::move(userData)),
        notificationProfile(std::move(notificationProfile)) {}
};

}  // namespace com::quillbeam::WrenGame::Notifications
