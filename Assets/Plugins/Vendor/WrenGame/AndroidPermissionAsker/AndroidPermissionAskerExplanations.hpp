#pragma once
// The texts of the permission explanation dialog, and how its message is made from them.

#include <string>
#include <vector>

#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidImpliedPermissions.hpp"
#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidPermission.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenGame {

class AndroidPermissionAskerSettings;

struct AndroidPermissionAskerExplanations {
  struct Explanation {
    AndroidPermission _permission;
    std::string _explanation;

    void fields(engine::FieldVisitor& v) {
      v.field("permission", _permission);
      v.field("explanation", _explanation);
    }
    WREN_RECORD(Explanation, _permission, _explanation)
  };

  std::string dialogTitle;
  std::string dialogOkButtonText;
  std::string dialogContentPrefix;
  std::string dialogContentSuffix;
  std::vector<Explanation> explanations;

  void fields(engine::FieldVisitor& v);

  // The first explanation of `permission`; else, through the first implied-permission entry for it,
  // the explanation of the permission that implies it (followed on; a cycle in the data ends the
  // search with none).
  static WrenLib::Functional::Option<std::string> findExplanationFor(
      const std::vector<Explanation>& explanations, const AndroidImpliedPermissions& implied,
      const std::string& permission);
  static WrenLib::Functional::Option<std::string> findExplanationFor(
      const AndroidPermissionAskerSettings& settings, const std::string& permission);

  // The dialog's message for the permissions to ask, or none when none of them has an explanation.
  // Each permission without one is warned about.
  static WrenLib::Functional::Option<std::string> dialogContent(
      const AndroidPermissionAskerSettings& settings, const std::vector<std::string>& notGrantedPermissions);
};

}  // namespace com::quillbeam::WrenGame
