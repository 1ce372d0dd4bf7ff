// AE_CarUnlockedByUser ("car_unlocked_by_user"): a timed car unlock ended, by a rewarded ad or by a coin
// purchase. "car_name" is the car's id; "time_remaining" (the timer's remaining time, "1500ms") only when
// given.
#pragma once

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_UnlockedByUser.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace Assets::Code::Init {

class AE_CarUnlockedByUser final : public AE_UnlockedByUser {
 public:
  AE_CarUnlockedByUser(
      bool successful,
      com::quillbeam::WrenLib::Functional::Option<com::quillbeam::WrenLib::Data::Duration> timeRemaining,
      std::int32_t price, Method method, std::string name)
      : AE_UnlockedByUser(std::move(name), method, successful, price), timeRemaining(timeRemaining) {}

  const com::quillbeam::WrenLib::Functional::Option<com::quillbeam::WrenLib::Data::Duration> timeRemaining;

  std::string eventName() const override { return "car_unlocked_by_user"; }

 protected:
  void addParams(com::quillbeam::WrenGame::Analytics::ParamMap& params) const override {
    params.add("car_name", name);
    if (timeRemaining.isSome()) params.add("time_remaining", timeRemaining.unsafeGetValue().asString());
  }
};

}  // namespace Assets::Code::Init
