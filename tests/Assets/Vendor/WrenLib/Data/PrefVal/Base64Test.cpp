/*
 * Checks that Base64 encoding and decoding are exact inverses on known pairs, and that decoding
 * gives None for malformed text.
 */
#include "Assets/Vendor/WrenLib/Data/PrefVal/Base64.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Base64 = com::quillbeam::WrenLib::Data::Base64;

namespace {

std::vector<std::uint8_t> bytes(std::string_view s) {
  return {s.begin(), s.end()};
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  // The input lengths cover the three padding cases. The bytes fb ff split into the six-bit groups
  // 62, 63 and 60, giving "+/8" and one "=".
  const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> cases = {
      {bytes(""), ""},
      {bytes("f"), "Zg=="},
      {bytes("fo"), "Zm8="},
      {bytes("foo"), "Zm9v"},
      {bytes("foob"), "Zm9vYg=="},
      {bytes("fooba"), "Zm9vYmE="},
      {bytes("foobar"), "Zm9vYmFy"},
      {{0xfb, 0xff}, "+/8="},
      {{0x00, 0x00, 0x00}, "AAAA"},
  };
  for (const auto& [raw, text] : cases) {
    EXPECT_EQ(Base64::encode(raw), text);
    auto back = Base64::decode(text);
    ASSERT_TRUE(back.isSome()) << text;
    EXPECT_EQ(back.get(), raw) << text;
  }
}

// Covers missing, misplaced and surplus padding, whitespace, and the URL alphabet's "-" and "_".
TEST(Base64, RejectsTextThatIsNotPaddedStandardBase64) {
  for (std::string_view text :
       {"Zg=", "Zg", "Zg=a", "Z===", "====", "=AAA", "Zm9v\n", "Zm 9", "Zm-_", "Zm9v====", "A=AA"}) {
    EXPECT_TRUE(Base64::decode(text).isNone()) << text;
  }
}

}  // namespace
