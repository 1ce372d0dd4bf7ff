#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Experience/LevelUpModule.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/GradientBase.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerRunner.hpp"
#include "engine/ui/Text.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace experience_test {
namespace {

namespace W = com::quillbeam::WrenLib;
namespace E = Assets::Code::Experience;
using W::Components::GradientSimpleBlockBar;
using W::Components::ui::GradientSimple;

constexpr int kBlocks = 10;

// The experience view built in code: a level number, a badge and a bar of ten blocks, and the
// module's stored values in a preferences file of the test's own.
class LevelUpModuleTest : public wren_test::UIFixture {
 protected:
  LevelUpModuleTest() {
    W::Tween::fun_tween::TweenManagerRunner::resetForTests();
    auto& canvas = makeCanvas();
    parent = &canvas.sceneObject().transform();
    auto& templRect = rect(canvas.sceneObject(), "ExperienceView");
    auto& binding = templRect.sceneObject().addComponent<E::ExperienceBinding>();
    binding._number = rect(templRect.sceneObject(), "Number").sceneObject().addComponent<engine::Text>();
    binding._levelTransform = rect(templRect.sceneObject(), "Badge");
    auto& barRect = rect(templRect.sceneObject(), "Bar");
    auto& bar = barRect.sceneObject().addComponent<GradientSimpleBlockBar>();
    bar.active = {{1, 0, 0, 1}, {1, 0, 0, 1}};
    bar.inactive = {{0, 0, 1, 1}, {0, 0, 1, 1}};
    bar._elementCount = kBlocks;
    binding.experienceBlockBar = bar;
    bar.blockParent = rect(barRect.sceneObject(), "Blocks");
    auto& block = rect(barRect.sceneObject(), "Block");
    block.sceneObject().addComponent<engine::Image>();
    bar.barElement = block.sceneObject().addComponent<GradientSimple>();
    templRect.sceneObject().setActive(false);
    templ = std::make_unique<engine::Template>("ExperienceView", "test:ExperienceView",
                                               engine::writeObjectTree(templRect.sceneObject()));
    asset._experienceBinding = templ.get();
    asset._experienceModule._playerLevelExp = {100, 200, 300};
  }
  ~LevelUpModuleTest() override {
    module.reset();
    W::Tween::fun_tween::TweenManagerRunner::resetForTests();
  }

  E::LevelUpModule::Init& make() {
    module = std::make_unique<E::LevelUpModule::Init>(asset, *parent, false, file.storage());
    return *module;
  }

  // The clone's parts: the last child of the parent is the live view.
  engine::SceneObject& view() const { return parent->child(parent->childCount() - 1).sceneObject(); }
  std::string levelText() const {
    return view().transform().child(0).sceneObject().getComponent<engine::Text>()->text();
  }
  engine::Transform& badge() const { return view().transform().child(1); }
  int litBlocks() const {
    engine::Transform& blocks = view().transform().child(2).child(0);
    int lit = 0;
    for (std::size_t i = 0; i < blocks.childCount(); ++i)
      if (blocks.child(i).sceneObject().getComponent<GradientSimple>()->topColor.r == 255) ++lit;
    return lit;
  }
  std::int32_t stored(const std::string& key) const { return file.storage()->integer(key, -1)->value(); }
  void store(const std::string& key, std::int32_t v) { file.storage()->integer(key, 0)->setValue(v); }
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f), 1.0f / 60.0f); }

  game_state_test::StoreFile file;
  std::unique_ptr<engine::Template> templ;
  E::LevelUpModule asset;
  engine::Transform* parent = nullptr;
  std::unique_ptr<E::LevelUpModule::Init> module;
};

TEST_F(LevelUpModuleTest, FreshInstallShowsLevelOneAndAnEmptyBar) {
  auto& m = make();
  EXPECT_EQ(levelText(), "1");
  EXPECT_EQ(litBlocks(), 0);
  EXPECT_EQ(m.playerLevelView->value(), 1);
}

