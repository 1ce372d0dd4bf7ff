// Each demo part definition finds its visual template through the holder named by its guid in
// "CarParts"; the loaders are made once per definition; a malformed menu-look guid is reported and gives
// no loader.

#include <gtest/gtest.h>

#include <filesystem>

#include "Assets/Code/Cars/CarPartSprites.hpp"
#include "Assets/Code/Cars/CarPartSpritesReference.hpp"
#include "Assets/Code/Cars/CarParts.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "engine/log/LogCapture.hpp"

namespace {

using namespace Assets::Code::Cars;

class PartTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    Assets::Code::GameType::registerEditionDataTypes();
    registerCarPartSpritesTypes();
    engine::Resources::instance().clear();
    engine::Resources::instance().setDataRoot(std::filesystem::path(WREN_SOURCE_DIR) / "Assets");
  }
  void TearDown() override { engine::Resources::instance().clear(); }
};

TEST_F(PartTemplates, EveryDemoPartLoadsItsSpritesTemplateThroughItsGuid) {
  auto* group = engine::Resources::instance().load<CarPartGroup>(CarCustomizationPrefabs::kPartsResource);
  ASSERT_NE(group, nullptr);
  ASSERT_FALSE(group->parts().empty());
  for (const CarPartBinding* part : group->parts()) {
    SCOPED_TRACE(part->guid().text());
    auto loader = CarPartSpritesLoaders::partLoader(*part);
    EXPECT_EQ(loader, CarPartSpritesLoaders::partLoader(*part)) << "made once";
    EXPECT_EQ(loader->assetRuntimeResourcePath().path(), "CarParts/" + part->guid().text());
    const auto tmpl = loader->loadSync();
    ASSERT_NE(tmpl.get(), nullptr);
    EXPECT_TRUE(tmpl->root().contains("components"));
    bool hasSprites = false;
    for (const auto& c : tmpl->root()["components"]) hasSprites |= c.value("type", "") == "CarPartSprites";
    EXPECT_TRUE(hasSprites) << tmpl->file();
    EXPECT_TRUE(CarPartSpritesLoaders::uiOverrideLoader(*part).isNone()) << "no menu look";
  }
}

TEST_F(PartTemplates, AMenuLookIsFoundUnderItsOwnGuidAndAMalformedOneIsReported) {
  BodyPartBinding part;
  part._guid = std::vector<std::int32_t>(16, 1);
  part._uiOverride._isSome = true;
  part._uiOverride._value._guid = std::vector<std::int32_t>(16, 2);
  auto loader = CarPartSpritesLoaders::uiOverrideLoader(part);
  ASSERT_TRUE(loader.isSome());
  EXPECT_EQ(loader.get()->assetRuntimeResourcePath().path(),
            "CarPartsUIOverride/02020202-0202-0202-0202-020202020202");

  BodyPartBinding bad;
  bad._uiOverride._isSome = true;
  bad._uiOverride._value._guid = {1, 2, 3};
  engine::LogCapture log;
  EXPECT_TRUE(CarPartSpritesLoaders::uiOverrideLoader(bad).isNone());
  EXPECT_TRUE(log.contains(engine::LogKind::Error, "Error while setting up UIOverrideData loader "));
}

}  // namespace
