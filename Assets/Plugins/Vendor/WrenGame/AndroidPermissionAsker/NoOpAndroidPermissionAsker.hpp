#pragma once
// Off Android: logs the call (when debug lines pass) and completes at once.

#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/IAndroidPermissionAsker.hpp"

namespace com::quillbeam::WrenGame {

class NoOpAndroidPermissionAsker final : public IAndroidPermissionAsker {
 public:
  WrenLib::Concurrent::Future<WrenLib::Functional::Unit> askForDangerousPermissions(
      const std::string& bundleIdentifier, const AndroidPermissionAskerSettings& settings) override;
};

}  // namespace com::quillbeam::WrenGame
