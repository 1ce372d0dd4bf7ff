// BorderScrolling: two hover zones at a list's ends. While the pointer rests in a zone (its depth not
// about 0) the zone's direction is emitted once every frame; the zones' images fade with the pointer.
#pragma once

#include <cstdint>
#include <memory>

#include "Assets/Code/Screens/ScreenElements/PointerHoverZoneBinding.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"

namespace Assets::Code::Screens::ScreenElements {

class BorderScrolling : public engine::Component {
 public:
  enum class Direction : std::uint8_t { Backward = 0, Forward = 1 };

  engine::Handle<PointerHoverZoneBinding> backwardsHoverZone;
  engine::Handle<PointerHoverZoneBinding> forwardsHoverZone;

  void fields(engine::FieldVisitor& v) override {
    v.field("backwardsHoverZone", backwardsHoverZone);
    v.field("forwardsHoverZone", forwardsHoverZone);
  }

  class Init {
   public:
    Init(BorderScrolling& backing, engine::Handle<engine::Camera> canvasCamera,
         std::shared_ptr<
             com::quillbeam::WrenLib::Reactive::IRxVal<com::quillbeam::WrenLib::Data::ScreenPosition>>
             pointerPosition);

    // Both zones' image fading, ended together.
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription> changeBordersAlpha(
        com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker) const;

    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Direction>> direction;
    std::shared_ptr<PointerHoverZoneBinding::Init> backward;
    std::shared_ptr<PointerHoverZoneBinding::Init> forward;
  };
};

}  // namespace Assets::Code::Screens::ScreenElements
