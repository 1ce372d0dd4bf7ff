// PointerHoverZoneBinding: a zone at a list's border that scrolls the list while the pointer rests in
// it. `percentageInZone` is how deep the pointer is in the zone: 1 at its start edge (local x = 0, or
// local y = 0 when `rotate90`), 0 at the far edge and everywhere outside; its image fades with it.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Data/ScreenPosition.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Screens::ScreenElements {

class PointerHoverZoneBinding : public engine::Component {
 public:
  engine::Handle<engine::Image> image;
  engine::Handle<engine::RectTransform> hoverZone;
  bool rotate90 = false;  // measured along the zone's height instead of its width

  void fields(engine::FieldVisitor& v) override {
    v.field("image", image);
    v.field("hoverZone", hoverZone);
    v.field("rotate90", rotate90);
  }

  // The depth of a screen point in the zone; 0 outside it or when it cannot be converted.
  float percentageAt(com::quillbeam::WrenLib::Data::ScreenPosition position,
                     const engine::Camera* canvasCamera) const;

  class Init {
   public:
    Init(PointerHoverZoneBinding& backing, engine::Handle<engine::Camera> canvasCamera,
         std::shared_ptr<
             com::quillbeam::WrenLib::Reactive::IRxVal<com::quillbeam::WrenLib::Data::ScreenPosition>>
             pointerPosition);

    // Sets the image's alpha, when there is an image.
    void changeImageAlpha(float alpha) const;
    // Follows the changed values of `percentageInZone` with the image's alpha.
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription> changeImageAlpha(
        com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker) const;

    const engine::Handle<PointerHoverZoneBinding> backing;
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<float>> percentageInZone;
  };
};

}  // namespace Assets::Code::Screens::ScreenElements
