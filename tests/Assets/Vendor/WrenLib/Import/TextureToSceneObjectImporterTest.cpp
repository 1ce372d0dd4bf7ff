/*
 * Checks the importer's default values and the one-line text of a palette entry, which links a
 * colour to the templates it stands for.
 */
#include <gtest/gtest.h>

#include "Assets/Vendor/WrenLib/Import/TextureToSceneObjectImporter.hpp"

namespace {

namespace imp = com::quillbeam::WrenLib::import;

TEST(TextureToSceneObjectImporter, DefaultsAndPaletteText) {
  // Builds a fresh importer on each pass, so the seed range, which excludes zero, is checked on
  // twenty instances.
  for (int i = 0; i < 20; ++i) {
    imp::TextureToSceneObjectImporter asset;
    EXPECT_EQ(asset.holderSceneObjectName, "Generated from Texture");
    EXPECT_GE(asset.randomSeed, 1u);
    EXPECT_LE(asset.randomSeed, 4294967295u);
  }
  engine::Template crate("crate", "crate.json", nlohmann::json::object());
  engine::Template coin("coin", "coin.json", nlohmann::json::object());
  imp::TextureToSceneObjectImporter::Data d;
  d.color = engine::Color32(255, 128, 0, 255);
  d.sceneObject = engine::Handle<engine::Template>(crate);
  // 255, 128, 0 becomes FF, 80, 00, and the alpha of 255 is left out.
  EXPECT_EQ(d.ToString(), "#FF8000 -> crate");
  d.otherObjects = {engine::Handle<engine::Template>(coin), engine::Handle<engine::Template>()};
  EXPECT_EQ(d.ToString(), "#FF8000 -> crate,coin,none");
}

}  // namespace
