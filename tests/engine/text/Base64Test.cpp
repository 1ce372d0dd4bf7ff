/*
 * Checks the Base64 encoder and decoder against fixed pairs in both directions, then checks that
 * the decoder gives no result for malformed text.
 */
#include "engine/text/Base64.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Base64 = engine::Base64;

namespace {

std::vector<std::uint8_t> bytes(std::string_view s) {
  return {s.begin(), s.end()};
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  // The bytes fb ff split into the six-bit groups 62, 63 and 60, giving '+', '/' and '8' plus one
  // pad.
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
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(*back, raw) << text;
    // The length is passed explicitly, so the zero bytes of the last case are not taken for a
    // terminator.
    EXPECT_EQ(Base64::encode(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size())), text);
  }
}

TEST(Base64, RejectsTextThatIsNotPaddedStandardBase64) {
  for (std::string_view text :
       {"Zg=", "Zg", "Zg=a", "Z===", "====", "=AAA", "Zm9v\n", "Zm 9", "Zm-_", "Zm9v====", "A=AA"}) {
    EXPECT_FALSE(Base64::decode(text)) << text;
  }
}

}  // namespace
