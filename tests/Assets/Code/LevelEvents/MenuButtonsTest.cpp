// The shared settings on a first run, and the offerwall button and its two places.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/LevelEvents/OfferwallButton.hpp"
#include "Assets/Code/Models/PlayerSettings.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_UIButtonClick.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace B = Assets::Code::Screens::Bindings;

// Keeps click events as plain text so a test can compare them in one line. The suffix " +context"
// marks a click that carried a context.
struct RecordingAnalytics final : com::quillbeam::WrenGame::Analytics::WrenAnalytics {
  std::vector<std::string> buttons;
  void report(const com::quillbeam::WrenGame::Analytics::IAnalyticsEvent& e) override {
    // The pointer form of the cast gives null for any other kind of event, which is then ignored.
    if (auto* c = dynamic_cast<const Assets::Code::Init::AE_UIButtonClick*>(&e))
      buttons.push_back(c->buttonName + (c->context.isSome() ? " +context" : ""));
  }
};

class MenuButtonsTest : public wren_test::HeadlessEngineTest {
 protected:
  MenuButtonsTest() : HeadlessEngineTest(wren_test::HeadlessOptions().withUi().withScene("Menu")) {}
};

TEST_F(MenuButtonsTest, AFirstRunReadsTheDefaultsAndStoresThem) {
  // The empty store must be in place before the settings are reset, so that the next read finds no
  // saved value and falls back to the defaults.
  engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
  Assets::Code::Models::PlayerSettings::resetForTests();
  EXPECT_TRUE(Assets::Code::Models::PlayerSettings::localNotificationsEnabled()->value());
  EXPECT_FALSE(Assets::Code::Models::PlayerSettings::accelerometerControls()->value());
  // Reading alone is enough to write the defaults: the test sets neither option, yet both keys now
  // exist.
  EXPECT_TRUE(engine::PlayerPrefs::shared().hasKey("local-notifications-enabled"));
  EXPECT_TRUE(engine::PlayerPrefs::shared().hasKey("accelerometer-controls"));
}

TEST_F(MenuButtonsTest, OfferwallClicksAreReportedOnlyWhileTheImageShows) {
  auto& o = eng().createObject("Offerwall");
  auto& image = o.addComponent<engine::Image>();
  auto& click = o.addComponent<com::quillbeam::WrenLib::Components::ui::UIClickForwarder>();
  auto& b = o.addComponent<B::OfferwallButton>();
  b.image = engine::Handle<engine::Image>(image);
  b.button = engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder>(click);
  b.awake();  // the fields were set after the component woke
  // Waking with its fields set hides the image, so the button starts out unseen until something
  // enables it.
  EXPECT_FALSE(image.enabled());
  // A texture other than the white one already on the image, so the check after init proves that
  // the sprite was replaced.
  auto tex = std::make_shared<engine::Texture2D>(8, 8);
  image.setSprite(engine::Sprite::create(engine::Texture2D::whiteTexture(), engine::Rect(0, 0, 4, 4)));
  RecordingAnalytics analytics;
  b.init(com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<engine::Texture2D>>(tex), analytics);
  ASSERT_NE(image.sprite(), nullptr);
  EXPECT_EQ(image.sprite()->texture(), tex);
  engine::PointerEventData e;
  // Giving the button its texture does not show it. The image is still disabled, so this click
  // goes unreported.
  click.onPointerClick(e);
  EXPECT_TRUE(analytics.buttons.empty());
  image.setEnabled(true);
  click.onPointerClick(e);
  // Exactly one entry, from the second click, and without the context suffix.
  EXPECT_EQ(analytics.buttons, std::vector<std::string>{"Offerwall-click-fixed"});
  // The button was given the local analytics object, and the engine outlives this function, so the
  // button is destroyed while that object still exists.
  o.destroyImmediate();
}

TEST_F(MenuButtonsTest, TheButtonMovesBetweenItsPlacesKeepingItsLocalPlacement) {
  auto& menus = eng().createObject("Menus");
  menus.addComponent<engine::RectTransform>();
  // The two places differ in both axes so that world positions tell them apart. The local offset
  // (-20, 10) gives x = 100 - 20 = 80 under the menus and y = 50 + 10 = 60 under the HUD.
  menus.transform().setPosition({100, 0, 0});
  auto& hud = eng().createObject("HUD");
  hud.addComponent<engine::RectTransform>();
  hud.transform().setPosition({0, 50, 0});
  auto& btn = menus.createChild("Offerwall");
  btn.addComponent<engine::RectTransform>();
  btn.transform().setLocalPosition({-20, 10, 0});
  auto& button = btn.addComponent<B::OfferwallButton>();
  auto& pos = eng().createObject("Positions").addComponent<B::OfferwallButtonPositions>();
  pos._normalPosition = engine::Handle<engine::RectTransform>(*menus.getComponent<engine::RectTransform>());
  pos._playScreenPosition = engine::Handle<engine::RectTransform>(*hud.getComponent<engine::RectTransform>());
  pos._button = engine::Handle<B::OfferwallButton>(button);
  // True selects the play screen place and false the normal one. The move must keep the local
  // position; keeping the world position instead would leave y at 10.
  pos.setPosition(true);
  EXPECT_EQ(btn.parent(), &hud);
  EXPECT_FLOAT_EQ(btn.transform().localPosition().x, -20);
  EXPECT_FLOAT_EQ(btn.transform().position().y, 60);
  pos.setPosition(false);
  EXPECT_EQ(btn.parent(), &menus);
  EXPECT_FLOAT_EQ(btn.transform().position().x, 80);
}

}  // namespace
