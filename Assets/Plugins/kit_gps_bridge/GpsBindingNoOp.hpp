// GpsBindingNoOp: Play Games off Android: never signed in; each call writes one debug line.
#pragma once

#include <memory>

#include "Assets/Plugins/kit_gps_bridge/IGpsBinding.hpp"

namespace com::quillbeam::WrenGame::kit_gps_bridge {

class GpsBindingNoOp final : public IGpsBinding {
 public:
  static const std::shared_ptr<GpsBindingNoOp>& instance();

  void submitScore(const LeaderboardId& id, float score) override;
  void showLeaderboard(const LeaderboardId& id) override;
  void submitAchievement(const AchievementId& id) override;
  void showAchievements() override;
  void signIn() override;
  void signOut() override;
  std::shared_ptr<WrenLib::Reactive::IRxVal<bool>> signedIn() const override { return signedIn_; }

  GpsBindingNoOp();

 private:
  std::shared_ptr<WrenLib::Reactive::IRxVal<bool>> signedIn_;
};

}  // namespace com::quillbeam::WrenGame::kit_gps_bridge
