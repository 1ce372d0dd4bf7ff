#pragma once
// RaycastPut: one frame after the level starts, drops its object onto the first collider below it (a ray
// from 4 units above, straight down, without limit, default layers); over empty space it stays.

#include "engine/core/Component.hpp"

namespace Assets::Code {

class RaycastPut : public engine::Component {
 public:
  void drop();
  void start() override;
};

}  // namespace Assets::Code
