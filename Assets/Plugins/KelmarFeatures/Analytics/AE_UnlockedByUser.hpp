// AE_UnlockedByUser: the base of the unlock events. Its entries come first: "method" ("coins" or
// "rewarded"), "successful" (lower-case "true"/"false", unlike the other events' booleans) and "price";
// the subclasses add theirs behind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"

namespace Assets::Code::Init {

class AE_UnlockedByUser : public virtual com::quillbeam::WrenGame::Analytics::IFlurryEvent {
 public:
  enum class Method : std::uint8_t { Coins = 0, RewardedAd = 1 };

  const std::string name;
  const Method method;
  const bool successful;
  const std::int32_t price;

  std::shared_ptr<com::quillbeam::WrenGame::Analytics::ParamMap> flurryParams() const override;

 protected:
  AE_UnlockedByUser(std::string name, Method method, bool successful, std::int32_t price)
      : name(std::move(name)), method(method), successful(successful), price(price) {}
  virtual void addParams(com::quillbeam::WrenGame::Analytics::ParamMap& params) const = 0;
};

// The display text of a method: "coins", "rewarded"; another value throws ArgumentOutOfRangeException
// naming "m".
namespace AE_UnlockedByUser_Method_ {
std::string str(AE_UnlockedByUser::Method m);
}

// The enumerator's name; a value outside the enumeration as its number.
std::string toString(AE_UnlockedByUser::Method m);

}  // namespace Assets::Code::Init
