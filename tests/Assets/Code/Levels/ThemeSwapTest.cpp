// World themes and the asset swappers of level scenes.

#include <gtest/gtest.h>

#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/Level/WorldBindingLevelPart.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"

namespace {

using namespace Assets::Code;
using engine::LogKind;

class ThemeSwapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerLevelsTypes();
    // Level keeps static state, so it is cleared before and after each test to stop a level from
    // one test serving the next.
    Level::resetForTests();
    auto rock = std::make_shared<engine::Texture2D>(4, 4);
    sprite = engine::Sprite::create(rock, engine::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 100.0f);
    // The position is not zero, so the test can see that a swapped-in copy drops it and sits at
    // its parent's origin.
    prefab = std::make_unique<engine::Template>(
        "Bush", "Bush.json",
        nlohmann::json{{"id", 1}, {"name", "Bush"}, {"transform", {{"position", {3, 4, 0}}}}});
    // The keys cover the cases: "rock" has just a sprite, "both" is in the sprite and the prefab
    // list, and "empty" exists but offers nothing.
    theme.assetSwapSprites = {{"rock", {sprite}}, {"both", {sprite}}, {"empty", {}}};
    theme.assetSwapPrefabsWithScale = {
        {"bush", {PrefabAndScale{engine::Handle<engine::Template>(prefab.get()), 2}}},
        {"both", {PrefabAndScale{engine::Handle<engine::Template>(prefab.get()), 1}}}};
  }
  void TearDown() override { Level::resetForTests(); }
  // Kept out of SetUp so that a test can first run a swapper with no level present. The level gets
  // a handle to the fixture's own theme.
  void withLevel() {
    eng.createObject("Level").addComponent<Level>()._worldBindingLp =
        engine::Handle<WorldBindingLevelPart>(&theme);
  }
  template <class S>
  S& swapper(const std::string& key, bool withRenderer = false) {
    // The object is inactive until _type is set, because the swapper reads its key on activation.
    // The result is there as soon as this returns, with no frame needed.
    auto& o = eng.createObject("swap-" + key);
    o.setActive(false);
    if (withRenderer) o.addComponent<engine::SpriteRenderer>().setSortingOrder(7);
    auto& s = o.addComponent<S>();
    s._type = key;
    o.setActive(true);
    return s;
  }
  engine::Engine eng;
  engine::LogCapture log_;
  WorldBindingLevelPart theme;
  std::shared_ptr<engine::Sprite> sprite;
  std::unique_ptr<engine::Template> prefab;
};

TEST_F(ThemeSwapTest, SwappersApplyTheirKeyOrReportIt) {
  swapper<PrefabSwap>("bush");
  EXPECT_TRUE(log_.contains(LogKind::Error, "[PrefabSwap] Level Part not found"));

  withLevel();
  auto& p = swapper<PrefabSwap>("bush");
  ASSERT_EQ(p.sceneObject().childCount(), 1u);
  const auto& copy = p.sceneObject().child(0).transform();
  EXPECT_EQ(copy.localPosition(), engine::Vector3(0, 0, 0));
  // The scale comes from the theme entry, 2 for "bush", since the template names none.
  EXPECT_EQ(copy.localScale(), engine::Vector3(2, 2, 2));

  swapper<PrefabSwap>("tree");
  EXPECT_TRUE(
      log_.contains(LogKind::Error, "[PrefabSwap] Type \"tree\" does not exist in current Level Part"));

  // A sprite key in both lists always makes an object and hides the sprite.
  auto& both = swapper<SpriteSwap>("both", true);
  EXPECT_EQ(both.sceneObject().childCount(), 1u);
  EXPECT_FALSE(both.getComponent<engine::SpriteRenderer>()->enabled());
  auto& rock = swapper<SpriteSwap>("rock", true);
  EXPECT_EQ(rock.getComponent<engine::SpriteRenderer>()->sprite(), sprite);
  // "cave" is in no list and "empty" has a list without sprites; both end in the same message,
  // whereas PrefabSwap reports an unknown key as not existing.
  swapper<SpriteSwap>("cave", true);
  EXPECT_TRUE(log_.contains(LogKind::Error, "[SpriteSwap] Type \"cave\" is empty"));
  log_.clear();
  swapper<SpriteSwap>("empty", true);
  EXPECT_TRUE(log_.contains(LogKind::Error, "[SpriteSwap] Type \"empty\" is empty"));

  // Sprite keys come first, then prefab keys, each in the theme's order. Duplicates stay, so
  // "both" is listed twice.
  EXPECT_EQ(both.getPossibleTypes(theme),
            (std::vector<std::string>{"rock", "both", "empty", "bush", "both"}));
}

}  // namespace