// Stored level and experience after one gain, with thresholds 100, 200, 300 (max level 3).
TEST_F(LevelUpModuleTest, ThresholdsOverExperience) {
  struct Case {
    std::int32_t level, exp;
    std::uint32_t gain;
    std::int32_t wantLevel, wantExp;
    std::string wantText;
    int wantBlocks;
    bool queued;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, 0, 0, "1", 0, true},               // nothing gained: an empty animation, nothing moves
      {0, 0, 99, 0, 99, "1", 9, true},             // one short of the threshold
      {0, 0, 100, 1, 0, "2", 0, true},             // exactly the threshold: level up, nothing left
      {0, 50, 300, 2, 50, "3", 1, true},           // two level-ups, the rest carries over
      {1, 150, 50, 2, 0, "3", 0, true},            // 200 reached exactly
      {0, 0, 600, 3, 0, "MAX", kBlocks, true},     // to the maximum level
      {0, 0, 1000, 3, 400, "MAX", kBlocks, true},  // past the last threshold: the rest stays stored
      {2, 10, 4294967295u, 3, 2147483647 - 290, "MAX", kBlocks, true},  // huge gain saturates, no overflow
      {3, 7, 500, 3, 7, "MAX", kBlocks, false},  // at the maximum level a gain is dropped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " exp " << c.exp << " gain " << c.gain);
    store("player-level", c.level);
    store("current-experience", c.exp);
    auto& m = make();
    m.addExperience(c.gain);
    EXPECT_EQ(stored("player-level"), c.wantLevel);
    EXPECT_EQ(stored("current-experience"), c.wantExp);
    EXPECT_EQ(m.animationRunning(), c.queued);
    seconds(20);
    EXPECT_FALSE(m.animationRunning());
    EXPECT_EQ(levelText(), c.wantText);
    EXPECT_EQ(litBlocks(), c.wantBlocks);
    EXPECT_EQ(m.playerLevelView->value(), c.wantLevel + 1);
    module.reset();
  }
}

TEST_F(LevelUpModuleTest, OneGainPlaysBarPopBarPopBar) {
  store("current-experience", 50);
  auto& m = make();
  EXPECT_EQ(litBlocks(), 5);
  m.addExperience(300);
  // Stored at once; shown values wait for the animation.
  EXPECT_EQ(stored("player-level"), 2);
  EXPECT_EQ(stored("current-experience"), 50);
  EXPECT_EQ(m.playerLevelView->value(), 1);
  seconds(1.0f);  // bar 50 -> 100
  EXPECT_EQ(litBlocks(), kBlocks);
  EXPECT_EQ(levelText(), "1");
  seconds(0.55f);  // badge growing
  EXPECT_GT(badge().localScale().x, 1.2f);
  EXPECT_EQ(levelText(), "1");
  seconds(0.1f);  // the pop reached its size: the text changes
  EXPECT_EQ(levelText(), "2");
  seconds(1.4f);  // the badge back to 1
  EXPECT_NEAR(badge().localScale().x, 1.0f, 1e-4f);
  seconds(1.0f);  // bar 0 -> 200
  EXPECT_EQ(litBlocks(), kBlocks);
  seconds(2.0f);  // second pop
  EXPECT_EQ(levelText(), "3");
  seconds(0.5f);  // bar 0 -> 50 of 300, half way
  EXPECT_TRUE(m.animationRunning());
  seconds(0.6f);
  EXPECT_FALSE(m.animationRunning());
  EXPECT_EQ(litBlocks(), 1);
  EXPECT_EQ(m.playerLevelView->value(), 3);
}

TEST_F(LevelUpModuleTest, GainsDuringAnAnimationQueueAndPlayInOrder) {
  auto& m = make();
  m.addExperience(150);  // bar to 100, pop, bar to 50: 4 s
  m.addExperience(150);  // from stored 50: bar to 200, pop, the empty bar of level 3: 4 s
  m.addExperience(500);  // from 0 at level 2: 300 reaches the maximum, 200 stays
  EXPECT_EQ(m.queuedAnimations(), 2u);
  EXPECT_EQ(stored("player-level"), 3);
  EXPECT_EQ(stored("current-experience"), 200);
  seconds(3.9f);
  EXPECT_EQ(levelText(), "2");
  EXPECT_EQ(m.queuedAnimations(), 2u);  // the later gains wait, never play together
  seconds(0.2f);
  EXPECT_EQ(m.queuedAnimations(), 1u);
  seconds(3.0f);
  EXPECT_EQ(levelText(), "3");
  EXPECT_EQ(litBlocks(), 0);  // 0 of 300
  EXPECT_EQ(m.queuedAnimations(), 1u);
  seconds(1.3f);
  EXPECT_EQ(m.queuedAnimations(), 0u);
  seconds(10.0f);
  EXPECT_FALSE(m.animationRunning());
  EXPECT_EQ(levelText(), "MAX");
  EXPECT_EQ(litBlocks(), kBlocks);
}

TEST_F(LevelUpModuleTest, StoredValuesPersistAcrossRuns) {
  make().addExperience(250);
  module.reset();
  file.restart();
  auto& m = make();
  EXPECT_EQ(levelText(), "2");
  EXPECT_EQ(litBlocks(), 7);  // 150 of 200
  EXPECT_EQ(m.playerLevelView->value(), 2);
}

}  // namespace
}  // namespace experience_test
