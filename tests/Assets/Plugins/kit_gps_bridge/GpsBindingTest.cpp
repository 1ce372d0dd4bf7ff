// The Play Games binding over the fake games client: the sign-in state machine as one table, creation,
// scores and achievements, the user actions' sign-in first, the resume watch, and the no-op binding.
#include <gtest/gtest.h>

#include "Assets/Plugins/kit_gps_bridge/GpsBindingAndroid.hpp"
#include "Assets/Plugins/kit_gps_bridge/GpsBindingNoOp.hpp"
#include "Assets/Plugins/kit_gps_bridge/Sim/FakeGamesClient.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "tests/Assets/Vendor/WrenLib/Android/AndroidFixture.hpp"

namespace {

namespace K = com::quillbeam::WrenGame::kit_gps_bridge;
namespace W = com::quillbeam::WrenLib;
using Calls = std::vector<std::string>;

// One snapshot of the binding's three reactive flags. The defaulted comparison covers all three,
// and the stream operator lets a failed row print them by name.
struct Flags {
  bool signedIn, silent, automatic;
  friend bool operator==(const Flags&, const Flags&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Flags& f) {
    return o << "signedIn=" << f.signedIn << " silent=" << f.silent << " auto=" << f.automatic;
  }
};

class GpsBindingTest : public wren_test::AndroidFixture {
 protected:
  void SetUp() override {
    AndroidFixture::SetUp();
    gps = K::Sim::FakeGamesClient::install();
  }
  // Runs three rounds of deliver() so that an event fired on the fake has reached the binding
  // before a test reads its state.
  void settle() {
    for (int i = 0; i < 3; ++i) deliver();
  }
  // Rebuilds the instance calls on the client class from the JVM call log, in order, as text such
  // as signIn(true). The signedIn query and members whose names start with "is" are left out, so
  // polling does not clutter the expected lists. Tests clear the log first to leave out earlier
  // calls.
  Calls clientCalls() const {
    Calls out;
    for (const auto& c : jvm().callLog().calls())
      if (c.kind == engine::java::JavaCall::Kind::Instance && c.className == K::Client::kJavaClass &&
          c.member != "signedIn" && !c.member.starts_with("is")) {
        std::string t = c.member + "(";
        // The separator goes before every argument but the first. Arguments are appended as
        // logged, so the quotes in submitScore("coins", 12) come from the log and not from here.
        for (std::size_t i = 0; i < c.args.size(); ++i) t += (i ? ", " : "") + c.args[i];
        out.push_back(t + ")");
      }
    return out;
  }
  static Flags flagsOf(const K::GpsBindingAndroid& b) {
    return {b.signedIn()->value(), b.silentSignInEnabled()->value(), b.signInAutomatically()->value()};
  }
  std::shared_ptr<K::Sim::FakeGamesClient> gps;
};

// Each row brings a new binding to its "before" flags, raises one event and compares the flags and
// client calls that follow. A failure clears the silent flag but keeps automatic sign-in, while a
// cancel clears both. A sign-out, or a resume that finds the client signed out, clears the
// automatic flag and keeps the silent one. The argument of signIn is the current silent flag.
TEST_F(GpsBindingTest, SignInStateMachine) {
  enum class Event { Success, Fail, Cancel, Disconnected, ResumeSignedOut, ResumeSignedIn, SignIn, SignOut };
  struct Case {
    Flags before;
    Event event;
    Flags after;
    Calls calls;
  };
  const std::vector<Case> cases = {
      {{false, false, true}, Event::Success, {true, true, true}, {}},
      {{false, true, true}, Event::Fail, {false, false, true}, {}},
      {{false, true, true}, Event::Cancel, {false, false, false}, {}},
      {{true, true, true}, Event::Fail, {false, false, true}, {}},
      {{true, true, true}, Event::Disconnected, {false, true, true}, {}},
      {{true, true, true}, Event::ResumeSignedOut, {false, true, false}, {}},
      {{true, true, true}, Event::ResumeSignedIn, {true, true, true}, {}},
      {{false, true, true}, Event::SignIn, {false, true, true}, {"signIn(true)"}},
      {{false, false, false}, Event::SignIn, {false, false, false}, {"signIn(false)"}},
      {{true, true, true}, Event::SignOut, {false, true, false}, {"signOut()"}},
  };
  int row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE("row " + std::to_string(row++));
    // The binding reads stored sign-in flags when it is created, so each row gets empty
    // preferences; otherwise one row's result could leak into the next.
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    // The fake is installed once for the whole test, so its signed-in state and scripted answer
    // have to be reset for each row.
    gps->script([](auto& s) {
      s.signedIn = false;
      s.signInAnswer.reset();
    });
    auto b = K::GpsBindingAndroid::make(false, true);
    // A success raises signedIn and, as the first row shows, the silent flag too. The other two
    // flags are therefore set only after it has settled; setting them earlier would let the event
    // overwrite silent.
    if (c.before.signedIn) {
      gps->fire("onSignIn");
      settle();
    }
    b->silentSignInEnabled()->setValue(c.before.silent);
    b->signInAutomatically()->setValue(c.before.automatic);
    // A wrong starting state ends the whole test here, because the comparisons after the event
    // would mean nothing.
    ASSERT_EQ(flagsOf(*b), c.before);
    // Drops the calls made by creation and setup, so only those caused by the event are compared.
    jvm().callLog().clear();
    switch (c.event) {
      case Event::Success:
        gps->fire("onSignIn");
        break;
      case Event::Fail:
        gps->fire("onSignInFailed");
        break;
      case Event::Cancel:
        gps->fire("onSignInCanceled");
        break;
      case Event::Disconnected:
        gps->fire("onDisconnected");
        break;
      case Event::ResumeSignedOut:
      case Event::ResumeSignedIn:
        // The client's answer changes before the pause, so the watch started by the resume finds
        // it. Both resume rows share this path and differ only in that answer.
        gps->script([&](auto& s) { s.signedIn = c.event == Event::ResumeSignedIn; });
        engine_->setApplicationPaused(true);
        deliver();
        engine_->setApplicationPaused(false);
        break;
      case Event::SignIn:
        b->signIn();
        break;
      case Event::SignOut:
        b->signOut();
        break;
    }
    // A round is 20 ms, going by the 60 rounds for 1.2 s in the resume watch test, so 70 rounds
    // cover 1.4 s.
    for (int i = 0; i < 70; ++i) deliver();  // past the resume watch's second
    EXPECT_EQ(flagsOf(*b), c.after);
    EXPECT_EQ(clientCalls(), c.calls);
  }
}

