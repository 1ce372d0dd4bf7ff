// AE_CarSelected ("car_selected"): the screens part selected a car (its id).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/FlurryEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace Assets::Code::Init {

// Carries one car id from the place of selection to the Flurry report; the parameter map is built
// only when flurryParams is called.
class AE_CarSelected final : public virtual com::quillbeam::WrenGame::Analytics::IFlurryEvent {
 public:
  explicit AE_CarSelected(std::string car) : car(std::move(car)) {}
  // Being const, the id cannot change between construction and reporting, which also makes the
  // event non-assignable.
  const std::string car;

  std::string eventName() const override { return "car_selected"; }
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::ParamMap> flurryParams() const override {
    auto p = com::quillbeam::WrenGame::kelmar::FlurryEvent::createEmptyParams();
    // The key is part of the reported data, so renaming it splits the car figures.
    p->add("car", car);
    return p;
  }
};

}  // namespace Assets::Code::Init
