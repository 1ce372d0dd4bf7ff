// CornersData: the two side points of a ribbon at one place along it.
#pragma once

#include "Assets/Vendor/WrenLib/Extensions/VectorExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "engine/core/Vector3.hpp"

namespace com::quillbeam::WrenLib::Components {

struct CornersData {
  engine::Vector3 res1;
  engine::Vector3 res2;

  WREN_RECORD(CornersData, res1, res2)
};

}  // namespace com::quillbeam::WrenLib::Components
