// Client: the games client of the companion library, made on Android only (elsewhere every call does
// nothing and the services count as Disabled). Construction asks the client which service status holds;
// when none does it fails with "Internal library error: unknown GGPS status!".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Plugins/kit_gps_bridge/ConnectionCallbacks.hpp"
#include "engine/platform/java/JavaObject.hpp"

namespace com::quillbeam::WrenGame::kit_gps_bridge {

class Client {
 public:
  static constexpr const char* kJavaClass = "com.quillbeam.kit_gps_bridge.KITGamesClient";
  enum class ServiceStatus : std::uint8_t {
    Supported = 0,
    Missing = 1,
    VersionUpdateRequired = 2,
    Disabled = 3,
    Invalid = 4
  };

  Client();

  const std::shared_ptr<ConnectionCallbacks>& callbacks() const { return callbacks_; }
  ServiceStatus serviceStatus() const { return serviceStatus_; }

  bool supported() const { return serviceStatus_ == ServiceStatus::Supported; }
  // Asked anew at each read.
  bool signedIn() const;
  void signIn(bool signInSilently) const;
  void signOut() const;
  void submitScore(const std::string& leaderboardId, std::int64_t value) const;
  void unlockAchievement(const std::string& achievementId) const;
  void showLeaderboard(const std::string& leaderboardId) const;
  void showAchievements() const;

 private:
  std::shared_ptr<ConnectionCallbacks> callbacks_;
  ServiceStatus serviceStatus_ = ServiceStatus::Disabled;
  std::shared_ptr<::engine::java::JavaObject> client_;
};

std::string toString(Client::ServiceStatus s);

}  // namespace com::quillbeam::WrenGame::kit_gps_bridge
