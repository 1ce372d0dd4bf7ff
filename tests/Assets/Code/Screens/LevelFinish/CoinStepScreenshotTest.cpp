/*
 * Builds a coin clicker by hand on the dialog fixture's canvas, taps one of its coins and saves a
 * picture of the moment. The frames are counted so that the picture falls after the tap but before
 * the coin is gone. A longer run then checks that the tap was counted once and that the step isn't
 * finished with coins left.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Assets/Code/Screens/LevelFinish/CoinToClick.hpp"
#include "Assets/Code/Screens/LevelFinish/RewardWidgets.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Random.hpp"
#include "engine/data/Resources.hpp"
#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"

namespace coin_step_screenshot_test {
namespace {

namespace W = com::quillbeam::WrenLib;
namespace LF = Assets::Code::Screens::LevelFinish;
using W::Components::ui::UIClickForwarder;

// The coin step over the menu: five coins spread over three points, circling a small loop; one tapped.
class CoinStepScreenshotTest : public dialog_test::DialogFixture {
 protected:
  static engine::RectTransform& box(engine::SceneObject& parent, const std::string& name, engine::Vector2 pos,
                                    engine::Vector2 size) {
    auto& rt = parent.createChild(name).addComponent<engine::RectTransform>();
    rt.setAnchoredPosition(pos);
    rt.setSizeDelta(size);
    return rt;
  }
};

TEST_F(CoinStepScreenshotTest, CoinsCircleAndBurst) {
  engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
  // The deleter does nothing, because the resource store keeps owning the sprite; deleting it here
  // would free it twice.
  auto coinSprite = std::shared_ptr<engine::Sprite>(
      engine::Resources::instance().load<engine::Sprite>("Currency/Coin"), [](engine::Sprite*) {});
  ASSERT_TRUE(coinSprite);
  // The clicker's scatter comes from the game's random source: a fixed seed keeps the tapped coin on top.
  engine::Random::global().initState(7);
  auto& root = box(canvasRect->sceneObject(), "Coin Clicker", {0, 0}, {800, 480}).sceneObject();
  auto& clicker = root.addComponent<LF::CoinClicker>();
  auto& coin = box(root, "Coin Template", {0, 0}, {90, 90}).sceneObject();
  auto& forwarder = coin.addComponent<UIClickForwarder>();
  auto& animated = coin.addComponent<LF::CoinToClick>();
  // Moving and pulsing get separate nested transforms, so the coin's path and its scaling don't
  // overwrite each other.
  auto& moving = box(coin, "Moving", {0, 0}, {90, 90}).sceneObject();
  auto& pulse = box(moving, "Pulse", {0, 0}, {90, 90}).sceneObject();
  animated.forMovingLocally = engine::Handle<engine::Transform>(&moving.transform());
  animated.forPulse = engine::Handle<engine::Transform>(&pulse.transform());
  animated.coinImage = box(pulse, "Image", {0, 0}, {90, 90}).sceneObject().addComponent<engine::Image>();
  // The coin is a template to copy, so it stays hidden itself.
  coin.setActive(false);
  clicker.coinToClickPrefab = forwarder;
  clicker.coinLayer = engine::Handle<engine::Transform>(&box(root, "Coins", {0, 0}, {800, 480}).transform());
  clicker.spawnPoints = {{-250, 40, 0}, {0, 90, 0}, {250, 40, 0}};
  clicker.range = 30;
  auto& path = box(root, "Path", {0, 0}, {10, 10})
                   .sceneObject()
                   .addComponent<W::Tween::fun_tween::Vector3PathBehaviour>();
  path._nodes = {{0, 0, 0}, {40, -30, 0}, {0, -60, 0}, {-40, -30, 0}};
  clicker.path = path;
  int done = 0;
  clicker.spawnCoinsToClick(5, coinSprite, 5, [&] { ++done; });
  for (int i = 0; i < 40; ++i) frame();
  // The click is aimed at the picture, two levels below the forwarder, so it must travel up to the
  // coin to count.
  clickAt(clicker.coins().front().get()->getComponent<LF::CoinToClick>()->coinImage->sceneObject());
  for (int i = 0; i < 6; ++i) frame();
  render->readScreen().savePng(testOut() + "/coin-step.png");
  EXPECT_EQ(clicker.coins().size(), 5u) << "the tapped coin is still bursting";
  // 300 frames are 5 s.
  for (int i = 0; i < 300; ++i) frame();  // well past the burst and the shrink
  EXPECT_EQ(clicker.coinsClicked(), 1) << "a tap through the coin's picture reaches the coin";
  // One of five coins is tapped, so the completion callback must not have run.
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace coin_step_screenshot_test
