#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Assets/Vendor/WrenLib/Extensions/ColorExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/LayerMaskExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/VectorExts.hpp"

namespace {

namespace CE = com::quillbeam::WrenLib::Extensions::ColorExts;
namespace VE = com::quillbeam::WrenLib::Extensions::VectorExts;
namespace LM = com::quillbeam::WrenLib::Extensions::LayerMaskExts;
using com::quillbeam::WrenLib::Functional::Option;
using engine::Color;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;

void expectColor(Color actual, Color expected, const std::string& what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-6f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-6f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-6f) << what;
  EXPECT_EQ(actual.a, expected.a) << what;
}

TEST(ColorExts, ConversionsAndChannels) {
  const Color base{0.1f, 0.2f, 0.3f, 0.4f};
  struct Row {
    const char* what;
    Color actual;
    Color expected;
  };
  const Row rows[] = {
      {"with g 0 sets green", CE::with(base, -1, 0), {0.1f, 0, 0.3f, 0.4f}},
      {"with g -0.5 keeps green", CE::with(base, -1, -0.5f), base},
      {"with every channel", CE::with(base, 1, 0.5f, 0.25f, 0), {1, 0.5f, 0.25f, 0}},
      {"withAlpha -1 keeps the colour", CE::withAlpha(base, -1), base},
      {"withAlpha 1", CE::withAlpha(base, 1), {0.1f, 0.2f, 0.3f, 1}},
      {"HSV of red", CE::RGBToHSV({1, 0, 0, 1}), {0, 1, 1, 0}},
      {"HSV of green", CE::RGBToHSV({0, 1, 0, 1}), {1.0f / 3, 1, 1, 0}},
      {"HSV of blue", CE::RGBToHSV({0, 0, 1, 1}), {2.0f / 3, 1, 1, 0}},
      {"HSV of black", CE::RGBToHSV({0, 0, 0, 1}), {0, 0, 0, 0}},
      {"HSV of grey", CE::RGBToHSV({0.5f, 0.5f, 0.5f, 1}), {0, 0, 0.5f, 0}},
      {"HSV of magenta wraps below 0", CE::RGBToHSV({1, 0, 1, 1}), {5.0f / 6, 1, 1, 0}},
      {"HSV: green wins a tie with blue", CE::RGBToHSV({0, 1, 1, 1}), {0.5f, 1, 1, 0}},
      {"RGB of hue 0", CE::HSVToRGB({0, 1, 1, 0}), {1, 0, 0, 1}},
      {"RGB of hue 1 (sector 6)", CE::HSVToRGB({1, 1, 1, 0}), {1, 0, 0, 1}},
      {"RGB of saturation 0 is unclamped grey", CE::HSVToRGB({0.5f, 0, 2, 0}), {2, 2, 2, 1}},
      {"RGB of value 0 is black", CE::HSVToRGB({0.3f, 1, 0, 0.5f}), {0, 0, 0, 1}},
      {"RGB of hue 1/3", CE::HSVToRGB({1.0f / 3, 1, 1, 0}), {0, 1, 0, 1}},
      {"RGB of hue -0.1 (sector -1)", CE::HSVToRGB({-0.1f, 1, 1, 0}), {1, 0, 0.6f, 1}},
      {"RGB of hue 2 is outside every sector", CE::HSVToRGB({2, 1, 1, 0}), {0, 0, 0, 1}},
      {"RGB clamps a large value", CE::HSVToRGB({0.5f, 0.5f, 3, 0}), {1, 1, 1, 1}},
      {"round trip of orange", CE::HSVToRGB(CE::RGBToHSV({1, 0.5f, 0, 1})), {1, 0.5f, 0, 1}},
  };
  for (const Row& row : rows) expectColor(row.actual, row.expected, row.what);

  EXPECT_EQ(CE::toHex(Color32(255, 128, 0, 7)), "FF8000");
  EXPECT_EQ(CE::toHex(Color32(0, 0, 0, 255)), "000000");
  EXPECT_EQ(CE::toHex(Color32(10, 171, 255, 0)), "0AABFF");
}

TEST(VectorExts, ArithmeticTable) {
  constexpr float big = std::numeric_limits<float>::max();
  struct Row {
    const char* what;
    Vector3 actual;
    Vector3 expected;
  };
  const Vector3 v{1, 2, 3};
  const Row rows[] = {
      {"withX 2D", VE::withX(Vector2{1, 2}, 5), {5, 2}},
      {"withY 2D", VE::withY(Vector2{1, 2}, 5), {1, 5}},
      {"withX", VE::withX(v, 9), {9, 2, 3}},
      {"withY", VE::withY(v, 9), {1, 9, 3}},
      {"withZ", VE::withZ(v, 9), {1, 2, 9}},
      {"with3 none given", VE::with3(v), v},
      {"with3 only y", VE::with3(v, {}, Option<float>(7.0f)), {1, 7, 3}},
      {"with3 x and z", VE::with3(v, Option<float>(4.0f), {}, Option<float>(6.0f)), {4, 2, 6}},
      {"multiply 2D", VE::multiply(Vector2{2, 3}, Vector2{4, -1}), {8, -3}},
      {"multiply 3D", VE::multiply(v, Vector3{2, 0.5f, -1}), {2, 1, -3}},
      {"divide", VE::divide({6, -3}, {2, 3}), {3, -1}},
      {"rotate90", VE::rotate90({1, 0}), {0, 1}},
      {"rotate270", VE::rotate270({1, 0}), {0, -1}},
      {"rotate90 of (2, 3)", VE::rotate90({2, 3}), {-3, 2}},
  };
  for (const Row& row : rows)
    EXPECT_TRUE(row.actual.exactlyEquals(row.expected)) << row.what << ": " << row.actual;

  // Zero divisors give the largest float with the dividend's sign (0 counts as positive).
  const Vector2 q1 = VE::divide({1, -2}, {0, 0});
  EXPECT_EQ(q1.x, big);
  EXPECT_EQ(q1.y, -big);
  const Vector2 q2 = VE::divide({0, 4}, {0, 2});
  EXPECT_EQ(q2.x, big);
  EXPECT_EQ(q2.y, 2);

  EXPECT_EQ(VE::cross({1, 0}, {0, 1}), 1);
  EXPECT_EQ(VE::cross({0, 1}, {1, 0}), -1);
  EXPECT_EQ(VE::cross({2, 3}, {4, 6}), 0);
}

TEST(LayerMaskExts, BitsOfLayers) {
  struct Row {
    std::uint32_t mask;
    int layer;
    bool in;
  };
  const Row rows[] = {
      {1u << 5, 5, true}, {1u << 5, 4, false}, {~0u, 0, true},   {1u << 31, 31, true},
      {~0u, 32, false},   {~0u, -1, false},    {0x0Fu, 3, true}, {0x0Fu, 4, false},
  };
  for (const Row& r : rows) EXPECT_EQ(LM::isInLayerMask(r.mask, r.layer), r.in) << r.mask << " " << r.layer;
}

}  // namespace
