#pragma once
// Shows the direct children of its object only while a game controller is connected.

#include "engine/core/Component.hpp"

namespace com::quillbeam::WrenGame::Components::Controller {

class DisableChildrenOnInactiveController : public engine::Component {
 public:
  void start() override;
};

}  // namespace com::quillbeam::WrenGame::Components::Controller
