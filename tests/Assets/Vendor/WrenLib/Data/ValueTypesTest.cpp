/*
 * Pins the texts, ordering, equality, hashes and arithmetic of small value types such as prices,
 * versions, paths, scene references and screen positions. Most checks build temporaries and
 * compare them with literals, so the tests share no changing state. The rules differ between types
 * on purpose of the checks: NaN equals itself for stage distances but not for screen positions,
 * and versions can compare as level without being equal.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <unordered_set>
#include <utility>

#include "Assets/Vendor/WrenLib/Data/BytePair.hpp"
#include "Assets/Vendor/WrenLib/Data/Filesystem/PathStr.hpp"
#include "Assets/Vendor/WrenLib/Data/Point2D.hpp"
#include "Assets/Vendor/WrenLib/Data/Price.hpp"
#include "Assets/Vendor/WrenLib/Data/RuntimeSceneRef.hpp"
#include "Assets/Vendor/WrenLib/Data/ScreenPosition.hpp"
#include "Assets/Vendor/WrenLib/Data/Url.hpp"
#include "Assets/Vendor/WrenLib/Data/VersionNumber.hpp"
#include "Assets/Vendor/WrenLib/Data/scenes/SceneName.hpp"
#include "Assets/Vendor/WrenLib/Data/scenes/ScenePath.hpp"
#include "Assets/Vendor/WrenLib/Data/units/StageMeters.hpp"

namespace test_scene {
// Sits in a named namespace because the component reference prints the qualified type name, and an
// unnamed namespace would put a compiler-dependent name into the expected text.
struct LevelRoot {};
}  // namespace test_scene

namespace {

using namespace com::quillbeam::WrenLib::Data;
using com::quillbeam::WrenLib::Data::scenes::SceneName;
using com::quillbeam::WrenLib::Data::scenes::ScenePath;
using com::quillbeam::WrenLib::Data::units::StageMeters;
using com::quillbeam::WrenLib::Filesystem::PathStr;

TEST(ValueTypes, Texts) {
  // Prices hold hundredths, so 199 prints as 1.99, -5 keeps its sign as -0.05, and 100 drops the
  // decimals. A version omits a zero third number, and its toString adds the separator when the
  // second and third numbers are both zero. Screen positions round to one decimal, so -0.26
  // becomes -0.3, and whole numbers still show .0, unlike stage distances, where 3 prints as 3.
  const std::pair<std::string, std::string> cases[] = {
      {toString(Price(199)), "Price(1.99)"},
      {toString(Price(57)), "Price(0.57)"},
      {toString(Price(-5)), "Price(-0.05)"},
      {toString(Price(100)), "Price(1)"},
      {VersionNumber(1, 2, 0, u'.').asString(), "1.2"},
      {VersionNumber(1, 2, 3, u'.').asString(), "1.2.3"},
      {VersionNumber(1, 2, 3, u'-').asString(), "1-2-3"},
      {toString(VersionNumber(3, 0, 0, u'.')), "VersionNumber[3.0,sep=.]"},
      {toString(VersionNumber(3, 1, 0, u'.')), "VersionNumber[3.1]"},
      {toString(VersionNumber(3, 0, 7, u'.')), "VersionNumber[3.0.7]"},
      {toString(VersionNumber(2, 0, 0, u'\u00B7')), "VersionNumber[2\u00B70,sep=\u00B7]"},
      {toString(Url("https://example.org/a?b=c")), "Url(https://example.org/a?b=c)"},
      {Url("x").asString(), "x"},
      {toString(SceneName("Main")), "SceneName(Main)"},
      {SceneName("Main").asString(), "SceneName(Main)"},
      {toString(ScenePath("Scenes/Main.scene")), "ScenePath(path: Scenes/Main.scene)"},
      {toString(PathStr("a\\b/c")), "a/b/c"},
      {toString(BytePair{1, 2}), "BytePair(b1: 1, b2: 2)"},
      {toString(BytePair{255, 0}), "BytePair(b1: 255, b2: 0)"},
      {toString(Point2D(1, -1)), "(1,-1)"},
      {toString(RuntimeSceneRef("Main", "Scenes/Main.scene")), "RuntimeSceneRef(Scenes/Main.scene)"},
      {toString(RuntimeSceneRefWithComponent<test_scene::LevelRoot>("L1", "Scenes/L1.scene")),
       "RuntimeSceneRefWithComponent(test_scene::LevelRoot @ Scenes/L1.scene)"},
      {toString(RuntimeSceneRef("Main", "Scenes/Main.scene").sceneName()), "SceneName(Main)"},
      {toString(RuntimeSceneRef("Main", "Scenes/Main.scene").scenePath()),
       "ScenePath(path: Scenes/Main.scene)"},
      {toString(StageMeters::a(2.5f)), "StageMeters(meters: 2.5)"},
      {toString(StageMeters(3)), "StageMeters(meters: 3)"},
      {toString(ScreenPosition({1, 2})), "ScreenPosition((1.0, 2.0))"},
      {toString(ScreenPosition({-0.26f, 1234.56f})), "ScreenPosition((-0.3, 1234.6))"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // Texts convert implicitly where they stand for a string.
  const std::string s = SceneName("Main");
  // The implicit conversion yields the bare name, whereas asString in the table above yields
  // SceneName(Main). The two are not interchangeable when a name is passed on as a key or a path.
  EXPECT_EQ(s, "Main");
}

TEST(VersionNumber, OrderIgnoresTheSeparatorWhileEqualityDoesNot) {
  // Parts compare as numbers from the left, so 10 beats 9 although the text "10" sorts before "9".
  // The first differing part decides, which is why 2.0.0 is above 1.99.99.
  EXPECT_EQ(VersionNumber(1, 10, 0, u'.').compareTo(VersionNumber(1, 9, 5, u'.')), 1);
  EXPECT_EQ(VersionNumber(1, 9, 5, u'.').compareTo(VersionNumber(1, 10, 0, u'.')), -1);
  EXPECT_EQ(VersionNumber(2, 0, 0, u'.').compareTo(VersionNumber(1, 99, 99, u'.')), 1);
  EXPECT_EQ(VersionNumber(1, 2, 4, u'.').compareTo(VersionNumber(1, 2, 3, u'.')), 1);
  EXPECT_EQ(VersionNumber(0xFFFFFFFFu, 0, 0, u'.').compareTo(VersionNumber(1, 0, 0, u'.')), 1);  // unsigned

  const VersionNumber dot(1, 2, 3, u'.'), dash(1, 2, 3, u'-');
  // A comparison result of 0 does not imply equality here. A container ordered by compareTo would
  // treat these two as one key, while one based on == keeps both.
  EXPECT_EQ(dot.compareTo(dash), 0);
  EXPECT_FALSE(dot == dash);
  EXPECT_EQ(dot, VersionNumber(1, 2, 3, u'.'));
  // ((1·397 ^ 2)·397 ^ 3)·397 ^ ('.' | '.' << 16)
  const std::uint32_t sep = u'.';
  // The first steps are 397 ^ 2 = 399, then 399 * 397 = 158403, and 158403 ^ 3 = 158400. The
  // separator takes part because equality looks at it too. Unsigned arithmetic lets larger inputs
  // wrap without undefined behaviour before the cast to signed.
  EXPECT_EQ(dot.hashCode(),
            static_cast<std::int32_t>(((1u * 397 ^ 2u) * 397 ^ 3u) * 397 ^ (sep | sep << 16)));
}

TEST(PathStr, NormalisesAndJoinsLikeThePlatform) {
  struct Case {
    PathStr actual;
    std::string expected;
  };
  // Backslashes become slashes on both sides of a join. Exactly one slash is placed between the
  // parts, even if the left side already ends in one. A right side that starts with a slash
  // replaces the left entirely, and an empty side adds no separator, so joining with "" returns
  // "dir" without a trailing slash.
  const Case cases[] = {
      {PathStr("a\\b/c"), "a/b/c"},
      {PathStr::a("x\\y"), "x/y"},
      {PathStr("dir") / "file", "dir/file"},
      {PathStr("dir/") / "file", "dir/file"},
      {PathStr("dir\\") / "file", "dir/file"},
      {PathStr("dir") / "/abs/file", "/abs/file"},
      {PathStr("dir") / "sub\\file", "dir/sub/file"},
      {PathStr("") / "file", "file"},
      {PathStr("dir") / "", "dir"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual.path(), c.expected);
  EXPECT_EQ(PathStr("a\\b").stagePath(), "a/b");
  // Ordinal order: upper case before lower case.
  EXPECT_LT(PathStr("B"), PathStr("a"));
  // A path that is a prefix of another sorts first.
  EXPECT_EQ(PathStr::pathComparer.Compare(PathStr("a"), PathStr("ab")), -1);
  EXPECT_EQ(PathStr("a/b"), PathStr("a\\b"));
  // The comparer also serves as a map's ordering: b is inserted first, yet a comes out at the
  // front.
  std::map<PathStr, int, PathStr::PathRelationalComparer> sorted{{PathStr("b"), 1}, {PathStr("a"), 2}};
  EXPECT_EQ(sorted.begin()->first.path(), "a");
}

TEST(Price, NumericInstance) {
  const auto& numeric = *Price::numeric();
  EXPECT_EQ(numeric.add(Price(150), Price(49)), Price(199));
  EXPECT_EQ(numeric.subtract(Price(1), Price(2)), Price(-1));
  // Overflow wraps round, from the largest int to the smallest. Plain signed addition would be
  // undefined behaviour in C++, so the sum has to be formed in a way that defines the wrap.
  EXPECT_EQ(numeric.add(Price(std::numeric_limits<std::int32_t>::max()), Price(1)),
            Price(std::numeric_limits<std::int32_t>::min()));
  // The integer is taken as hundredths, the same as in the constructor, so 99 means 0.99 and not
  // 99 whole units.
  EXPECT_EQ(numeric.fromInt(99), Price(99));
  EXPECT_EQ(numeric.Compare(Price(-3), Price(2)), -1);
  EXPECT_EQ(numeric.Compare(Price(2), Price(2)), 0);
  // Compare returns a signed number and compare returns an enum; the two names differ only in
  // case.
  EXPECT_EQ(numeric.compare(Price(20), Price(2)), com::quillbeam::WrenLib::Functional::CompareResult::GT);
}

TEST(ValueTypes, EqualityAndHash) {
  EXPECT_EQ(Price(5), Price(5));
  EXPECT_EQ(Price(-7).hashCode(), -7);
  // Multiplication binds tighter than ^, so this is 397 ^ 2 = 399, and swapping the bytes would
  // give a different hash.
  EXPECT_EQ(hashCode(BytePair{1, 2}), 1 * 397 ^ 2);
  EXPECT_FALSE((BytePair{1, 2}) == (BytePair{2, 1}));
  auto [b1, b2] = BytePair{3, 4};
  EXPECT_EQ(b1 + b2, 7);
  // Xor with -1 flips all the bits, so the expected hash is -398.
  EXPECT_EQ(Point2D(1, -1).hashCode(), 397 ^ -1);
  // Screen positions compare exactly, and NaN is never equal to itself.
  EXPECT_EQ(ScreenPosition({1, 2}), ScreenPosition({1, 2}));
  // Floats near 2 are about 0.00000024 apart, so 2.000001f is a distinct value and a comparison
  // with a tolerance would fail here.
  EXPECT_FALSE(ScreenPosition({1, 2}) == ScreenPosition({1, 2.000001f}));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(ScreenPosition({nan, 0}) == ScreenPosition({nan, 0}));
  // Negative zero equals zero, so it must hash like zero; its raw bits would set the sign bit and
  // give a nonzero hash.
  EXPECT_EQ(ScreenPosition({0.0f, -0.0f}).hashCode(), 0);
  // Stage distances add, scale and read as floats; NaN equals NaN.
  EXPECT_EQ(StageMeters(1.5f) + StageMeters(2), StageMeters(3.5f));
  EXPECT_EQ(StageMeters(1.5f) * 2.0f, StageMeters(3));
  // The conversion to float is implicit, so a distance can be passed where a plain float is
  // expected.
  const float asFloat = StageMeters(4);
  EXPECT_EQ(asFloat, 4.0f);
  // The opposite of the screen position rule above: a NaN distance equals itself.
  EXPECT_EQ(StageMeters(nan), StageMeters(nan));
  EXPECT_EQ(hashCode(StageMeters(-0.0f)), hashCode(StageMeters(0.0f)));
  EXPECT_EQ(Url("a"), Url("a"));
  // Only agreement between equal texts is checked, not a fixed number, so the string hash may
  // change without breaking this.
  EXPECT_EQ(Url("a").hashCode(), Url("a").hashCode());
  EXPECT_FALSE(Url("a") == Url("A"));
  // A default-constructed path must hash like one built from an empty text.
  EXPECT_EQ(ScenePath("").hashCode(), ScenePath().hashCode());
  // The order is by character code, not alphabetical: Z is 0x5A and a is 0x61.
  EXPECT_LT(ScenePath("Z"), ScenePath("a"));

  const auto cmp = ScenePath::pathComparer;
  // One comparer object fills both roles, hasher first and equality second. The duplicate insert
  // below is rejected only if the two paths hash alike and also compare equal.
  std::unordered_set<ScenePath, ScenePath::PathEqualityComparer, ScenePath::PathEqualityComparer> set(4, cmp,
                                                                                                      cmp);
  set.insert(ScenePath("x"));
  set.insert(ScenePath("x"));
  EXPECT_EQ(set.size(), 1u);
}

}  // namespace
