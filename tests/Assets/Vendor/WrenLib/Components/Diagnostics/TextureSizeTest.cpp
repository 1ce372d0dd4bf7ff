/*
 * Checks the estimate of texture memory from size, pixel format, mip levels and device support.
 * Support is passed in as a predicate, so the same format can be priced both as native and as
 * unpacked. The table test compares bits per pixel and alpha for chosen formats, then walks the
 * whole enumeration to keep the two look-ups in step. The remaining tests cover the total over
 * loaded textures and a flag kept in the shared preferences, which are replaced by an in-memory
 * store first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/TextureSize.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace {

using com::quillbeam::WrenLib::Components::TextureSize;
using engine::TextureFormat;

// Plays a device that takes no format natively; its counterpart below accepts every format. Both
// match the function pointer type in the table of cases.
bool none(TextureFormat) {
  return false;
}
bool all(TextureFormat) {
  return true;
}

TEST(TextureSize, EstimatesByFormatDeviceAndMipLevels) {
  struct Row {
    const char* what;
    int size;
    TextureFormat format;
    bool mips;
    bool (*supported)(TextureFormat);
    float bytes;
  };
  // Each level has a quarter of the texels of the one before, so this is the sum of 1/4^k for k
  // from 0 to 8. For a 256 texture that is 87381 texels over nine levels, or 349524 bytes at 32
  // bits.
  const float mipSum = 1 + 0.25f + 0.0625f + 0.015625f + 0.00390625f + 0.0009765625f + 0.000244140625f +
                       0.00006103515625f + 0.0000152587890625f;
  // Bytes are width times height times bits over eight. For ASTC 6x6 that is 100 * 100 * 3.56 / 8
  // = 4450; an unsupported format is counted at its unpacked depth instead, 32 bits with alpha and
  // 24 without in these rows.
  const Row rows[] = {
      {"RGBA32, one level", 256, TextureFormat::RGBA32, false, all, 256 * 256 * 4},
      {"RGBA32, nine levels", 256, TextureFormat::RGBA32, true, all, 256 * 256 * 4 * mipSum},
      {"DXT1 on a device that takes it", 1024, TextureFormat::DXT1, false, all, 1024 * 1024 / 2},
      {"ETC2_RGBA8 unsupported counts 32 bits", 64, TextureFormat::ETC2_RGBA8, false, none, 64 * 64 * 4},
      {"ETC2_RGB unsupported counts 24 bits", 64, TextureFormat::ETC2_RGB, false, none, 64 * 64 * 3},
      {"ASTC 6x6 supported", 100, TextureFormat::ASTC_RGB_6x6, false, all, 3.56f * 100 * 100 * 0.125f},
  };
  for (const Row& r : rows) {
    engine::Texture2D tex(r.size, r.size, r.format, r.mips);
    EXPECT_EQ(tex.mipmapCount(), r.mips ? 9 : 1) << r.what;
    EXPECT_FLOAT_EQ(TextureSize::textureSizeInBytes(tex, r.supported), r.bytes) << r.what;
  }
  // The device itself: uncompressed formats are native here, compressed mobile ones are not.
  EXPECT_EQ(TextureSize::bitsPerPixelOnCurrentDevice(TextureFormat::RGB565), 16);
  // The same format counts 2 bits when supported, so 32 here shows that the current device is
  // asked.
  EXPECT_EQ(TextureSize::bitsPerPixelOnCurrentDevice(TextureFormat::PVRTC_RGBA2), 32);
}

TEST(TextureSize, TablesCoverEveryKnownFormat) {
  struct Row {
    TextureFormat format;
    float bits;
    bool alpha;
  };
  const Row rows[] = {
      {TextureFormat::RGBAFloat, 128, true},
      {TextureFormat::RGFloat, 64, false},
      {TextureFormat::RGB9e5Float, 32, false},
      {TextureFormat::RGB24, 24, false},
      {TextureFormat::YUY2, 16, false},
      {TextureFormat::ARGB4444, 16, true},
      {TextureFormat::Alpha8, 8, true},
      {TextureFormat::BC6H, 8, false},
      {TextureFormat::ASTC_RGBA_4x4, 8, true},
      {TextureFormat::ASTC_RGB_5x5, 5.12f, false},
      {TextureFormat::ETC2_RGBA1, 4, true},
      {TextureFormat::ETC_RGB4Crunched, 4, false},
      {TextureFormat::ASTC_RGBA_6x6, 3.56f, true},
      {TextureFormat::PVRTC_RGB2, 2, false},
      {TextureFormat::ASTC_RGB_10x10, 1.28f, false},
      {TextureFormat::ASTC_RGBA_12x12, 0.89f, true},
      {TextureFormat::ETC2_RGBA8Crunched, 8, true},
      {TextureFormat::R8, 8, false},
  };
  for (const Row& r : rows) {
    // Exact comparison works for fractions such as 5.12f because the value returned has to be the
    // same float, not a computed neighbour.
    EXPECT_EQ(TextureSize::bitsPerPixel(r.format), r.bits) << engine::toString(r.format);
    EXPECT_EQ(TextureSize::containsAlpha(r.format), r.alpha) << engine::toString(r.format);
  }
  // Every value of the enumeration is either in both tables or refused by both.
  for (const engine::EnumEntry& e : engine::enumEntries(TextureFormat{})) {
    const auto f = static_cast<TextureFormat>(e.value);
    const std::string name = e.name;
    // The split goes by the enumerator's name, so a new format lands in the supported branch
    // unless its name contains 3DS or HDR. It then fails here until both look-ups know it.
    const bool refused = name.find("3DS") != std::string::npos || name.find("HDR") != std::string::npos;
    if (refused) {
      EXPECT_THROW(TextureSize::bitsPerPixel(f),
                   com::quillbeam::WrenLib::Collection::ArgumentOutOfRangeException)
          << name;
      EXPECT_THROW(TextureSize::containsAlpha(f), std::out_of_range) << name;
    } else {
      EXPECT_GT(TextureSize::bitsPerPixel(f), 0) << name;
      EXPECT_NO_THROW(TextureSize::containsAlpha(f)) << name;
    }
  }
  try {
    TextureSize::bitsPerPixel(static_cast<TextureFormat>(1000));
    ADD_FAILURE() << "no exception";
  } catch (const com::quillbeam::WrenLib::Collection::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.paramName(), "tf");
  }
}

// Other textures may already be loaded, so only the difference between two totals is checked. The
// new one adds 1024 * 1024 * 4 bytes, which is 4 MB of 1024 * 1024 bytes.
TEST(TextureSize, SizeInfoTotalsLoadedTextures) {
  const std::string before = TextureSize::texturesSizeInfo(all);
  // The named pointer keeps the texture loaded until the second total has been taken.
  auto big = std::make_shared<engine::Texture2D>(1024, 1024, TextureFormat::RGBA32);  // 4 MB more
  const std::string after = TextureSize::texturesSizeInfo(all);
  // std::stof reads the leading number and stops at the unit.
  const float delta = std::stof(after) - std::stof(before);
  EXPECT_FLOAT_EQ(delta, 4.0f);
  EXPECT_EQ(after.substr(after.size() - 3), " MB");
}

TEST(TextureSize, ForcedFastestQualityFlagIsStored) {
  // An empty in-memory store makes the first read see no key, so the flag's default of false is
  // what gets tested.
  engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
  EXPECT_FALSE(TextureSize::devForcedFastestQualitySetting()->value());
  TextureSize::devForcedFastestQualitySetting()->setValue(true);
  EXPECT_TRUE(engine::PlayerPrefs::shared().hasKey("forced-fastest-quality-setting"));
  EXPECT_TRUE(TextureSize::devForcedFastestQualitySetting()->value());  // a fresh read sees it
  TextureSize::devForcedFastestQualitySetting()->setValue(false);
  EXPECT_FALSE(TextureSize::devForcedFastestQualitySetting()->value());
  // The shared store outlives this test, so it is replaced again to keep the written key from
  // later tests.
  engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
}

}  // namespace
