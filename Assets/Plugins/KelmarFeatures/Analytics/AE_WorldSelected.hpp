// AE_WorldSelected ("world_selected"): a world was picked on world select ("locked": "True"/"False").
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/FlurryEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace Assets::Code::Init {

class AE_WorldSelected final : public virtual com::quillbeam::WrenGame::Analytics::IFlurryEvent {
 public:
  // Takes the name by value and moves it into the field, so a temporary string is not copied
  // again.
  AE_WorldSelected(std::string world, bool locked) : world(std::move(world)), locked(locked) {}
  // Both fields are const: an event cannot be altered or assigned to once it is built.
  const std::string world;
  const bool locked;

  std::string eventName() const override { return "world_selected"; }
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::ParamMap> flurryParams() const override {
    auto p = com::quillbeam::WrenGame::kelmar::FlurryEvent::createEmptyParams();
    p->add("world", world);
    // Goes through text() for the capitalised form; the "true"/"false" literals used by
    // AE_UnlockedByUser would change the reported value.
    p->add("locked", com::quillbeam::WrenLib::Functional::text(locked));
    return p;
  }
};

}  // namespace Assets::Code::Init
