// The data check of an edition with seasons: its season select template, and each world's season panel
// with no more episodes than the world has levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Screens/Seasons/SeasonsTypes.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/ObjectChecks.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"

namespace {

namespace GT = Assets::Code::GameType;

// Makes a world template in memory, its name doubling as prefix and file name. Without a season
// the key is left out altogether. The season is always the three-episode meadow, so only the level
// count decides whether it fits. The caller must keep the returned pointer, as an edition holds
// just a handle to it.
std::unique_ptr<engine::Template> world(const std::string& name, int levels, bool withSeason) {
  nlohmann::json binding = {{"type", "WorldBinding"}, {"_prefix", name}, {"_numberOfLevels", levels}};
  if (withSeason)
    binding["_seasonLevelSelectEither"] = {
        {"seasonBinding", {{"asset", "Resources/Screens/Seasons/SeasonMeadow.json"}}}};
  return std::make_unique<engine::Template>(name, name + ".json",
                                            nlohmann::json{{"name", name}, {"components", {binding}}});
}

// Runs the check into a fresh report, so each call returns only its own messages, in the order
// they were reported.
std::vector<std::string> problems(const GT::DataForGameType& e) {
  engine::DataReport report;
  engine::ObjectChecks::runOnAsset(e, "E.json", report);
  std::vector<std::string> out;
  for (const auto& i : report.issues()) out.push_back(i.message);
  return out;
}

TEST(SeasonDataCheck, EachWorldOfASeasonEditionNeedsASeasonThatFitsItsLevels) {
  // The data root and the type registrations come before the load below, which reads a real
  // template from the source tree.
  engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
  GT::registerEditionDataTypes();
  Assets::Code::Screens::Seasons::registerSeasonTypes();
  auto* screen =
      engine::Resources::instance().load<engine::Template>("Screens/Seasons/SeasonEpisodeSelectScreen");
  ASSERT_NE(screen, nullptr);
  // Three episodes against 3 levels just fit, against 2 they do not, and the third world has no
  // season at all.
  auto fits = world("Fits", 3, true), shortWorld = world("Short", 2, true), bare = world("Bare", 3, false);

  GT::DataForGameTypeVOX e;
  e.worlds = {engine::Handle<engine::Template>(fits.get())};
  // A world select edition is not asked for seasons.
  e.worlds.push_back(engine::Handle<engine::Template>(bare.get()));
  EXPECT_TRUE(problems(e).empty());

  // The flag selects the a side and the next line fills it; together they turn the same edition
  // into one with seasons.
  e._seasonWorldSelectEither._isA = true;
  e._seasonWorldSelectEither.a = engine::Handle<engine::Template>(screen);
  e.worlds.push_back(engine::Handle<engine::Template>(shortWorld.get()));
  // The worlds are now Fits, Bare and Short. Index 0 passes because 3 episodes equal 3 levels,
  // index 1 has no season, and index 2 has one episode too many.
  EXPECT_EQ(problems(e),
            (std::vector<std::string>{
                "worlds[1]: a world of an edition with seasons needs a season template (seasonBinding)",
                "worlds[2]: 3 episodes but 2 levels"}));

  // The season select template must be one.
  e._seasonWorldSelectEither.a = engine::Handle<engine::Template>(fits.get());
  // A world template stands in the season select slot. Only the fitting world is left in the list,
  // so the one message has to be about that slot.
  e.worlds = {engine::Handle<engine::Template>(fits.get())};
  EXPECT_EQ(problems(e),
            (std::vector<std::string>{"_seasonWorldSelectEither: the season select template needs a "
                                      "SeasonEpisodeSelectScreen at its root"}));
}

}  // namespace
