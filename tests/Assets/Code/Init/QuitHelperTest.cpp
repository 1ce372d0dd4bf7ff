// A yes to the exit question ends the game on every platform, through the Java helper where there is one.
#include <gtest/gtest.h>

#include "Assets/Code/Init/QuitHelper.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/java/Jvm.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace Q = Assets::Code::Init::QuitHelper;

struct Case {
  const char* name;
  bool android;
  bool helperInstalled;
  // Counts the Java exit calls, so 0 against 1 tells the engine's own path from the helper's.
  std::size_t helperExits;
  bool errorLogged;
};

class QuitHelperTest : public wren_test::HeadlessEngineTest, public ::testing::WithParamInterface<Case> {
 protected:
  // The platform is global to the process. Resetting it here also covers a test that failed, so no
  // later test inherits the Android setting.
  ~QuitHelperTest() override { engine::Platform::resetForTests(); }
};

TEST_P(QuitHelperTest, YesQuitsThroughTheHelperOnAndroidAndThroughTheEngineElsewhere) {
  const Case& c = GetParam();
  auto& jvm = engine::java::Jvm::instance();
  // The desktop row installs the helper too, so its count of 0 shows that the platform decides,
  // not a missing helper.
  if (c.helperInstalled) Q::installFake(jvm);
  engine::Platform::set({.android = c.android});

  Q::AN_Exit();

  // Holds in the row with no helper as well: the error is logged and the engine still quits.
  EXPECT_TRUE(eng().quitRequested());
  EXPECT_EQ(jvm.callLog().count("com.farrowin.quit_helper.AN_QuitHelper.AN_Exit"), c.helperExits);
  EXPECT_EQ(log_.contains(engine::LogKind::Error, "Quit helper failed"), c.errorLogged);
}

INSTANTIATE_TEST_SUITE_P(Platforms, QuitHelperTest,
                         ::testing::Values(Case{"desktop", false, true, 0, false},
                                           Case{"android", true, true, 1, false},
                                           Case{"android_without_the_helper", true, false, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
