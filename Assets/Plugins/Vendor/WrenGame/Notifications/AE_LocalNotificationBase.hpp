// AE_LocalNotificationBase: the base of the local-notification events.
//   AE_LocalNotificationScheduled ("local_notification_scheduled"): a notification was scheduled (at = when
//   it is due);
//   AE_LocalNotificationOpened ("local_notification_opened"): the app received one of its own
//   notifications (at = the moment of receipt).
// The entries, in order: "notification_id", "at" (the date-time's text), "hour", "minute", "second" (the
// clock reading of `at`), "seconds_from_day_start" (rounded, halves to even), then "ud_{key}" for each
// user-data entry when there is user data. They are built as a Firebase-style map (nothing trimmed) and
// sent as a Flurry-style one: texts unchanged, numbers in decimal.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/FirebaseEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"

namespace Assets::Code::Init {

class AE_LocalNotificationBase : public virtual com::quillbeam::WrenGame::Analytics::IFlurryEvent {
 public:
  using UserData = com::quillbeam::WrenGame::Analytics::ParamMap;

  // The notification's id (its number).
  const std::int32_t id;
  const com::quillbeam::WrenLib::system::DateTime at;
  const com::quillbeam::WrenLib::Functional::Option<UserData> userDataOpt;

  std::shared_ptr<com::quillbeam::WrenGame::firebase::analytics::FirebaseParams> firebaseParams() const;
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::ParamMap> flurryParams() const override;

 protected:
  AE_LocalNotificationBase(std::int32_t id, com::quillbeam::WrenLib::system::DateTime at,
                           com::quillbeam::WrenLib::Functional::Option<UserData> userDataOpt)
      : id(id), at(at), userDataOpt(std::move(userDataOpt)) {}
};

class AE_LocalNotificationScheduled final : public AE_LocalNotificationBase {
 public:
  AE_LocalNotificationScheduled(std::int32_t id, com::quillbeam::WrenLib::system::DateTime at,
                                com::quillbeam::WrenLib::Functional::Option<UserData> userData)
      : AE_LocalNotificationBase(id, at, std::move(userData)) {}
  std::string eventName() const override { return "local_notification_scheduled"; }
};

class AE_LocalNotificationOpened final : public AE_LocalNotificationBase {
 public:
  AE_LocalNotificationOpened(std::int32_t id, com::quillbeam::WrenLib::system::DateTime at,
                             com::quillbeam::WrenLib::Functional::Option<UserData> userData)
      : AE_LocalNotificationBase(id, at, std::move(userData)) {}
  std::string eventName() const override { return "local_notification_opened"; }
};

}  // namespace Assets::Code::Init