TEST_F(GpsBindingTest, CreationSignsOutThenInAsTheStoredFlagsSay) {
  struct Case {
    std::string what;
    bool supported;
    // An empty optional leaves the key unwritten, so the binding falls back to its own default.
    // The first row shows those defaults at work: automatic sign-in is on and silent is off,
    // giving signIn(false).
    std::optional<bool> silentStored, autoStored;
    Calls calls;
  };
  const std::vector<Case> cases = {
      {"first launch: interactive", true, std::nullopt, std::nullopt, {"signOut()", "signIn(false)"}},
      {"after a success: silent", true, true, true, {"signOut()", "signIn(true)"}},
      {"after a cancel: no sign-in", true, false, false, {"signOut()"}},
      {"services missing", false, std::nullopt, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    // The flags must be stored before create(), which acts on them at once.
    if (c.silentStored)
      W::Data::PrefVal<>::player()
          ->boolean(K::GpsBindingAndroid::kSilentSignInKey, false)
          ->setValue(*c.silentStored);
    if (c.autoStored)
      W::Data::PrefVal<>::player()
          ->boolean(K::GpsBindingAndroid::kAutoSignInKey, false)
          ->setValue(*c.autoStored);
    gps->script([&](auto& s) {
      // Missing services are a known status: the Android binding is still created, but it makes no
      // sign-out or sign-in call.
      s.supported = c.supported;
      s.missing = !c.supported;
    });
    jvm().callLog().clear();
    auto b = K::GpsBinding::create(true, true);
    EXPECT_NE(dynamic_cast<K::GpsBindingAndroid*>(b.get()), nullptr);
    EXPECT_EQ(clientCalls(), c.calls);
    // Creation only requests the sign-in. No success event has been fired, so the flag is still
    // false.
    EXPECT_FALSE(b->signedIn()->value());
  }
}

TEST_F(GpsBindingTest, AnUnknownServiceStatusGivesTheNoOpBinding) {
  // Clears supported without marking the services missing, which leaves a status the binding does
  // not know. make() throws on it, while create() logs an error and returns the shared no-op
  // instance.
  gps->script([](auto& s) { s.supported = false; });
  EXPECT_THROW(K::GpsBindingAndroid::make(true, true), std::runtime_error);
  auto b = K::GpsBinding::create(true, true);
  EXPECT_EQ(b, K::GpsBindingNoOp::instance());
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "Internal library error: unknown GGPS status!"));
}

TEST_F(GpsBindingTest, ScoresAndAchievementsGoOutOnlyWhileSignedIn) {
  auto b = K::GpsBindingAndroid::make(false, true);
  jvm().callLog().clear();
  b->submitScore(K::LeaderboardId("coins"), 12.9f);
  b->submitAchievement(K::AchievementId("world1"));
  EXPECT_EQ(clientCalls(), Calls{});
  // Only the client's answer changes here, with no onSignIn event and no delivery round, yet the
  // next calls go out.
  gps->script([](auto& s) { s.signedIn = true; });
  b->submitScore(K::LeaderboardId("coins"), 12.9f);
  b->submitScore(K::LeaderboardId("coins"), -0.5f);
  b->submitAchievement(K::AchievementId("world1"));
  // Scores are rounded down, not toward zero: 12.9 becomes 12 and -0.5 becomes -1. The log was not
  // cleared after the signed-out calls, so this list also shows that those were dropped and not
  // queued.
  EXPECT_EQ(clientCalls(), (Calls{"submitScore(\"coins\", 12)", "submitScore(\"coins\", -1)",
                                  "unlockAchievement(\"world1\")"}));
}

