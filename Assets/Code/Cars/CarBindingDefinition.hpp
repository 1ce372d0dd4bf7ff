#pragma once
// A car definition over the car's editor data, which the resource store keeps for the run: what the worlds'
// car groups give the game state, and how the game finds the data behind a car again.

#include <string>

#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Code/Models/ICarDefinition.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::Code::Init {

class CarBindingDefinition final : public Models::ICarDefinition {
 public:
  explicit CarBindingDefinition(engine::Handle<Cars::CarBinding> car) : car_(std::move(car)) {}
  std::string uniqueIdentifier() const override {
    const auto* c = car_.get();
    return c == nullptr ? std::string() : c->uniqueIdentifier();
  }
  // The look's defaults and slots, read from the definition's sprites template once per run.
  com::quillbeam::WrenLib::Functional::Option<Cars::CarLookSetup> lookSetup() const override;
  const Cars::CarBinding* carBinding() const { return car_.get(); }

  // The editor data behind `car`; nullptr for a definition made without it.
  static const Cars::CarBinding* of(const Models::ICarDefinition& car) {
    const auto* d = dynamic_cast<const CarBindingDefinition*>(&car);
    return d ? d->carBinding() : nullptr;
  }

 private:
  engine::Handle<Cars::CarBinding> car_;
};

}  // namespace Assets::Code::Init
