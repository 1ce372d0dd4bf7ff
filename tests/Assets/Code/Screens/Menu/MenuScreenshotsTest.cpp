// Pictures of the settings, about and parental gate screens at 16:9, 4:3 and 2:1, saved for a person to look
// at, with a check that every touch target lies fully on screen.
#include <fmt/format.h>

#include "tests/Assets/Code/Screens/Menu/MenuScreensFixture.hpp"

namespace menu_screens_test {
namespace {

struct Size {
  const char* name;
  int width;
  int height;
};

inline void PrintTo(const Size& s, std::ostream* o) {
  *o << s.name;
}

class MenuScreenshotsTest : public MenuScreensFixture, public ::testing::WithParamInterface<Size> {
 protected:
  MenuScreenshotsTest() : MenuScreensFixture(GetParam().width, GetParam().height) {}

  // Every active clickable object under `root` is inside the screen and at least 90 px in each direction.
  void expectTargetsOnScreen(engine::SceneObject& root) {
    for (auto* f : root.getComponentsInChildren<W::Components::ui::UIClickForwarder>(false)) {
      auto corners = dynamic_cast<engine::RectTransform&>(f->sceneObject().transform()).worldCorners();
      SCOPED_TRACE(f->sceneObject().name());
      EXPECT_GE(corners[0].x, 0);
      EXPECT_GE(corners[0].y, 0);
      EXPECT_LE(corners[2].x, static_cast<float>(GetParam().width));
      EXPECT_LE(corners[2].y, static_cast<float>(GetParam().height));
      EXPECT_GE(corners[2].x - corners[0].x, 90);
      EXPECT_GE(corners[2].y - corners[0].y, 90);
    }
  }
  void save(const std::string& what) {
    settle();
    frame();
    render->readScreen().savePng(fmt::format("{0}/{1}-{2}.png", testOut(), what, GetParam().name));
  }
};

TEST_P(MenuScreenshotsTest, SettingsAndGate) {
  screens->eventStream()->push(E::ScreenEventSettingsButtonClick::instance());
  save("settings");
  expectTargetsOnScreen(*settingsObject);
  screens->eventStream()->push(
      std::make_shared<const E::ScreenEventOpenUrl>("https://example.org/privacy", "About"));
  save("parental-gate");
  expectTargetsOnScreen(*gateObject);
}

TEST_P(MenuScreenshotsTest, About) {
  auto* object = instantiate("Screens/AboutScreen");
  about = std::make_shared<S::AboutScreenBramble::Init>(*object->getComponent<S::AboutScreenBramble>(),
                                                        screens->eventStream(), demoPromo());
  screens->eventStream()->push(E::ScreenEventSettingsButtonClick::instance());
  screens->eventStream()->push(E::ScreenEventAboutButtonClick::instance());
  save("about");
  expectTargetsOnScreen(*object);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreenshotsTest,
                         ::testing::Values(Size{"16x9", 1280, 720}, Size{"4x3", 960, 720},
                                           Size{"2x1", 1440, 720}),
                         [](const auto& info) { return std::string("s") + info.param.name; });

}  // namespace
}  // namespace menu_screens_test
