// Pictures of the standard HUD over the Meadow demo level with the demo car (driving, and paused), and of
// the revive popup, at 16:9 and 4:3, saved under $WREN_TEST_OUT for a person to look at; with a check
// that every touch target of the HUD lies fully on screen and is big enough for a small finger.

#include <fmt/format.h>

#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/Screens/PlayUI/RevivePopupBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIDownUpForwarder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SortingLayer.hpp"
#include "tests/Assets/Code/Screens/PlayUI/HudFixture.hpp"

#include "Assets/Code/Screens/PlayUI/SeekingProjectilePlayUI.hpp"
#include "Assets/Code/Weapons/TriggerAreaReporter.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/SpriteRenderer.hpp"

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

// The seeking-projectile HUD from its template over the Meadow, on a car given the homing-shot parts: the
// marker sits over the crate in the car's target area, and holding the shot button fires once per second.
TEST_P(HudScreenshotsTest, SeekingProjectileHudMarksItsTarget) {
  namespace Wp = Assets::Code::Weapons;
  // The standard HUD of the fixture makes way.
  run->hud = nullptr;
  hud.reset();
  tracker.Dispose();
  hudObject->destroyImmediate();
  auto* tmpl = engine::Resources::instance().load<engine::Template>("UI/HUD/SeekingProjectileHUD");
  ASSERT_NE(tmpl, nullptr);
  engine::DataReport report;
  hudObject = tmpl->instantiate(canvasRect->sceneObject().scene(), canvasRect, report);
  ASSERT_NE(hudObject, nullptr) << report.text();
  auto* seekingBacking = hudObject->getComponent<S::SeekingProjectilePlayUI>();
  ASSERT_NE(seekingBacking, nullptr);

  auto& binding = carRoot->addComponent<Wp::CarSeekingProjectileBinding>();
  binding.cooldown = 1;
  auto& area = carRoot->createChild("Target Area");
  auto& areaBody = area.addComponent<engine::Rigidbody2D>();
  areaBody.setBodyType(engine::RigidbodyType2D::Kinematic);
  auto& ahead = carRoot->createChild("Shot Direction");
  ahead.transform().setLocalPosition({10, 0, 0});

  steps(60);
  follow();
  const auto p = car->body()->position();
  // A crate of the level's own kind, held still in the air ahead of the car.
  engine::DataReport crateReport;
  auto* crateTemplate = dynamic_cast<engine::Template*>(engine::Resources::instance().loadAsset(
      "Levels/Meadow/Props/Floating Crate.json", engine::AssetType::of<engine::Template>(), crateReport));
  ASSERT_NE(crateTemplate, nullptr) << crateReport.text();
  auto& crate = *crateTemplate->instantiate(eng.scenes().findObject("Level")->scene());
  crate.setTag(Wp::kTargetableTag);
  crate.transform().setPosition({p.x + 5, p.y + 1.6f, 0});
  crate.getComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
  auto& crateCollider = *crate.getComponent<engine::BoxCollider2D>();
  crate.addComponent<Wp::Target>();

  S::StandardPlayUI::StandardPlayUIParameters params;
  params.baseParameters.car = car;
  params.baseParameters.goEnabled = goEnabled;
  params.baseParameters.tiltEnabled = tiltEnabled;
  params.baseParameters.actionsEnabled = actionsEnabled;
  params.baseParameters.healthBindingState =
      W::Reactive::RxVal<S::StandardPlayUIBase::HealthBindingState>::cached(
          S::StandardPlayUIBase::HealthBindingState::SameAsGoButton);
  params.baseParameters.dialogFactory = factory.get();
  params.setControlsActive = [this](BS s) {
    goEnabled->setValue(s);
    tiltEnabled->setValue(s);
    actionsEnabled->setValue(s);
  };
  auto* levelCamera = eng.scenes().findObject("Main Camera")->getComponent<engine::Camera>();
  auto seeking = std::make_unique<S::SeekingProjectilePlayUI::Init>(
      *seekingBacking, binding, params, engine::Handle<engine::Camera>(levelCamera), [] { return true; },
      engine::Handle<engine::Transform>(&ahead.transform()), areaBody, *car, params.setControlsActive);
  ASSERT_NE(seeking->module, nullptr);
  run->hud = seeking.get();
  area.getComponent<Wp::TriggerAreaReporter>()->onTriggerEnter2D(crateCollider);
  steps(2);
  auto& marker = named("Target Layer/Target Marker");
  ASSERT_TRUE(marker.activeSelf());
  save("hud-seeking-projectile");
  // The marker's centre is where the camera shows the crate.
  const engine::Vector3 v = levelCamera->worldToViewportPoint(crate.transform().position());
  const engine::Vector2 c = centre(marker);
  EXPECT_NEAR(c.x, v.x * static_cast<float>(GetParam().width), 3.0f);
  EXPECT_NEAR(c.y, v.y * static_cast<float>(GetParam().height), 3.0f);
  expectTargets(*hudObject, 140);

  // Held for 2.5 s of game time: three shots, one a second, the first at once.
  std::vector<float> shots;
  const float pressedAt = eng.time().time();
  ASSERT_GT(pressedAt, 1.0f) << "a first shot waits for the first second of the game";
  input->simulated().touchBegin(3, centre(named("Homing Shot")));
  for (int i = 0; i < 125; ++i) {
    eng.tick(0.02f);
    if (shots.empty() || seeking->module->lastProjectileShotTime != shots.back())
      if (seeking->module->lastProjectileShotTime > 0)
        shots.push_back(seeking->module->lastProjectileShotTime);
  }
  input->simulated().touchEnd(3, centre(named("Homing Shot")));
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_LT(shots[0] - pressedAt, 0.05f);
  EXPECT_GT(shots[1] - shots[0], 1.0f);
  EXPECT_LT(shots[1] - shots[0], 1.1f);
  run->hud = nullptr;
  seeking.reset();
  EXPECT_FALSE(marker.activeSelf()) << "the marker goes with the HUD";
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudScreenshotsTest,
                         ::testing::Values(Size{"16x9", 1280, 720}, Size{"4x3", 960, 720}),
                         [](const auto& info) { return std::string("s") + info.param.name; });

}  // namespace
}  // namespace hud_test
