#pragma once
// Asks Android, after one explanation dialog, for the dangerous permissions the app requests and does
// not hold yet. The future completes when start-up may go on.

#include <string>

#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidPermissionAskerSettings.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"

namespace com::quillbeam::WrenGame {

class IAndroidPermissionAsker {
 public:
  virtual ~IAndroidPermissionAsker() = default;
  virtual WrenLib::Concurrent::Future<WrenLib::Functional::Unit> askForDangerousPermissions(
      const std::string& bundleIdentifier, const AndroidPermissionAskerSettings& settings) = 0;
};

}  // namespace com::quillbeam::WrenGame
