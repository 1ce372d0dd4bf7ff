// UTF-8 checking, repair, decoding and encoding: one U+FFFD for each maximal ill-formed subpart.
#include "engine/text/Utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  struct Case {
    std::string in;
    std::u32string out;
  };
  const Case cases[] = {
      {"abc", U"abc"},
      {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
      {"\xE2\x82\xAC", U"\u20AC"},
      {"\xF0\x9F\x9A\x97", U"\U0001F697"},
      {"a\xFF"
       "b",
       U"a\uFFFD"
       "b"},
      {"\xC3", U"\uFFFD"},                      // cut short
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8::decode(c.in), c.out) << c.in;
}

TEST(Utf8, ChecksAndRepairsByMaximalSubpart) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    std::string in;
    std::string repaired;  // the input itself when valid
  };
  const Case cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x97", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x97"},
      {"\xC3(", fffd + "("},                 // bad continuation
      {"\x80\xC0\xAF", fffd + fffd + fffd},  // stray continuation, overlong lead
      {"\xF0\x9F\x98"
       "A",
       fffd + "A"},                                     // four-byte sequence cut short: one subpart
      {"\xED\xA0\x80", fffd + fffd + fffd},             // encoded surrogate
      {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // past U+10FFFF
      {"\xE2\x82", fffd},                               // cut short at the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8::isValid(c.in), c.repaired == c.in) << c.in;
    EXPECT_EQ(Utf8::sanitize(c.in), c.repaired) << c.in;
    EXPECT_TRUE(Utf8::isValid(Utf8::sanitize(c.in))) << c.in;
  }
}

TEST(Utf8, AppendsEachLengthAndReplacesWhatIsNoCharacter) {
  const std::pair<char32_t, std::string> cases[] = {
      {U'a', "a"},
      {0xE9, "\xC3\xA9"},
      {0x20AC, "\xE2\x82\xAC"},
      {0x1F697, "\xF0\x9F\x9A\x97"},
      {0xD800, "\xEF\xBF\xBD"},
      {0x110000, "\xEF\xBF\xBD"},
  };
  for (const auto& [cp, bytes] : cases) {
    std::string out = "x";
    Utf8::append(out, cp);
    EXPECT_EQ(out, "x" + bytes) << static_cast<unsigned>(cp);
    if (cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF)) {
      EXPECT_EQ(Utf8::decode(bytes), std::u32string(1, cp));
    }
  }
}

}  // namespace
}  // namespace engine
