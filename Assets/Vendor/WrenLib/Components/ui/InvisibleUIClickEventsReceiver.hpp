// InvisibleUIClickEventsReceiver: a UI graphic that draws nothing but still takes part in pointer raycasts,
// so an invisible rectangle catches and blocks clicks.
#pragma once

#include "engine/ui/MaskableGraphic.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

class InvisibleUIClickEventsReceiver : public engine::MaskableGraphic {
 protected:
  void onPopulateMesh(engine::VertexHelper& vh) override { vh.clear(); }
};

}  // namespace com::quillbeam::WrenLib::Components::ui
