// The start screen's Play Games pieces on a headless engine: the sign-in button's icon, the popup's
// opening, closing and buttons, and the editor data checks.
#include <gtest/gtest.h>

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_MainMenu.hpp"
#include "Assets/Plugins/kit_gps_bridge/LeaderboardsAchievements.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace B = com::quillbeam::kit_gps_bridge;
namespace K = com::quillbeam::WrenGame::kit_gps_bridge;
namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
using W::Components::ui::UIClickForwarder;
using Calls = std::vector<std::string>;

// Takes the place of the real binding and records calls in order as text. It starts signed in;
// scores are noted without their value, and achievements submitted to it are ignored.
struct RecordingGps final : K::IGpsBinding {
  Calls calls;
  std::shared_ptr<W::Reactive::RxRef<bool>> in = W::Reactive::RxRef<bool>::a(true);
  void submitScore(const K::LeaderboardId& id, float) override {
    calls.push_back("submitScore " + id.asString());
  }
  void showLeaderboard(const K::LeaderboardId& id) override {
    calls.push_back("showLeaderboard " + id.asString());
  }
  void submitAchievement(const K::AchievementId&) override {}
  void showAchievements() override { calls.push_back("showAchievements"); }
  void signIn() override { calls.push_back("signIn"); }
  // Also lowers the signed-in value, so a log-out click reaches the popup as a sign-out too, as a
  // change of state would.
  void signOut() override {
    calls.push_back("signOut");
    in->setValue(false);
  }
  std::shared_ptr<W::Reactive::IRxVal<bool>> signedIn() const override { return in; }
};

// Keeps the button of each main menu event as an integer, in order of arrival; events of other
// types are skipped by the cast.
struct RecordingAnalytics final : com::quillbeam::WrenGame::Analytics::WrenAnalytics {
  std::vector<int> buttons;
  void report(const com::quillbeam::WrenGame::Analytics::IAnalyticsEvent& e) override {
    if (auto* m = dynamic_cast<const Assets::Code::Init::AE_MainMenu*>(&e))
      buttons.push_back(static_cast<int>(m->button));
  }
};

// Hands the click straight to the object's forwarder, with no hit testing, so it also reaches
// buttons of a hidden popup. The object must carry a UIClickForwarder, since the lookup result is
// dereferenced unchecked.
void click(engine::SceneObject& o) {
  auto& f = *o.getComponent<UIClickForwarder>();
  engine::PointerEventData e;
  f.onPointerClick(e);
}

