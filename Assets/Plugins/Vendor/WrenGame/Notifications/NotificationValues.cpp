/*
 * Turns notification values into text for people to read and, for title and body pairs, into a
 * hash. The asString here also serves the inline toString and stream operator for received
 * notifications.
 */
#include <fmt/format.h>

#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationId.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationsExts.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/NotificationTexts.hpp"
#include "Assets/Vendor/WrenLib/Collection/SequenceText.hpp"
#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenGame::Notifications {

// Id 2 reads "LocalNotificationId(2)".
std::string toString(LocalNotificationId id) {
  return fmt::format("{0}({1})", "LocalNotificationId", id.id);
}

std::int32_t NotificationTexts::hashCode() const {
  namespace F = WrenLib::Functional;
  // Equal pairs hash alike, as unordered containers need; a field added to the equality may stay
  // out of the hash, but not the reverse.
  return F::hashCombine397(F::defaultHash<std::string>(title), F::defaultHash<std::string>(text));
}

std::string toString(const NotificationTexts& t) {
  std::string s = fmt::format("{0}[", "NotificationTexts");
  s += fmt::format("{0}: '{1}', ", "title", t.title);
  s += fmt::format("{0}: '{1}'", "text", t.text);
  s += "]";
  return s;
}

namespace LocalNotificationsExts {
std::string asString(const ReceivedNotification& n) {
  std::string s = fmt::format("{0}[", "ReceivedNotification");
  s += fmt::format("{0}: {1}, ", "id", n.id);
  // A missing profile and an empty one both print as '', so this text cannot tell them apart.
  s += fmt::format("{0}: '{1}', ", "notificationProfile", n.notificationProfile.getOrElse(std::string()));
  s += fmt::format("{0}: '{1}', ", "title", n.title);
  s += fmt::format("{0}: '{1}', ", "text", n.text);
  s += fmt::format("{0}: {1}", "userData", WrenLib::Extensions::AnyExts::asDebugString(n.userData));
  s += "]";
  return s;
}
}  // namespace LocalNotificationsExts

}  // namespace com::quillbeam::WrenGame::Notifications
