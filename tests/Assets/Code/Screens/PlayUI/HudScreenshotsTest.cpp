// Pictures of the standard HUD over the Meadow demo level with the demo car (driving, and paused), and of
// the revive popup, at 16:9 and 4:3, saved under $WREN_TEST_OUT for a person to look at; with a check
// that every touch target of the HUD lies fully on screen and is big enough for a small finger.

#include <fmt/format.h>

#include "Assets/Code/Level.hpp"
#include "Assets/Code/LevelsTypes.hpp"
#include "Assets/Code/Screens/PlayUI/RevivePopupBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIDownUpForwarder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SortingLayer.hpp"
#include "tests/Assets/Code/Screens/PlayUI/HudFixture.hpp"

namespace hud_test {
namespace {

namespace Ad = com::quillbeam::WrenGame::AdNetworks;

class AlwaysAvailableAds final : public Ad::RewardedAds {
 public:
  std::shared_ptr<W::Reactive::IRxVal<Ad::AdAvailability>> rewardedAdAvailable(
      const Ad::RewardedPlacement&) override {
    return W::Reactive::RxVal<Ad::AdAvailability>::cached(Ad::AdAvailability::Available);
  }
  W::Functional::Option<Ad::RewardedAdResult> showRewarded(const std::string&,
                                                           const Ad::RewardedPlacement&) override {
    return {};
  }
};

struct Size {
  const char* name;
  int width;
  int height;
};
inline void PrintTo(const Size& s, std::ostream* o) {
  *o << s.name;
}

class HudScreenshotsTest : public HudFixture, public ::testing::WithParamInterface<Size> {
 protected:
  HudScreenshotsTest() : HudFixture(GetParam().width, GetParam().height) {
    Assets::Code::registerLevelsTypes();
    Assets::Code::Level::resetForTests();
    eng.scenes().loadScene("Levels/Meadow Level 1.json", engine::LoadSceneMode::Additive);
    engine::SortingLayer::define({"Default", "Car"});
    spawnCar({-9, 0.5f}, false, true);
    buildHud();
  }
  ~HudScreenshotsTest() override { Assets::Code::Level::resetForTests(); }

  // The level's camera a little ahead of the car.
  void follow() {
    auto* cam = eng.scenes().findObject("Main Camera");
    ASSERT_NE(cam, nullptr);
    const auto p = car->body()->position();
    cam->transform().setPosition({p.x + 3, p.y + 1.0f, -10});
  }
  void save(const std::string& what) {
    frame();
    render->readScreen().savePng(fmt::format("{0}/{1}-{2}.png", testOut(), what, GetParam().name));
  }
  // Every active touch target under `root` lies on screen and is at least `minSize` px each way.
  void expectTargets(engine::SceneObject& root, float minSize) {
    std::vector<engine::Component*> targets;
    for (auto* f : root.getComponentsInChildren<W::Components::ui::UIClickForwarder>(false))
      targets.push_back(f);
    for (auto* f : root.getComponentsInChildren<W::Components::ui::UIDownUpForwarder>(false))
      targets.push_back(f);
    for (auto* t : targets) {
      auto& o = t->sceneObject();
      if (o.name() == "Tint") continue;  // the full-screen backdrop
      auto c = dynamic_cast<engine::RectTransform&>(o.transform()).worldCorners();
      SCOPED_TRACE(o.name());
      EXPECT_GE(c[0].x, 0);
      EXPECT_GE(c[0].y, 0);
      EXPECT_LE(c[2].x, static_cast<float>(GetParam().width));
      EXPECT_LE(c[2].y, static_cast<float>(GetParam().height));
      EXPECT_GE(c[2].x - c[0].x, minSize);
      EXPECT_GE(c[2].y - c[0].y, minSize);
    }
  }
};

// No two of the HUD's controls share a pixel, so a finger never presses two at once.
void expectNoOverlap(const std::vector<engine::SceneObject*>& controls) {
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      auto a = dynamic_cast<engine::RectTransform&>(controls[i]->transform()).worldCorners();
      auto b = dynamic_cast<engine::RectTransform&>(controls[j]->transform()).worldCorners();
      const bool apart = a[2].x <= b[0].x || b[2].x <= a[0].x || a[2].y <= b[0].y || b[2].y <= a[0].y;
      EXPECT_TRUE(apart) << controls[i]->name() << " overlaps " << controls[j]->name();
    }
}

TEST_P(HudScreenshotsTest, StandardHudOverTheMeadow) {
  steps(20);
  touchDown(1, named("Go Zone/Go"));
  steps(45);
  follow();
  save("hud-standard");
  expectTargets(*hudObject, 140);
  expectNoOverlap({&named("Go Zone"), &named("Back Button"), &named("Pause Button"),
                   &hud->tilt->backing->leftButton->sceneObject(),
                   &hud->tilt->backing->rightButton->sceneObject()});
  EXPECT_GT(car->body()->position().x, -7.5f) << "the go pedal drove the car";
  touchUp(1, named("Go Zone/Go"));

  EXPECT_TRUE(hud->handleBack());
  for (int i = 0; i < 10; ++i) eng.tick(0.05f);
  save("hud-paused");
  expectTargets(hud->pausePanel->sceneObject(), 100);
  EXPECT_TRUE(hud->handleBack());
  for (int i = 0; i < 10; ++i) eng.tick(0.05f);
}

TEST_P(HudScreenshotsTest, RevivePopupOverTheMeadow) {
  steps(20);
  touchDown(1, named("Go Zone/Go"));
  steps(45);
  touchUp(1, named("Go Zone/Go"));
  follow();
  auto* tmpl = engine::Resources::instance().load<engine::Template>("UI/HUD/RevivePopup");
  ASSERT_NE(tmpl, nullptr);
  auto* object = tmpl->instantiate(canvasRect->transform());
  AlwaysAvailableAds ads;
  S::RevivePopupBinding::Init popup(*object->getComponent<S::RevivePopupBinding>(), ads);
  popup.setActive(false);
  auto stop = W::Components::TimeScaleMultiplier::a(0, true);
  ASSERT_TRUE(popup.showPopup().isSome());
  for (int i = 0; i < 15; ++i) eng.tick(0.05f);
  save("revive-popup");
  expectTargets(*object, 100);
  stop->setActive(false);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudScreenshotsTest,
                         ::testing::Values(Size{"16x9", 1280, 720}, Size{"4x3", 960, 720}),
                         [](const auto& info) { return std::string("s") + info.param.name; });

}  // namespace
}  // namespace hud_test