// Builds a popup whose children are the buttons and wires them to the binding, but leaves Init to
// the tests, so each can choose when the binding goes live.
class ScreenBindingsTest : public wren_test::HeadlessEngineTest {
 protected:
  void SetUp() override {
    HeadlessEngineTest::SetUp();
    scene = &eng().scenes().createScene("Start");
    popup = &scene->createObject("Popup");
    binding = &popup->addComponent<B::LeaderboardsAchievementsBinding>();
    auto button = [&](const char* name) -> engine::SceneObject& {
      auto& b = popup->createChild(name);
      b.addComponent<UIClickForwarder>();
      return b;
    };
    binding->_maxCoinsOpt = engine::Handle<engine::SceneObject>(button("MaxCoins"));
    binding->_achievementsOpt = engine::Handle<engine::SceneObject>(button("Achievements"));
    // This child is deliberately not handed to the binding, although its leaderboard id is set
    // below. That mismatch is what the "is not set" error in the popup test comes from.
    lifetime = &button("Lifetime");
    binding->_closeButton =
        engine::Handle<UIClickForwarder>(*button("Close").getComponent<UIClickForwarder>());
    binding->_logOutButton =
        engine::Handle<UIClickForwarder>(*button("LogOut").getComponent<UIClickForwarder>());
    leaderboards._maxCoinsId = K::LeaderboardIdOption(K::LeaderboardId("max"));
    leaderboards._totalCoinsOverLifetimeId = K::LeaderboardIdOption(K::LeaderboardId("total"));
  }
  // These raw pointers refer to objects in the scene made by SetUp, so they must not be used once
  // that scene is gone.
  engine::Scene* scene = nullptr;
  engine::SceneObject* popup = nullptr;
  engine::SceneObject* lifetime = nullptr;
  B::LeaderboardsAchievementsBinding* binding = nullptr;
  B::Leaderboards leaderboards;
  std::shared_ptr<RecordingGps> gps = std::make_shared<RecordingGps>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(ScreenBindingsTest, ThePopupOpensOnRequestAndClosesOnCloseLogOutAndSignOut) {
  // Init hides the popup, connects the buttons and reports an id that has no button. The missing
  // button is logged as an error and does not stop the others from working.
  B::LeaderboardsAchievementsBinding::Init init(*binding, leaderboards, gps, analytics);
  EXPECT_FALSE(popup->activeSelf()) << "starts hidden";
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "Button for LeaderboardId:total is not set"));
  auto& maxCoins = *binding->_maxCoinsOpt;
  auto& achievements = *binding->_achievementsOpt;

  init.setActive(true);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_TRUE(maxCoins.activeSelf());
  EXPECT_TRUE(lifetime->activeSelf()) << "a button without an id is not this binding's";
  EXPECT_EQ(maxCoins.transform().localScale().x, 0.0f) << "the pop-in starts from nothing";
  // Ten frames are enough for the pop-in to bring the scale from 0 to 1, within the tolerance.
  frames(10);
  EXPECT_NEAR(maxCoins.transform().localScale().x, 1.0f, 1e-3f);

  click(maxCoins);
  click(achievements);
  EXPECT_EQ(gps->calls, (Calls{"showLeaderboard max", "showAchievements"}));
  using Btn = Assets::Code::Init::AE_MainMenu::Button;
  // Each click must reach analytics as well as the games binding, in the same order.
  EXPECT_EQ(analytics->buttons, (std::vector<int>{static_cast<int>(Btn::LeaderboardMaxCoins),
                                                  static_cast<int>(Btn::Achievements)}));

  click(binding->_closeButton->sceneObject());
  EXPECT_FALSE(popup->activeSelf());
  // Re-opening replays the pop-in; setting it open while open does not.
  init.setActive(true);
  EXPECT_EQ(maxCoins.transform().localScale().x, 0.0f);
  frames(10);
  // A replay would put the scale back to 0 at once, so reading 1 without running a frame shows
  // that the call changed nothing.
  init.setActive(true);
  EXPECT_NEAR(maxCoins.transform().localScale().x, 1.0f, 1e-3f);

  // Logging out both closes the popup and signs out of the games binding.
  click(binding->_logOutButton->sceneObject());
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(gps->calls.back(), "signOut");
  // The log-out left the value false, so it goes back to true first; only then is the later false
  // a change that can close the reopened popup.
  gps->in->setValue(true);
  init.setActive(true);
  gps->in->setValue(false);  // a sign-out anywhere closes it
  EXPECT_FALSE(popup->activeSelf());

  // The popup is already closed, so the steps below check that neither a sign-in nor a click
  // brings it back after disposal.
  init.Dispose();
  gps->in->setValue(true);
  click(binding->_closeButton->sceneObject());
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(ScreenBindingsTest, ValidateNamesWhatHasNoButton) {
  struct Case {
    // The flags pair data with its button: worlds with achievementsButton, maxId with maxButton,
    // and totalId with totalButton.
    bool worlds, achievementsButton, maxId, maxButton, totalId, totalButton;
    std::vector<std::string> errors;
  };
  // An error needs data without a button. The reverse is accepted: the last row has a total button
  // but no total id and reports nothing for it. Errors come in a fixed order, achievements first,
  // then the maximum, then the lifetime total.
  const std::vector<Case> cases = {
      {false, false, false, false, false, false, {}},
      {true, false, false, false, false, false, {"achievements has no visual representation"}},
      {true, true, true, true, true, true, {}},
      {false,
       false,
       true,
       false,
       true,
       false,
       {"maxCoinsId has no visual representation", "totalCoinsOverLifetimeId has no visual representation"}},
      {true,
       false,
       true,
       false,
       false,
       true,
       {"achievements has no visual representation", "maxCoinsId has no visual representation"}},
  };
  // One object serves for every button, because validation here depends on whether a handle is set
  // and not on what it points to.
  auto& any = scene->createObject("Any");
  for (const auto& c : cases) {
    B::LeaderboardsAchievementsBinding b;
    B::Achievements a;
    // A single completed-world entry is enough to make an achievements button required.
    if (c.worlds) a._worldsCompleted.push_back({"world-1", K::AchievementId("w1")});
    B::Leaderboards l;
    if (c.maxId) l._maxCoinsId = K::LeaderboardIdOption(K::LeaderboardId("m"));
    if (c.totalId) l._totalCoinsOverLifetimeId = K::LeaderboardIdOption(K::LeaderboardId("t"));
    if (c.achievementsButton) b._achievementsOpt = engine::Handle<engine::SceneObject>(any);
    if (c.maxButton) b._maxCoinsOpt = engine::Handle<engine::SceneObject>(any);
    if (c.totalButton) b._totalCoinsOverLifetimeOpt = engine::Handle<engine::SceneObject>(any);
    std::vector<std::string> texts;
    for (const auto& e : b.validate(a, l)) texts.push_back(e.s);
    EXPECT_EQ(texts, c.errors);
  }
}

