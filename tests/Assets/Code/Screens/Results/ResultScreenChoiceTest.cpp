// The result screen a world gets: the kind its template holds decides whether the edition can show it (the
// ones that pay coins need the edition's coins, the brand result also its gems and rewarding level-up); the
// edition's own is the plain one without coins, the race one for a world that counts places, else the one
// with coins.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Assets/Code/Init/GameTypes.hpp"
#include "Assets/Code/Screens/Forwarded/ResultScreenChoice.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace I = Assets::Code::Init;
using K = I::ResultScreenKind;

class ResultScreenChoice : public wren_test::HeadlessEngineTest {
 protected:
  ResultScreenChoice()
      : HeadlessEngineTest(wren_test::HeadlessOptions().withRender().withUi().screen(320, 180)) {
    engine::Resources::instance().clear();
    I::registerGameTypes();
    eng().addModule<engine::DataModule>(wren::sourcePath("Assets"));
  }
  ~ResultScreenChoice() override { engine::Resources::instance().clear(); }
};

TEST_F(ResultScreenChoice, TheGamesTemplatesByKindAndWhichEditionShowsThem) {
  struct Row {
    const char* path;
    K kind;
    bool withCoins, withoutCoins, withGemsAndRewards;
  };
  const Row rows[] = {
      {"Screens/LevelFinishedScreenNoCoins", K::Normal, true, true, true},
      {"Screens/LevelFinishedScreenWithCoins", K::WithCoins, true, false, true},
      {"Screens/LevelFinishedScreenRC", K::Race, true, false, true},
      {"Screens/LevelFinishedScreenTumble", K::Brand, false, false, true},
      {"Screens/CarSelectScreen", K::None, false, false, false},
  };
  const I::ResultScreenEdition coins{true, false}, none{false, false}, brand{true, true};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.path);
    auto* t = engine::Resources::instance().load<engine::Template>(r.path);
    ASSERT_NE(t, nullptr);
    auto* o = t->instantiate(*eng().scenes().activeScene());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(I::resultScreenKindOf(*o), r.kind);
    EXPECT_EQ(I::editionShows(r.kind, coins), r.withCoins);
    EXPECT_EQ(I::editionShows(r.kind, none), r.withoutCoins);
    EXPECT_EQ(I::editionShows(r.kind, brand), r.withGemsAndRewards);
    o->destroyImmediate();
  }
}

TEST_F(ResultScreenChoice, TheEditionsOwnByCoinsAndRacePlace) {
  EXPECT_STREQ(I::defaultResultScreenPath(false, false), "Screens/LevelFinishedScreenNoCoins");
  EXPECT_STREQ(I::defaultResultScreenPath(false, true), "Screens/LevelFinishedScreenNoCoins");
  EXPECT_STREQ(I::defaultResultScreenPath(true, false), "Screens/LevelFinishedScreenWithCoins");
  EXPECT_STREQ(I::defaultResultScreenPath(true, true), "Screens/LevelFinishedScreenRC");
}

}  // namespace
