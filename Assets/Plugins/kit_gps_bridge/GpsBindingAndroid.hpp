// GpsBindingAndroid: Play Games through the companion library's games client.
//
// Sign-in state (the two flags persist across runs):
//   result Success: signed in, silent sign-in from now on, automatic sign-in on;
//   result Fail:    signed out, the next sign-in interactive, automatic sign-in stays on;
//   result Cancel:  signed out, interactive, automatic sign-in off until the next success;
//   disconnected:   signed out;  signOut: signed out, automatic sign-in off;
//   resume:         the client is watched for up to 1 s; a client found signed out means signed out
//                   and automatic sign-in off (a sign-out in the services' own screens).
// At creation the client is signed out, then signed in (silently when allowed) when automatic sign-in
// is on. Results and disconnects reach the state on the main thread. The resume watch counts unscaled
// time, so a game paused at time scale 0 does not keep it polling, and only one watch runs at a time.
#pragma once

#include <memory>

#include "Assets/Plugins/kit_gps_bridge/Client.hpp"
#include "Assets/Plugins/kit_gps_bridge/IGpsBinding.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"

namespace com::quillbeam::WrenGame::kit_gps_bridge {

class GpsBindingAndroid final : public IGpsBinding, public std::enable_shared_from_this<GpsBindingAndroid> {
 public:
  static constexpr const char* kSilentSignInKey = "silent_sign_in_is_enabled";
  static constexpr const char* kAutoSignInKey = "auto_sign_in_enabled";

  // Throws what the Client throws (an unknown service status).
  static std::shared_ptr<GpsBindingAndroid> make(bool signInAutomatically, bool firstTimeSignInInteractively);

  void submitScore(const LeaderboardId& id, float score) override;
  void showLeaderboard(const LeaderboardId& id) override;
  void submitAchievement(const AchievementId& id) override;
  void showAchievements() override;
  void signIn() override;
  void signOut() override;
  std::shared_ptr<WrenLib::Reactive::IRxVal<bool>> signedIn() const override;

  const Client& client() const { return *client_; }
  const std::shared_ptr<WrenLib::Data::PrefVal<bool>>& silentSignInEnabled() const {
    return silentSignInEnabled_;
  }
  const std::shared_ptr<WrenLib::Data::PrefVal<bool>>& signInAutomatically() const {
    return _signInAutomatically;
  }

 private:
  GpsBindingAndroid(bool signInAutomatically, bool firstTimeSignInInteractively);
  void start();
  void applySignInResult(GooglePlayServicesSignInResult r);
  void signInPrivate(bool silently);
  void userAction(Act<> action);
  void startSignOutWatch();

  std::shared_ptr<Client> client_;
  std::shared_ptr<WrenLib::Data::PrefVal<bool>> silentSignInEnabled_;
  std::shared_ptr<WrenLib::Data::PrefVal<bool>> _signInAutomatically;
  std::shared_ptr<WrenLib::Reactive::IRxRef<bool>> _signedIn;
  std::shared_ptr<bool> watching_ = std::make_shared<bool>(false);
};

}  // namespace com::quillbeam::WrenGame::kit_gps_bridge