TEST_F(GpsBindingTest, AShowWhileSignedOutSignsInSilentlyFirst) {
  auto b = K::GpsBindingAndroid::make(false, true);
  jvm().callLog().clear();
  b->showAchievements();
  EXPECT_EQ(clientCalls(), Calls{"signIn(true)"});
  // The failure ends the pending show, so the success that follows must not open the achievements.
  gps->fire("onSignInFailed");
  settle();
  gps->fire("onSignIn");  // a later success is not this show's
  settle();
  EXPECT_EQ(clientCalls(), Calls{"signIn(true)"});

  // Puts the client back to signed out, so that the next show has to sign in first again.
  gps->script([](auto& s) { s.signedIn = false; });
  jvm().callLog().clear();
  b->showLeaderboard(K::LeaderboardId("coins"));
  gps->fire("onSignIn");
  settle();
  EXPECT_EQ(clientCalls(), (Calls{"signIn(true)", "showLeaderboard(\"coins\")"}));
  jvm().callLog().clear();
  b->showAchievements();
  EXPECT_EQ(clientCalls(), Calls{"showAchievements()"}) << "signed in: at once";
}

// With the time scale at zero, a watch on scaled time would never end. Three quick pause and
// resume cycles check that repeated resumes do not stack up watches.
TEST_F(GpsBindingTest, TheResumeWatchRunsOnUnscaledTimeAndOnceAtATime) {
  auto b = K::GpsBindingAndroid::make(false, true);
  gps->fire("onSignIn");
  settle();
  engine_->time().setTimeScale(0.0f);
  for (int i = 0; i < 3; ++i) {
    engine_->setApplicationPaused(true);
    deliver();
    engine_->setApplicationPaused(false);
    deliver();
  }
  jvm().callLog().clear();
  for (int i = 0; i < 60; ++i) deliver();  // 1.2 s of unscaled time
  const std::size_t polls = jvm().callLog().count("signedIn");
  EXPECT_GT(polls, 0u);
  // Fifty rounds of 20 ms make up the second, so one poll a round stays within 50, while
  // overlapping watches polling at that rate would exceed it.
  EXPECT_LE(polls, 50u) << "one watch, ending after a second";
  jvm().callLog().clear();
  for (int i = 0; i < 10; ++i) deliver();
  EXPECT_EQ(jvm().callLog().count("signedIn"), 0u);
  EXPECT_TRUE(b->signedIn()->value());
  engine_->time().setTimeScale(1.0f);
}

TEST_F(GpsBindingTest, OffAndroidTheNoOpBindingOnlyLogs) {
  // The platform must be set before create(), which chooses the binding by it.
  engine::Platform::set({.android = false, .editor = false});
  auto b = K::GpsBinding::create(true, true);
  EXPECT_EQ(b, K::GpsBindingNoOp::instance());
  // The level is lowered to DEBUG for the no-op binding's lines and put back to INFO once they
  // have been checked.
  W::Logger::Log::d()->setLevel(W::Logger::Log::Level::DEBUG);
  b->signIn();
  b->submitScore(K::LeaderboardId("abc"), 3.5f);
  b->showLeaderboard(K::LeaderboardId("abc"));
  b->submitAchievement(K::AchievementId("x"));
  b->showAchievements();
  b->signOut();
  EXPECT_FALSE(b->signedIn()->value());
  for (const char* line :
       {"GpsBindingNoOp trying to signIn", "GpsBindingNoOp submitting score: LeaderboardId:abc score 3.5",
        "GpsBindingNoOp show leaderboard: LeaderboardId:abc",
        "GpsBindingNoOp submitting achievement: AchievementId:x", "GpsBindingNoOp showing achievements",
        "GpsBindingNoOp signOut"})
    EXPECT_TRUE(log_.contains(engine::LogKind::Log, line)) << line;
  W::Logger::Log::d()->setLevel(W::Logger::Log::Level::INFO);

  EXPECT_EQ(toString(K::LeaderboardId("abc")), "LeaderboardId:abc");
  // Ids compare by their text, case included, and equal ids must hash alike.
  EXPECT_EQ(K::LeaderboardId("abc"), K::LeaderboardId("abc"));
  EXPECT_EQ(K::LeaderboardId("abc").hashCode(), K::LeaderboardId("abc").hashCode());
  EXPECT_FALSE(K::LeaderboardId("abc") == K::LeaderboardId("Abc"));
}

}  // namespace
