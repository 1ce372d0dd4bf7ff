// The build's constants and part flags. The version, build number and layout paths come from the build
// (the CMake project version and options); the rest are the build's settings for this game.
//
// Readers: `bundleIdentifier` (whose permissions the permission asker checks), `bundleVersion` (the About
// screen and the "app_version" of the publisher's events), `buildTargetAndroid` (the loader), `emptyScene`
// (the level run and the screen controller). `Parts` tells which framework parts the build contains;
// `AppPartCodeGenerated` carries the build-time settings of the parts that have some.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Assets/Vendor/WrenLib/Data/Filesystem/PathStr.hpp"
#include "Assets/Vendor/WrenLib/Data/VersionNumber.hpp"
#include "Assets/Vendor/WrenLib/Data/scenes/SceneName.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"

namespace com::quillbeam::WrenGame {

struct GeneratedBuildInfo {
  static const std::string productName;
  static const std::string productShortName;
  static const std::string bundleIdentifier;
  static const std::string jsonName;
  static const std::array<std::string, 1> analyticsIds;
  static const WrenLib::Data::VersionNumber bundleVersion;
  // The build's number (the store's version code), 0 unless the build sets one.
  static const std::uint32_t buildNumber;
  static const WrenLib::Functional::Option<std::string> gameVariantName;
  static const bool buildTargetAndroid;
  static const WrenLib::Data::scenes::SceneName emptyScene;
};

struct Parts {
  static constexpr bool firebase = true;
  static constexpr bool firebase_messaging = false;
  static constexpr bool google_play_services = true;
  static constexpr bool info_overlay = false;
  static constexpr bool kelmar_with_admob_mediation = true;
  static constexpr bool wrengame = true;
  static constexpr bool wrengame_extended_application = true;
  static constexpr bool wrengame_extended_stage_activity = true;
  static constexpr bool kit_gps_bridge = true;
  static constexpr bool ut_notifications = true;
};

struct KitGpsBridgeBakedData {
  bool onGpsLaunchTryToSignInAutomatically = false;
  bool firstTimeSignInInteractively = false;
  WREN_RECORD(KitGpsBridgeBakedData, onGpsLaunchTryToSignInAutomatically, firstTimeSignInInteractively)
};

namespace KelmarWithAdmobMediation {
struct KelmarWithAdmobMediationBakedData {
  // A featuring build never shows the permission explanation dialog.
  bool isFeaturingBuild = false;
  WREN_RECORD(KelmarWithAdmobMediationBakedData, isFeaturingBuild)
};
}  // namespace KelmarWithAdmobMediation

struct AppPartCodeGenerated {
  static const WrenLib::Functional::Option<WrenLib::Functional::Unit> GooglePlayServices;
  static const WrenLib::Functional::Option<KitGpsBridgeBakedData> KitGpsBridge;
  static const WrenLib::Functional::Option<KelmarWithAdmobMediation::KelmarWithAdmobMediationBakedData>
      KelmarWithAdmobMediation;
};

struct SpritePackerBuildSettings {
  enum class TextureFormat : std::uint8_t { ASTC_RGBA_8x8 = 0 };
  // The sprite atlases' format; the loader drops to the lowest quality where it is not supported.
  static const WrenLib::Functional::Option<TextureFormat> textureOverride;
};

struct BuildPaths {
  static const WrenLib::Filesystem::PathStr GENERATED_DIR;
  static const WrenLib::Filesystem::PathStr GENERATED_RESOURCES_DIR;
  static const WrenLib::Filesystem::PathStr STREAMING_ASSETS_DIR;
};

}  // namespace com::quillbeam::WrenGame
