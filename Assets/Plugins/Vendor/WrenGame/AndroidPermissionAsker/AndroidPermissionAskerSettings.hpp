#pragma once
// The permission asker's settings: a data asset loaded by resource path.
//   {"kind": "asset", "type": "AndroidPermissionAskerSettings",
//    "explanations": {"dialogTitle": ..., "dialogOkButtonText": ..., "dialogContentPrefix": ...,
//                     "dialogContentSuffix": ..., "explanations": [{"permission": {"permissionName": ...},
//                                                                   "explanation": ...}]},
//    "impliedPermissions": {"permissions": [{"permission": {...}, "isImpliedBy": {...}}]}}

#include <string>

#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidImpliedPermissions.hpp"
#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidPermissionAskerExplanations.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Logger/ErrorMsg.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"

namespace com::quillbeam::WrenGame {

class AndroidPermissionAskerSettings : public engine::DataAsset {
 public:
  static constexpr const char* RESOURCE_PATH = "Android Permission Asker Settings";
  // Where the build writes the asset: the generated resources folder.
  static constexpr const char* BUILD_PATH =
      "Assets/Generated/Resources/Android Permission Asker Settings.asset";

  AndroidPermissionAskerExplanations explanations;
  AndroidImpliedPermissions impliedPermissions;

  void fields(engine::FieldVisitor& v) override;

  // "<name> (AndroidPermissionAskerSettings)".
  std::string toString() const;

  // The asset at RESOURCE_PATH, or "Can't load AndroidPermissionAskerSettings from resource '...'!".
  static WrenLib::Functional::Either<WrenLib::Logger::ErrorMsg,
                                     engine::Handle<AndroidPermissionAskerSettings>>
  loadFromResource();

  // Registers the asset type by name (done by loadFromResource too).
  static void registerType();
};

}  // namespace com::quillbeam::WrenGame
