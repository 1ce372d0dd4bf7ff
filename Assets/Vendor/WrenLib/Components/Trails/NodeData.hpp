// NodeData: one recorded point of a trail.
#pragma once

#include "Assets/Vendor/WrenLib/Extensions/VectorExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "engine/core/Vector3.hpp"

namespace com::quillbeam::WrenLib::Components {

struct NodeData {
  // Scaled game time (seconds) at which the node was recorded, or the cut time of a trimmed oldest node.
  float time = 0;
  engine::Vector3 position;
  // Distance (scene units) to the next newer node; 0 for the newest.
  float distanceToPrevNode = 0;

  WREN_RECORD(NodeData, time, position, distanceToPrevNode)
};

}  // namespace com::quillbeam::WrenLib::Components
