// Every menu screen of the demo edition reached by clicks on its buttons and left by the back key, headless,
// as one table walked in order: the screen shown, the action, the screen shown after it and the screens
// reported to analytics on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Assets/Code/Init/GameTypes.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/Sim/FakeKelmarSdk.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/input/InputControlType.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "tests/Assets/Code/Init/MenuDriver.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace fs = std::filesystem;

// The top-level screen objects of the menus.
const std::vector<std::string> kScreens = {
    "StartScreen",
    "SettingsScreen",
    "AboutScreen",
    "ParentalGateScreen",
    "WorldSelectScreen",
    "CarSelectScreen",
    "CarCustomizationScreen",
    "LevelSelectScreen",
};

// The name serves twice, in the test's suffix and in the screenshot file names, so it has to
// differ between sizes and suit both.
struct Size {
  const char* name;
  int width, height;
};

// "TDLogEvent(Homescreen, {..., Action=TapSettings}, Homescreen)" -> "Homescreen TapSettings";
// "FlurryLogEvent(car_selected, {car=DemoJeep})" -> "car_selected".
std::string byName(const std::string& call) {
  // The first argument lies between the opening parenthesis and the first comma after it. For
  // FlurryLogEvent(car_selected, {car=DemoJeep}) that is car_selected. A call with a single
  // argument has no comma, and the substring then runs to the end, closing parenthesis included.
  const auto open = call.find('(');
  const auto comma = call.find(',', open);
  std::string out = call.substr(open + 1, comma - open - 1);
  const auto action = call.find("Action=");
  // The 7 is the length of "Action=". The value stops at the next comma or closing brace, so it is
  // found whether or not the action is the last entry.
  if (action != std::string::npos)
    out += " " + call.substr(action + 7, call.find_first_of(",}", action) - action - 7);
  return out;
}

class MenuScreensRoad : public menu_test::MenuDriverTest, public ::testing::WithParamInterface<Size> {
 protected:
  // GetParam is a static function in gtest, so it can be read here although the WithParamInterface
  // base is constructed only after MenuDriverTest.
  MenuScreensRoad()
      : MenuDriverTest(wren_test::HeadlessOptions().withInput().withRender().withUi().withAudio().screen(
            GetParam().width, GetParam().height)) {
    // Seeded before it is shared, and shared before boot loads the first scene, so the menus start
    // with a returning player's values.
    auto prefs = engine::PlayerPrefs::inMemory();
    menu_test::seedReturningPlayer(*prefs);
    engine::PlayerPrefs::setShared(std::move(prefs));
  }
  ~MenuScreensRoad() override {
    // The shared preferences outlive the fixture. A fresh empty set keeps this walk's choices out
    // of the next test.
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    Assets::Code::Level::resetForTests();
  }

