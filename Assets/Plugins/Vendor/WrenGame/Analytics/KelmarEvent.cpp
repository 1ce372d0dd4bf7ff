#include "Assets/Plugins/Vendor/WrenGame/Analytics/KelmarEvent.hpp"

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenGame::kelmar {

namespace F = WrenLib::Functional;

KelmarEvent::KelmarEvent(std::string eventName, std::shared_ptr<Analytics::ParamMap> kelmarParams)
    : eventName_(std::move(eventName)),
      kelmarParams_(kelmarParams ? std::move(kelmarParams) : std::make_shared<Analytics::ParamMap>()) {}

std::string toString(const KelmarEvent& e) {
  return "KelmarEvent(eventName: " + e.eventName_ + ", kelmarParams: " + F::text(*e.kelmarParams_) + ")";
}

std::int32_t hashCode(const KelmarEvent& e) {
  return F::hashCombine397(F::defaultHash(e.eventName_),
                           F::defaultHash(static_cast<const void*>(e.kelmarParams_.get())));
}

}  // namespace com::quillbeam::WrenGame::kelmar
