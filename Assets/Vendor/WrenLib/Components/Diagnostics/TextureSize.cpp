/*
 * Estimates the memory of loaded textures and puts the result, with facts about the device, on a
 * debug console page. The estimate runs from texturesSizeInfo through textureSizeInBytes to
 * bitsPerPixelOnCurrentDevice, which takes either the format's own rate or an uncompressed one. An
 * optional SupportQuery is handed down that whole path, so a caller can replace the device's
 * answer about formats. bitsPerPixel and containsAlpha are parallel tables and have to list the
 * same formats.
 */
#include "Assets/Vendor/WrenLib/Components/Diagnostics/TextureSize.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Collection/SequenceText.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Extensions/Texture2DExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/SystemInfo.hpp"

namespace com::quillbeam::WrenLib::Components {

using engine::TextureFormat;

namespace {
// Being noreturn, it can end the default branch of the two format tables without a return value
// there.
[[noreturn]] void unknownFormat(TextureFormat tf) {
  throw Collection::ArgumentOutOfRangeException(
      "tf", fmt::format("Unknown texture format {0} (Parameter 'tf')", static_cast<int>(tf)));
}
// "[name] supported" for every value of the format enumeration, as one debug text.
template <class Format>
std::string supportReport() {
  std::vector<std::string> lines;
  for (const engine::EnumEntry& e : engine::enumEntries(Format{})) {
    bool supported = Extensions::Texture2DExts::isSupported(static_cast<Format>(e.value));
    lines.push_back(fmt::format("[{0}] {1}", e.name, Functional::text(supported)));
  }
  return Extensions::IEnumerableExts::asDebugString(lines);
}

void registerTexturePage(DebugConsole::DConsole& console) {
  auto r = console.registrarFor("Textures");
  // Entries are given as functions, not results, so the figures are worked out when the console
  // runs them and not when the page is built.
  r.register_("Texture format support", [] { return supportReport<TextureFormat>(); });
  r.register_("Render texture format support", [] { return supportReport<engine::RenderTextureFormat>(); });
  r.register_("Max texture size", [] { return engine::SystemInfo::maxTextureSize(); });
  r.register_("Textures size info", [] { return TextureSize::texturesSizeInfo(); });
  r.register_("systemMemorySize", [] { return engine::SystemInfo::systemMemorySize(); });
  r.register_("graphicsMemorySize", [] { return engine::SystemInfo::graphicsMemorySize(); });
  r.register_("GetQualityLevel", [] { return engine::QualitySettings::getQualityLevel(); });
  // One command for each value; the lambda copies the value because the loop variable is gone by
  // the time the command runs.
  for (bool value : DebugConsole::DConsole::bools) {
    r.register_(fmt::format("{0} to {1}", "devForcedFastestQualitySetting", Functional::text(value)),
                [value] {
                  TextureSize::devForcedFastestQualitySetting()->setValue(value);
                  return value;
                });
  }
}

// An empty std::function tests false, so a caller that passes no query gets the device's own
// answer.
bool supportedOnDevice(TextureFormat tf, const TextureSize::SupportQuery& supported) {
  return supported ? supported(tf) : Extensions::Texture2DExts::isSupported(tf);
}
}  // namespace

std::shared_ptr<Data::PrefVal<bool>> TextureSize::devForcedFastestQualitySetting() {
  return Data::PrefVal<>::player()->boolean("forced-fastest-quality-setting", false);
}

// For block-compressed formats the rate is the block's bits divided by the pixels it covers.
float TextureSize::bitsPerPixel(TextureFormat tf) {
  switch (tf) {
    case TextureFormat::RGBAFloat:
      return 128;
    case TextureFormat::RGBAHalf:
    case TextureFormat::RGFloat:
      return 64;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
    case TextureFormat::BGRA32:
    case TextureFormat::RGHalf:
    case TextureFormat::RFloat:
    // Three 9-bit mantissas and one shared 5-bit exponent: 27 + 5 = 32.
    case TextureFormat::RGB9e5Float:
      return 32;
    case TextureFormat::RGB24:
      return 24;
    case TextureFormat::ARGB4444:
    case TextureFormat::RGB565:
    case TextureFormat::R16:
    case TextureFormat::RGBA4444:
    case TextureFormat::RHalf:
    case TextureFormat::YUY2:
    case TextureFormat::RG16:
      return 16;
    case TextureFormat::Alpha8:
    case TextureFormat::R8:
    case TextureFormat::DXT5:
    // Crunched variants have the rate of their plain format, because they are unpacked to it on
    // loading; the figure is for memory, not for the stored file.
    case TextureFormat::DXT5Crunched:
    case TextureFormat::BC5:
    case TextureFormat::BC6H:
    case TextureFormat::BC7:
    case TextureFormat::EAC_RG:
    case TextureFormat::EAC_RG_SIGNED:
    case TextureFormat::ETC2_RGBA8:
    case TextureFormat::ETC2_RGBA8Crunched:
    case TextureFormat::ASTC_RGB_4x4:
    case TextureFormat::ASTC_RGBA_4x4:
      return 8;
    case TextureFormat::ASTC_RGB_5x5:
    case TextureFormat::ASTC_RGBA_5x5:
      // An ASTC block has 128 bits whatever its footprint, so 5x5 gives 128 / 25 = 5.12. The other
      // ASTC rates follow the same way, rounded to two decimals: 128 / 36 is 3.56 and 128 / 144 is
      // 0.89.
      return 5.12f;
    case TextureFormat::DXT1:
    case TextureFormat::DXT1Crunched:
    case TextureFormat::BC4:
    case TextureFormat::PVRTC_RGB4:
    case TextureFormat::PVRTC_RGBA4:
    case TextureFormat::ETC_RGB4:
    case TextureFormat::ETC_RGB4Crunched:
    case TextureFormat::EAC_R:
    case TextureFormat::EAC_R_SIGNED:
    case TextureFormat::ETC2_RGB:
    case TextureFormat::ETC2_RGBA1:
      return 4;
    case TextureFormat::ASTC_RGB_6x6:
    case TextureFormat::ASTC_RGBA_6x6:
      return 3.56f;
    case TextureFormat::PVRTC_RGB2:
    case TextureFormat::PVRTC_RGBA2:
    case TextureFormat::ASTC_RGB_8x8:
    case TextureFormat::ASTC_RGBA_8x8:
      return 2;
    case TextureFormat::ASTC_RGB_10x10:
    case TextureFormat::ASTC_RGBA_10x10:
      return 1.28f;
    case TextureFormat::ASTC_RGB_12x12:
    case TextureFormat::ASTC_RGBA_12x12:
      return 0.89f;
    // A format newly added to the enumeration ends up here until it gets a rate above and an entry
    // in containsAlpha.
    default:
      unknownFormat(tf);
  }
}

// Within the size estimate this matters only for formats the device does not support, where it
// decides between 32 and 24 bits.
bool TextureSize::containsAlpha(TextureFormat tf) {
  switch (tf) {
    case TextureFormat::Alpha8:
    case TextureFormat::ARGB4444:
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
    case TextureFormat::DXT5:
    case TextureFormat::RGBA4444:
    case TextureFormat::BGRA32:
    case TextureFormat::RGBAHalf:
    case TextureFormat::RGBAFloat:
    case TextureFormat::BC7:
    case TextureFormat::DXT5Crunched:
    case TextureFormat::PVRTC_RGBA2:
    case TextureFormat::PVRTC_RGBA4:
    case TextureFormat::ETC2_RGBA1:
    case TextureFormat::ETC2_RGBA8:
    case TextureFormat::ASTC_RGBA_4x4:
    case TextureFormat::ASTC_RGBA_5x5:
    case TextureFormat::ASTC_RGBA_6x6:
    case TextureFormat::ASTC_RGBA_8x8:
    case TextureFormat::ASTC_RGBA_10x10:
    case TextureFormat::ASTC_RGBA_12x12:
    case TextureFormat::ETC2_RGBA8Crunched:
      return true;
    // The formats without alpha are listed one by one so that an unknown value throws instead of
    // passing as opaque.
    case TextureFormat::RGB24:
    case TextureFormat::RGB565:
    case TextureFormat::R16:
    case TextureFormat::DXT1:
    case TextureFormat::RHalf:
    case TextureFormat::RGHalf:
    case TextureFormat::RFloat:
    case TextureFormat::RGFloat:
    case TextureFormat::YUY2:
    case TextureFormat::RGB9e5Float:
    case TextureFormat::BC6H:
    case TextureFormat::BC4:
    case TextureFormat::BC5:
    case TextureFormat::DXT1Crunched:
    case TextureFormat::PVRTC_RGB2:
    case TextureFormat::PVRTC_RGB4:
    case TextureFormat::ETC_RGB4:
    case TextureFormat::EAC_R:
    case TextureFormat::EAC_R_SIGNED:
    case TextureFormat::EAC_RG:
    case TextureFormat::EAC_RG_SIGNED:
    case TextureFormat::ETC2_RGB:
    case TextureFormat::ASTC_RGB_4x4:
    case TextureFormat::ASTC_RGB_5x5:
    case TextureFormat::ASTC_RGB_6x6:
    case TextureFormat::ASTC_RGB_8x8:
    case TextureFormat::ASTC_RGB_10x10:
    case TextureFormat::ASTC_RGB_12x12:
    case TextureFormat::RG16:
    case TextureFormat::R8:
    case TextureFormat::ETC_RGB4Crunched:
      return false;
    default:
      unknownFormat(tf);
  }
}

// An unsupported format can cost far more than its own rate: ETC2_RGBA8 counts 8 bits where
// supported and 32 elsewhere, ETC2_RGB 4 and 24.
float TextureSize::bitsPerPixelOnCurrentDevice(TextureFormat tf, const SupportQuery& supported) {
  if (supportedOnDevice(tf, supported)) return bitsPerPixel(tf);
  return containsAlpha(tf) ? 32.0f : 24.0f;
}

float TextureSize::textureSizeInBytes(const engine::Texture2D& tex, const SupportQuery& supported) {
  // Bytes of the top level, with 0.125 turning bits into bytes: 1024 x 1024 in RGBA32 gives
  // 4194304. The sizes become floats before multiplying, since the bit count of a large texture
  // would overflow an int.
  float levelSize = bitsPerPixelOnCurrentDevice(tex.format(), supported) * static_cast<float>(tex.width()) *
                    static_cast<float>(tex.height()) * 0.125f;
  float total = 0;
  for (int level = 0; level < tex.mipmapCount(); ++level) {
    total += levelSize;
    // Half the width and half the height. Three levels of the example add 4194304 + 1048576 +
    // 262144 = 5505024 bytes. Levels are not rounded up to whole pixels or blocks, so the smallest
    // ones add only fractions.
    levelSize *= 0.25f;
  }
  return total;
}

std::string TextureSize::texturesSizeInfo(const SupportQuery& supported) {
  std::vector<std::pair<std::string, float>> sizes;
  for (const engine::Texture2D* t : engine::Texture2D::loaded())
    sizes.emplace_back(t->name(), textureSizeInBytes(*t, supported));
  // Only the logged list is filtered; the total below still counts the small textures. A texture
  // of exactly 1024 bytes is not listed.
  std::vector<std::pair<std::string, float>> large;
  for (const auto& s : sizes)
    if (s.second > 1024) large.push_back(s);
  // Stable, so textures of equal size keep the order in which the engine returned them.
  std::stable_sort(large.begin(), large.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<std::string> lines;
  // The number is padded to seven characters so that the sizes line up: 5505024 bytes appear as
  // 5376.
  for (const auto& [name, bytes] : large)
    lines.push_back(fmt::format("{0:7.0f} KB [{1}]", bytes / 1024.0f, name));
  // Asking for the total has this side effect on each call, also when the list is empty.
  Logger::ILogExts::debug(*Logger::Log::d(), Extensions::IEnumerableExts::asDebugString(lines));
  float total = 0;
  for (const auto& s : sizes) total += s.second;
  // Bytes to megabytes in two steps of 1024: 5505024 becomes 5.25.
  return Functional::formatFloat(total / 1024.0f / 1024.0f) + " MB";
}

void TextureSize::registerTextureConsole() {
  // One static handler without captures, so repeated calls pass the same object to the console.
  static const DebugConsole::DConsole::OnShow handler = [](DebugConsole::DConsole& c) {
    registerTexturePage(c);
  };
  DebugConsole::DConsole::instance().addOnShow(handler);
}

}  // namespace com::quillbeam::WrenLib::Components
