#pragma once
// Texture and render-target formats, with the numeric codes and names stored data and device reports use.
//
// The renderer keeps every texture as 8-bit RGBA whatever its format; the format records what the data
// was, drives what a pixel write keeps (no alpha in RGB24), and is what device queries are asked about.
// Compressed mobile formats are listed so they can be named and asked about, never decoded.
#include <span>

#include "engine/core/FieldVisitor.hpp"

namespace engine {

enum class TextureFormat : int {
  Alpha8 = 1,
  ARGB4444 = 2,
  RGB24 = 3,
  RGBA32 = 4,
  ARGB32 = 5,
  RGB565 = 7,
  R16 = 9,
  DXT1 = 10,
  DXT5 = 12,
  RGBA4444 = 13,
  BGRA32 = 14,
  RHalf = 15,
  RGHalf = 16,
  RGBAHalf = 17,
  RFloat = 18,
  RGFloat = 19,
  RGBAFloat = 20,
  YUY2 = 21,
  RGB9e5Float = 22,
  BC6H = 24,
  BC7 = 25,
  BC4 = 26,
  BC5 = 27,
  DXT1Crunched = 28,
  DXT5Crunched = 29,
  PVRTC_RGB2 = 30,
  PVRTC_RGBA2 = 31,
  PVRTC_RGB4 = 32,
  PVRTC_RGBA4 = 33,
  ETC_RGB4 = 34,
  EAC_R = 41,
  EAC_R_SIGNED = 42,
  EAC_RG = 43,
  EAC_RG_SIGNED = 44,
  ETC2_RGB = 45,
  ETC2_RGBA1 = 46,
  ETC2_RGBA8 = 47,
  ASTC_RGB_4x4 = 48,
  ASTC_RGB_5x5 = 49,
  ASTC_RGB_6x6 = 50,
  ASTC_RGB_8x8 = 51,
  ASTC_RGB_10x10 = 52,
  ASTC_RGB_12x12 = 53,
  ASTC_RGBA_4x4 = 54,
  ASTC_RGBA_5x5 = 55,
  ASTC_RGBA_6x6 = 56,
  ASTC_RGBA_8x8 = 57,
  ASTC_RGBA_10x10 = 58,
  ASTC_RGBA_12x12 = 59,
  ETC_RGB4_3DS = 60,
  ETC_RGBA8_3DS = 61,
  RG16 = 62,
  R8 = 63,
  ETC_RGB4Crunched = 64,
  ETC2_RGBA8Crunched = 65,
  ASTC_HDR_4x4 = 66,
  ASTC_HDR_5x5 = 67,
  ASTC_HDR_6x6 = 68,
  ASTC_HDR_8x8 = 69,
  ASTC_HDR_10x10 = 70,
  ASTC_HDR_12x12 = 71,
};

enum class RenderTextureFormat : int {
  ARGB32 = 0,
  Depth = 1,
  ARGBHalf = 2,
  Shadowmap = 3,
  RGB565 = 4,
  ARGB4444 = 5,
  ARGB1555 = 6,
  Default = 7,
  ARGB2101010 = 8,
  DefaultHDR = 9,
  ARGB64 = 10,
  ARGBFloat = 11,
  RGFloat = 12,
  RGHalf = 13,
  RFloat = 14,
  RHalf = 15,
  R8 = 16,
  ARGBInt = 17,
  RGInt = 18,
  RInt = 19,
  BGRA32 = 20,
  RGB111110Float = 22,
  RG32 = 23,
  RGBAUShort = 24,
  RG16 = 25,
  BGRA10101010_XR = 26,
  BGR101010_XR = 27,
  R16 = 28,
};

// Every value in declaration order, with its name (for data files, enumeration and reports).
std::span<const EnumEntry> enumEntries(TextureFormat);
std::span<const EnumEntry> enumEntries(RenderTextureFormat);
// The name, or the number as text for a value outside the enumeration.
const char* toString(TextureFormat f);
const char* toString(RenderTextureFormat f);

// Whether writes keep the alpha channel.
bool formatHasAlpha(TextureFormat f);

}  // namespace engine