TEST_F(ScreenBindingsTest, TheSignInIconMovesOnlyWhileSignedOut) {
  auto& button = scene->createObject("SignIn");
  auto& sign = button.addComponent<B::GpsSignInButtonBinding>();
  auto& icon = button.createChild("Icon");
  // Hidden first, so that the active check after Init proves that Init switched the icon on.
  icon.setActive(false);
  sign._signInButtonIcon = engine::Handle<engine::SceneObject>(icon);
  sign._onClick = engine::Handle<UIClickForwarder>(button.addComponent<UIClickForwarder>());
  auto signedIn = W::Reactive::RxRef<bool>::a(false);
  // The caller supplies the animation, and Init decides when it runs. This one swings linearly
  // from -20 to 20 degrees about z in half a second and back again, so a full cycle takes one
  // second.
  B::GpsSignInButtonBinding::Init init(sign, signedIn, [](engine::Transform& t) {
    return FT::TweenManagerExts::managed(
        FT::Tweener<>::tweenLocalRotation(engine::Handle<engine::Transform>(t), {0, 0, -20}, {0, 0, 20},
                                          FT::Eases::linear, 0.5f),
        FT::TweenManager::Loop::forever(FT::TweenManager::Loop::Mode::YoYo), FT::TweenTime::OnUpdate);
  });
  EXPECT_TRUE(icon.activeSelf());
  frames(2);
  // The swing starts at -20 degrees and crosses zero only halfway, at 0.25 s, so an early sample
  // is off the identity rotation.
  EXPECT_FALSE(icon.transform().localRotation() == engine::Quaternion::identity());
  signedIn->setValue(true);
  frames(2);
  // Signing in must reset the rotation as well as stop the swing; otherwise the icon would stay
  // tilted wherever it was.
  EXPECT_TRUE(icon.transform().localRotation() == engine::Quaternion::identity());
  int clicks = 0;
  // The callback captures clicks by reference, so the subscription must not outlive that variable.
  // Disposing the tracker at the end of the test releases it.
  W::Functional::DisposableTracker tracker;
  init.onClick->subscribe(tracker, [&](const auto&) { ++clicks; });
  click(button);
  EXPECT_EQ(clicks, 1);
  tracker.Dispose();
}

}  // namespace
