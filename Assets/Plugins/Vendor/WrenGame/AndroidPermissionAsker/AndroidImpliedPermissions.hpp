#pragma once
// Permissions covered by another permission's explanation.

#include <vector>

#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidPermission.hpp"

namespace com::quillbeam::WrenGame {

struct AndroidImpliedPermissions {
  // `_permission` is explained by the explanation of `_isImpliedBy`.
  struct ImpliedPermission {
    AndroidPermission _permission;
    AndroidPermission _isImpliedBy;

    void fields(engine::FieldVisitor& v) {
      v.field("permission", _permission);
      v.field("isImpliedBy", _isImpliedBy);
    }
    WREN_RECORD(ImpliedPermission, _permission, _isImpliedBy)
  };

  std::vector<ImpliedPermission> permissions;

  void fields(engine::FieldVisitor& v) { v.field("permissions", permissions); }
};

}  // namespace com::quillbeam::WrenGame
