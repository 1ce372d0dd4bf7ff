#pragma once
// One Android permission name; two are equal when their names are.

#include <string>

#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace com::quillbeam::WrenGame {

struct AndroidPermission {
  std::string permissionName;

  void fields(engine::FieldVisitor& v) { v.field("permissionName", permissionName); }
  WREN_RECORD(AndroidPermission, permissionName)
};

}  // namespace com::quillbeam::WrenGame
