/*
 * Runs one level-up on the shipped level-up asset and saves a picture before, during and after it.
 * The pictures are only written out here; the test passes or fails on the loaded asset, the
 * finished animation and the level number shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Assets/Code/Experience/LevelUpModule.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "engine/ui/Text.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"

namespace experience_view_test {
namespace {

namespace E = Assets::Code::Experience;

// The edition's level-up asset and experience view from the data tree, over the menu backdrop.
class ExperienceViewScreenshotTest : public dialog_test::DialogFixture {
 protected:
  ExperienceViewScreenshotTest() { engine::Resources::instance().setDataRoot(wren::sourcePath("Assets")); }
  ~ExperienceViewScreenshotTest() override { module.reset(); }

  // Declared before the module, so the store is still alive when the module is destroyed.
  game_state_test::StoreFile file;
  std::unique_ptr<E::LevelUpModule::Init> module;
};

TEST_F(ExperienceViewScreenshotTest, GainFillsTheBarAndPopsTheBadge) {
  const auto* asset = engine::Resources::instance().load<E::LevelUpModule>("Experience/LevelUpModule");
  ASSERT_NE(asset, nullptr);
  ASSERT_FALSE(asset->experienceModule().playerLevelExp().empty());
  // Must be stored before the module is built, since it takes its starting experience from the
  // store; the first picture then shows a partly filled bar.
  file.storage()->integer("current-experience", 0)->setValue(60);
  module = std::make_unique<E::LevelUpModule::Init>(*asset, *canvasRect, false, file.storage());
  settle();
  render->readScreen().savePng(testOut() + "/experience-before.png");
  module->addExperience(70);             // 60 + 70 of 100: a level-up with 30 left
  for (int i = 0; i < 88; ++i) frame();  // the bar is full and the badge at its biggest
  render->readScreen().savePng(testOut() + "/experience-levelup.png");
  for (int i = 0; i < 240; ++i) frame();
  EXPECT_FALSE(module->animationRunning());
  // The module adds its view under the canvas as the last child, so the lookup breaks if anything
  // is added after it.
  auto* view = canvasRect->sceneObject()
                   .transform()
                   .child(canvasRect->childCount() - 1)
                   .sceneObject()
                   .getComponent<E::ExperienceBinding>();
  ASSERT_NE(view, nullptr);
  // The stored level counts from 0 and the text from 1, so one level-up from a fresh store reads
  // "2".
  EXPECT_EQ(view->_number->text(), "2");
  render->readScreen().savePng(testOut() + "/experience-after.png");
}

}  // namespace
}  // namespace experience_view_test
