/*
 * Stands in for Play Games by turning each request into a debug line. The signed-in value is a
 * static false, so code that waits for a sign-in gets no change from it.
 */
#include "Assets/Plugins/kit_gps_bridge/GpsBindingNoOp.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValStatic.hpp"

namespace com::quillbeam::WrenGame::kit_gps_bridge {

namespace W = ::com::quillbeam::WrenLib;

namespace {
constexpr const char* kName = "GpsBindingNoOp";

// `kName` fills {0}, so a caller's own arguments start at {1}. The format arrives as a parameter,
// hence the run-time check by fmt.
template <class... Args>
void line(const char* format, const Args&... args) {
  if (auto log = W::Logger::Log::d(); W::Logger::ILogExts::isDebug(log))
    W::Logger::ILogExts::debug(*log, fmt::format(fmt::runtime(format), kName, args...));
}
}  // namespace

// Made on first use and shared by every caller; the binding holds no state that changes.
const std::shared_ptr<GpsBindingNoOp>& GpsBindingNoOp::instance() {
  static const auto binding = std::make_shared<GpsBindingNoOp>();
  return binding;
}

GpsBindingNoOp::GpsBindingNoOp() : signedIn_(W::Reactive::RxValStatic<bool>::a(false)) {}

void GpsBindingNoOp::signIn() {
  line("{0} trying to signIn");
}
void GpsBindingNoOp::signOut() {
  line("{0} signOut");
}
// For the id "abc" the line begins "GpsBindingNoOp submitting score: LeaderboardId:abc score",
// followed by the number.
void GpsBindingNoOp::submitScore(const LeaderboardId& id, float score) {
  line("{0} submitting score: {1} {2} {3}", toString(id), "score", W::Functional::text(score));
}
void GpsBindingNoOp::showLeaderboard(const LeaderboardId& id) {
  line("{0} show leaderboard: {1}", toString(id));
}
void GpsBindingNoOp::submitAchievement(const AchievementId& id) {
  line("{0} submitting achievement: {1}", toString(id));
}
void GpsBindingNoOp::showAchievements() {
  line("{0} showing achievements");
}

}  // namespace com::quillbeam::WrenGame::kit_gps_bridge
