/*
 * Makes one Java games client through the engine's Java bridge and forwards calls to it. The
 * constructor builds the callback proxy, hands it to the Java object, then asks that object which
 * service status holds. The other methods test `client_` first, so a Client made off Android
 * answers "not signed in" and drops requests without touching Java.
 */
#include "Assets/Plugins/kit_gps_bridge/Client.hpp"

#include <stdexcept>

#include "engine/platform/Platform.hpp"
#include "engine/platform/java/JavaClass.hpp"

namespace com::quillbeam::WrenGame::kit_gps_bridge {

namespace jni = ::engine::java;

Client::Client() {
  // Leaves `callbacks_` and `client_` null, so users of `callbacks()` have to test the pointer.
  if (!engine::Platform::isAndroid()) return;
  callbacks_ = std::make_shared<ConnectionCallbacks>();
  client_ =
      jni::JavaClass::forName(kJavaClass)->construct({std::shared_ptr<jni::InterfaceProxy>(callbacks_)});
  // The first probe to answer true wins and the rest are not asked: "isSupported" false, then
  // "isServiceMissing" true, gives Missing.
  const std::pair<const char*, ServiceStatus> probes[] = {
      {"isSupported", ServiceStatus::Supported},
      {"isServiceMissing", ServiceStatus::Missing},
      {"isServiceVersionUpdateRequired", ServiceStatus::VersionUpdateRequired},
      {"isServiceDisabled", ServiceStatus::Disabled},
      {"isServiceInvalid", ServiceStatus::Invalid}};
  for (const auto& [method, status] : probes) {
    if (jni::as<bool>(client_->call(method))) {
      serviceStatus_ = status;
      return;
    }
  }
  // Throwing here means no Client exists at all; `GpsBinding::create` catches it and falls back to
  // the no-op binding.
  throw std::runtime_error("Internal library error: unknown GGPS status!");
}

bool Client::signedIn() const {
  return client_ && jni::as<bool>(client_->call("signedIn"));
}
// Returns no outcome: that arrives later through `OnSignIn` of the callbacks.
void Client::signIn(bool signInSilently) const {
  if (client_) client_->call("signIn", {signInSilently});
}
void Client::signOut() const {
  if (client_) client_->call("signOut");
}
void Client::submitScore(const std::string& leaderboardId, std::int64_t value) const {
  if (client_) client_->call("submitScore", {leaderboardId, value});
}
void Client::unlockAchievement(const std::string& achievementId) const {
  if (client_) client_->call("unlockAchievement", {achievementId});
}
void Client::showLeaderboard(const std::string& leaderboardId) const {
  if (client_) client_->call("showLeaderboard", {leaderboardId});
}
void Client::showAchievements() const {
  if (client_) client_->call("showAchievements");
}

std::string toString(Client::ServiceStatus s) {
  switch (s) {
    case Client::ServiceStatus::Supported:
      return "Supported";
    case Client::ServiceStatus::Missing:
      return "Missing";
    case Client::ServiceStatus::VersionUpdateRequired:
      return "VersionUpdateRequired";
    case Client::ServiceStatus::Disabled:
      return "Disabled";
    case Client::ServiceStatus::Invalid:
      return "Invalid";
  }
  // Reached for a value outside the enum, so 7 gives "7".
  return std::to_string(static_cast<int>(s));
}

}  // namespace com::quillbeam::WrenGame::kit_gps_bridge
