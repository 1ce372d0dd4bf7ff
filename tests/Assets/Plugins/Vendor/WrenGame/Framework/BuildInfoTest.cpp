// The build constants, the once-only framework start and the stored log level.
#include <gtest/gtest.h>

#include <filesystem>
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_KelmarEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Generated/GeneratedBuildInfo.hpp"
#include "Assets/Plugins/Vendor/WrenGame/ReadLogLevel.hpp"
#include "Assets/Plugins/Vendor/WrenGame/WrenGame.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"

#include "BuildConstants.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UIModule.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace G = com::quillbeam::WrenGame;
namespace W = com::quillbeam::WrenLib;
using W::Components::DebugConsole::DConsole;
using Level = W::Logger::Log::Level;

// Discards each event: gameStart needs a sink, but these tests make no claim about what is
// reported.
struct NullAnalytics final : G::Analytics::WrenAnalytics {
  void report(const G::Analytics::IAnalyticsEvent&) override {}
};

class FrameworkTest : public wren_test::HeadlessEngineTest {
 protected:
  // The base set-up comes first because the modules are added to its engine. The console and
  // framework resets come last, so each test starts with neither of them holding state from an
  // earlier one.
  void SetUp() override {
    HeadlessEngineTest::SetUp();
    // A fresh in-memory store: the overlay switch and the log level start out unset, and nothing
    // is read from or written to the player's real preferences.
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    // The overlay is a UI copy of the game's resource.
    eng().addModule<engine::InputModule>(engine::InputModule::Source::Simulated);
    engine::DeviceOptions o;
    o.headless = true;
    eng().addModule<engine::RenderModule>(o);
    eng().addModule<engine::UIModule>();
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
    eng().scenes().createScene("Start");
    DConsole::resetForTests();
    G::WrenGame::resetForTests();
  }
  // Framework and console state is dropped before the base class tears down, while the engine that
  // the overlay was made in still exists.
  void TearDown() override {
    G::WrenGame::resetForTests();
    DConsole::resetForTests();
    HeadlessEngineTest::TearDown();
  }
  NullAnalytics analytics;
};

TEST(BuildInfo, ConstantsComeFromTheBuild) {
  using G::GeneratedBuildInfo;
  // The version is checked as literal text and, next, against the build's macros, so raising the
  // version in the build means changing this literal too.
  EXPECT_EQ(GeneratedBuildInfo::bundleVersion.asString(), "1.15");
  EXPECT_EQ(GeneratedBuildInfo::bundleVersion,
            W::Data::VersionNumber(WREN_VERSION_MAJOR, WREN_VERSION_MINOR, WREN_VERSION_PATCH, u'.'));
  EXPECT_EQ(GeneratedBuildInfo::buildNumber, static_cast<std::uint32_t>(WREN_BUILD_NUMBER));
  EXPECT_EQ(GeneratedBuildInfo::bundleIdentifier, "com.kelmar.tumbledashkart");
  EXPECT_EQ(GeneratedBuildInfo::emptyScene.name, "Empty");
  EXPECT_EQ(G::BuildPaths::GENERATED_RESOURCES_DIR, G::BuildPaths::GENERATED_DIR / "Resources");
  EXPECT_EQ(
      W::Functional::text(G::AppPartCodeGenerated::KitGpsBridge.get()),
      "KitGpsBridgeBakedData(onGpsLaunchTryToSignInAutomatically: True, firstTimeSignInInteractively: True)");
  EXPECT_EQ(W::Functional::text(G::AppPartCodeGenerated::KelmarWithAdmobMediation.get()),
            "KelmarWithAdmobMediationBakedData(isFeaturingBuild: True)");
  // The publisher's events carry the build's version unless a test sets another.
  EXPECT_EQ(Assets::Code::Init::AE_KelmarEvent::bundleVersion(), GeneratedBuildInfo::bundleVersion);
}

TEST_F(FrameworkTest, GameStartActsOnceAndTheOverlayIsMadeOnce) {
  G::WrenGame::initErrorsInYourFace();
  auto first = G::WrenGame::gameStart(analytics, nullptr);
  EXPECT_TRUE(first.isCompleted()) << "nothing to ask: complete at once";
  // Counted after the first start. If the second start registered its console handler again, the
  // count would grow and the comparison below would fail.
  const std::size_t handlers = DConsole::instance().onShowCount();
  G::WrenGame::initErrorsInYourFace();
  EXPECT_TRUE(G::WrenGame::gameStart(analytics, nullptr).isCompleted());
  EXPECT_EQ(DConsole::instance().onShowCount(), handlers);
  // A release build with the stored switch off starts with the overlay off.
  ASSERT_NE(G::WrenGame::errorsInYourFace(), nullptr);
  // The overlay object exists even when switched off; being off is a matter of its enabled flag,
  // which follows the stored value at start.
  EXPECT_FALSE(G::WrenGame::errorsInYourFace()->enabled());
  EXPECT_FALSE(G::WrenGame::errorsInYourFaceEnabled()->value());
  EXPECT_TRUE(log_.contains(engine::LogKind::Log, "Stage version: "));
}

TEST_F(FrameworkTest, TheStoredLogLevelAppliesAtTheNextStart) {
  auto log = W::Logger::Log::d();
  // Taken from the shared logger before any case runs; it is both the expected result when no
  // usable level is stored and the value restored at the end.
  const Level initial = log->level();
  struct Case {
    std::string what;
    std::function<void()> store;
    Level expected;
  };
  // The first two cases go through the typed value. The third writes a raw string under the same
  // key, so reading it back as a level fails and has to count as nothing stored. The order matters
  // little, since each case overwrites the same entry.
  const std::vector<Case> cases = {
      {"set WARN", [] { G::ReadLogLevel::level()->setValue(W::Functional::Option<Level>(Level::WARN)); },
       Level::WARN},
      {"clear", [] { G::ReadLogLevel::level()->setValue(W::Functional::Option<Level>()); }, initial},
      {"unreadable", [] { engine::PlayerPrefs::shared().setString(G::ReadLogLevel::kKey, "not a level"); },
       initial},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Undoes the previous case: after "set WARN" the logger would otherwise still be at WARN, and
    // "clear" would fail.
    log->setLevel(initial);
    c.store();
    EXPECT_EQ(log->level(), initial) << "the running logger keeps its level";
    // Without this reset gameStart would count as already done and would not apply the stored
    // level.
    G::WrenGame::resetForTests();  // a restart
    G::WrenGame::gameStart(analytics, nullptr);
    EXPECT_EQ(log->level(), c.expected);
  }
  log->setLevel(initial);
}

}  // namespace
