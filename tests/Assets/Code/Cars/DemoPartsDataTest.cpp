// The demo edition's customisable parts as the part definitions read them: bodies, wheels and accessories,
// each offered in several colour pairs, and no two parts or colours sharing a guid (the player's ownership
// is stored under it).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"

namespace {

using namespace Assets::Code::Cars;

class DemoParts : public ::testing::Test {
 protected:
  void SetUp() override {
    Assets::Code::GameType::registerEditionDataTypes();
    engine::Resources::instance().clear();
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
  }
  void TearDown() override { engine::Resources::instance().clear(); }
};

TEST_F(DemoParts, EveryKindOfPartComesInSeveralColourPairsUnderGuidsOfItsOwn) {
  auto* group = engine::Resources::instance().load<CarPartGroup>(CarCustomizationPrefabs::kPartsResource);
  ASSERT_NE(group, nullptr);
  std::map<CarPartSelectionTab, int> perTab;
  std::set<std::string> partGuids, colourGuids;
  for (const CarPartBinding* part : group->parts()) {
    ASSERT_NE(part, nullptr);
    ASSERT_NE(part->type(), nullptr) << part->guid().text();
    ++perTab[part->type()->selectionTab()];
    EXPECT_TRUE(partGuids.insert(part->guid().text()).second) << "two parts share " << part->guid().text();
    const auto colours = part->allColors();
    EXPECT_GE(colours.size(), 3u) << part->type()->partTitle();
    for (const ColorData* c : colours) {
      const auto* pair = dynamic_cast<const DoubleColorData*>(c);
      ASSERT_NE(pair, nullptr) << part->type()->partTitle() << ": a colour that is not a pair";
      // Two distinct tints, neither of them invisible.
      EXPECT_NE(pair->primaryColor().multiply(), pair->secondaryColor().multiply());
      EXPECT_GT(pair->primaryColor().multiply().a, 0.0f);
      colourGuids.insert(c->guid().text());
    }
  }
  EXPECT_GE(perTab[CarPartSelectionTab::Body], 6);
  EXPECT_GE(perTab[CarPartSelectionTab::Wheels], 2);
  EXPECT_GE(perTab[CarPartSelectionTab::Accessories], 2);
  for (const auto& g : colourGuids) EXPECT_FALSE(partGuids.count(g)) << "a colour and a part share " << g;
}

}  // namespace
