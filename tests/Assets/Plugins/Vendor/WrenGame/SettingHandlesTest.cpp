/*
 * Checks the shared setting handles for layers, sorting layers and tags against literal names and
 * numbers. The handles are constants and each test reads them directly, so the tests need no setup
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

#include "Assets/Plugins/Vendor/WrenGame/Settings/Layers.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Settings/SortingLayers.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Settings/Tags.hpp"

namespace {

using com::quillbeam::WrenGame::Data::StageLayer;
using com::quillbeam::WrenGame::Data::StageSortingLayer;
using stage_setting_handles::Layers;
using stage_setting_handles::SortingLayers;
using stage_setting_handles::Tags;

TEST(SettingHandlesTest, LayersCarryIndexAndMask) {
  struct Case {
    const StageLayer& layer;
    const char* name;
    int index;
    int mask;
  };
  // Each mask is 1 shifted left by the index: Water has index 4 and mask 16, and index 24 gives
  // 16777216.
  const Case cases[] = {{Layers::Default, "Default", 0, 1},
                        {Layers::Ignore_Raycast, "Ignore Raycast", 2, 4},
                        {Layers::Water, "Water", 4, 16},
                        {Layers::Obstacle_for_enemy, "Obstacle for enemy", 22, 1 << 22},
                        {Layers::No_Collisions, "No_Collisions", 24, 16777216}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.layer.name, c.name);
    EXPECT_EQ(c.layer.index, c.index) << c.name;
    EXPECT_EQ(c.layer.mask, c.mask) << c.name;
    // The implicit conversion yields the index and not the mask, so Water becomes 4, not 16.
    const int asInt = c.layer;
    EXPECT_EQ(asInt, c.index) << c.name;
  }
  // 22 named layers, no index twice, none of the unnamed ones.
  std::set<int> indices;
  // Repeated indices collapse in the set, so the size below counts distinct indices.
  for (const StageLayer* l : Layers::all()) indices.insert(l->index);
  EXPECT_EQ(indices.size(), 22u);
  for (int unnamed : {3, 6, 7, 25, 31}) EXPECT_EQ(indices.count(unnamed), 0u) << unnamed;
}

TEST(SettingHandlesTest, SortingLayersCompareAndHashByNameAndId) {
  EXPECT_EQ(SortingLayers::Dialog.id, -1525011407);
  EXPECT_EQ(static_cast<int>(SortingLayers::Car), 310426867);
  // These compare addresses, so all() must point at the handles themselves, in this order.
  EXPECT_EQ(SortingLayers::all().front(), &SortingLayers::Background);
  EXPECT_EQ(SortingLayers::all().back(), &SortingLayers::Mascot);

  const StageSortingLayer a{"Car", 310426867};
  const StageSortingLayer b{"Car", 310426867};
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  EXPECT_TRUE(a == SortingLayers::Car);
  // Name and id both decide equality: the same name with id 1 differs, and so does "car" in lower
  // case.
  EXPECT_TRUE(a != StageSortingLayer("Car", 1));
  EXPECT_TRUE(a != StageSortingLayer("car", 310426867));
  EXPECT_EQ(toString(a), "StageSortingLayer(name: Car, id: 310426867)");
  // Three values go in and two stay, because a and b are equal and hash alike.
  std::unordered_set<StageSortingLayer> set{a, b, SortingLayers::Default};
  EXPECT_EQ(set.size(), 2u);
}

TEST(SettingHandlesTest, TagsAreCaseSensitiveAndComplete) {
  // Two separate tags differ only in the case of their first letter, so neither may be merged into
  // the other.
  EXPECT_EQ(Tags::finish, "finish");
  EXPECT_EQ(Tags::Finish, "Finish");
  EXPECT_EQ(Tags::zombie_g, "zombie g");
  EXPECT_EQ(Tags::Turn_off_floaters, "Turn off floaters");
  std::set<std::string> all;
  for (const std::string* t : Tags::all()) all.insert(*t);
  EXPECT_EQ(all.size(), 33u);
  EXPECT_EQ(all.count("Targetable"), 1u);
}

}  // namespace