  void boot() {
    engine::PhysicsScene2D::of(eng());
    Assets::Code::Init::registerGameTypes();
    auto& module = eng().addModule<engine::DataModule>(wren::sourcePath("Assets"));
    sdk = KelmarStageWrapper::Sim::FakeKelmarSdk::install();
    eng().scenes().loadScene(*module.firstScene());
    com::quillbeam::WrenLib::Concurrent::OnMainThread::init();
    // A failed ASSERT leaves only boot, not the test that called it. The walk then stops at its
    // own first check, which wants StartScreen shown.
    ASSERT_TRUE(waitFor("StartScreen")) << errors();
  }
  std::string failureDetail() const override { return errors(); }
  std::string errors() const {
    std::string out;
    for (const auto& r : log_.records())
      if (r.kind == engine::LogKind::Error || r.kind == engine::LogKind::Exception) out += r.message + "\n";
    return out;
  }
  // The one menu screen shown ("" when none, "a+b" when more than one).
  std::string shown() {
    // Names are joined in the order of kScreens, so a start screen that lingers under the settings
    // gives "StartScreen+SettingsScreen" and fails the comparison with both names in the message.
    // A screen absent from kScreens is not noticed.
    std::string out;
    for (const auto& s : kScreens)
      if (active(s)) out += (out.empty() ? "" : "+") + s;
    return out;
  }
  void save(const std::string& name) {
    const char* out = std::getenv("WREN_TEST_OUT");
    const fs::path dir = out ? out : "test-out";
    fs::create_directories(dir);
    // The size's name is part of the file name, so the runs at different sizes do not overwrite
    // each other's pictures.
    render->readScreen().savePng((dir / fmt::format("MenuRoad_{0}_{1}.png", GetParam().name, name)).string());
  }
  void settle(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  std::shared_ptr<KelmarStageWrapper::Sim::FakeKelmarSdk> sdk;
};

TEST_P(MenuScreensRoad, EachScreenByItsButtonsAndTheBackKey) {
  boot();
  settle(180);  // the start screen's buttons drop in
  struct Row {
    std::string screen;
    std::string action;  // a button's name, "back" for the back key, "pad back" for the gamepad's back button
    std::string next;
    // Compared whole and in order: an empty list means that the step must report nothing.
    std::vector<std::string> reported;  // analytics events, by name (and action)
  };
  // The rows form one continuous walk without a restart between them, so each row's next has to be
  // the screen of the row after it. A row added in the middle must lead back to where the
  // following one starts.
  const std::vector<Row> rows = {
      {"StartScreen", "StartSettingsButton", "SettingsScreen", {"Homescreen TapSettings"}},
      {"SettingsScreen", "About", "AboutScreen", {}},
      {"AboutScreen", "PrivacyPolicy", "ParentalGateScreen", {}},
      {"ParentalGateScreen", "back", "AboutScreen", {}},
      {"AboutScreen", "Close", "SettingsScreen", {}},
      {"SettingsScreen", "back", "StartScreen", {"Homescreen Opened"}},
      {"StartScreen", "PlayButton", "WorldSelectScreen", {"ui_button_click", "Homescreen TapPlayButton"}},
      {"WorldSelectScreen",
       "World Meadow",
       "CarSelectScreen",
       {"world_selected", "local_notification_scheduled"}},
      {"CarSelectScreen", "Car DemoJeep", "CarCustomizationScreen", {}},
      // The car counts as chosen once its customisation goes on to play.
      {"CarCustomizationScreen", "Play", "LevelSelectScreen", {"car_selected"}},
      {"LevelSelectScreen", "BackButton", "CarCustomizationScreen", {}},
      {"CarCustomizationScreen", "back", "CarSelectScreen", {}},
      {"CarSelectScreen", "back", "WorldSelectScreen", {}},
      {"WorldSelectScreen", "pad back", "StartScreen", {"Homescreen Opened"}},
  };
  const int pad = sim().attachGamepad();
  // A frame passes between attaching the gamepad and the first action.
  frame();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.screen + " / " + r.action);
    ASSERT_EQ(shown(), r.screen) << errors();
    // The event list keeps growing over the walk; its length before the action marks where this
    // row's own events begin.
    const std::size_t before = sdk->analyticsEvents().size();
    if (r.action == "back") {
      back(40);
    } else if (r.action == "pad back") {
      sim().pressControl(pad, engine::InputControlType::Back);
      // Press and release are a frame apart, so that the button is seen held down for a frame.
      frame();
      sim().releaseControl(pad, engine::InputControlType::Back);
      settle(40);
    } else
      click(r.action, 40);
    ASSERT_TRUE(waitFor(r.next)) << errors();
    // The next screen can be active while the last one is still leaving. These frames let it go,
    // since the check below accepts the next screen alone.
    settle(20);
    EXPECT_EQ(shown(), r.next);
    // r refers into rows, so the pointer difference is its index: the first row saves
    // 01_SettingsScreen and the pictures sort in walking order.
    save(fmt::format("{0:02}_{1}", &r - rows.data() + 1, r.next));
    // Read after the settling frames, so events that come late in the change of screen still count
    // for this row.
    const auto all = sdk->analyticsEvents();
    std::vector<std::string> reported;
    for (std::size_t i = before; i < all.size(); ++i) reported.push_back(byName(all[i]));
    EXPECT_EQ(reported, r.reported);
  }
  // No row presses back on the start screen, where it would ask about quitting, so the walk must
  // end with the game still running.
  EXPECT_FALSE(eng().quitRequested());
  EXPECT_EQ(log_.count(engine::LogKind::Exception), 0u) << errors();
}

// The suffix becomes s16x9 or s4x3.
INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreensRoad,
                         ::testing::Values(Size{"16x9", 1280, 720}, Size{"4x3", 960, 720}),
                         [](const auto& info) { return std::string("s") + info.param.name; });

}  // namespace
