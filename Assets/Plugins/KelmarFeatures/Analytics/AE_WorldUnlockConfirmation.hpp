// AE_WorldUnlockConfirmation ("world_unlock_confirmation"): a world purchase with coins completed.
// "method" is the enumerator's name, "successful" "True"/"False".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/FlurryEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace Assets::Code::Init {

class AE_WorldUnlockConfirmation final : public virtual com::quillbeam::WrenGame::Analytics::IFlurryEvent {
 public:
  enum class Method : std::uint8_t { Coins = 0 };
  // As a friend defined inside the class, this is found only through its argument's type, so the
  // unqualified call in flurryParams reaches it and it does not clash with the other toString
  // functions of the namespace.
  friend std::string toString(Method m) {
    // A value other than Coins does not throw but becomes its number: a cast 1 gives "1".
    return m == Method::Coins ? std::string("Coins") : std::to_string(static_cast<int>(m));
  }

  AE_WorldUnlockConfirmation(std::string worldName, Method method, bool successful, std::int32_t price)
      : worldName(std::move(worldName)), method(method), successful(successful), price(price) {}
  const std::string worldName;
  const Method method;
  const bool successful;
  const std::int32_t price;

  std::string eventName() const override { return "world_unlock_confirmation"; }
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::ParamMap> flurryParams() const override {
    namespace F = com::quillbeam::WrenLib::Functional;
    auto p = com::quillbeam::WrenGame::kelmar::FlurryEvent::createEmptyParams();
    p->add("world_name", worldName);
    p->add("method", toString(method));
    // Not interchangeable with AE_UnlockedByUser's "successful", which is written in lower case;
    // keep the two spellings apart when comparing events.
    p->add("successful", F::text(successful));
    p->add("price", F::text(price));
    return p;
  }
};

}  // namespace Assets::Code::Init
