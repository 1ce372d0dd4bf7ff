/*
 * Checks how attribute queries gather the markers that types attach to themselves and to their
 * members through a static markers function. A Member names a type and, optionally, one of its
 * members. getAttributes collects the markers of the requested kind, adding those of a base named
 * by inherit when asked, and hasAttribute has to agree with the query that leaves bases out.
 */
#include "Assets/Vendor/WrenLib/Utilities/ReflectionUtils.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace U = com::quillbeam::WrenLib::Utilities;
using U::Member;
namespace RU = U::ReflectionUtils;

struct Tooltip : U::Attribute {
  explicit Tooltip(std::string t) : text(std::move(t)) {}
  std::string text;
};
struct Range : U::Attribute {};
struct WideRange : Range {};

struct Vehicle {
  float speed = 0;
  float mass = 1;
  static void markers(U::Markers<Vehicle>& m) {
    m.on("speed", Tooltip{"how fast"});
    m.on("speed", Range{});
    m.onType(Tooltip{"a vehicle"});
  }
};

struct Car : Vehicle {
  float grip = 1;
  static void markers(U::Markers<Car>& m) {
    // Deriving from Vehicle does not link the two marker sets; this call does, and it lets an
    // inheriting query on Car go on to Vehicle.
    m.inherit<Vehicle>();
    m.on("speed", Tooltip{"how fast a car"});
    m.on("grip", WideRange{});
  }
};

// Adds no markers and names no base: nothing is known about it.
struct Van : Vehicle {};

std::vector<std::string> tooltips(const Member& member, bool inherit) {
  std::vector<std::string> out;
  for (const auto& t : RU::getAttributes<Tooltip>(member, inherit)) out.push_back(t->text);
  return out;
}

TEST(ReflectionUtils, OwnMarkersAlwaysAndTheBasesOnlyWhenInherited) {
  using V = std::vector<std::string>;
  struct Case {
    const char* what;
    Member member;
    V own, inherited;
  };
  const Case cases[] = {
      {"a member's own marker", Member::of<Vehicle>("speed"), {"how fast"}, {"how fast"}},
      {"a redeclared member: own first, then the base's",
       Member::of<Car>("speed"),
       {"how fast a car"},
       {"how fast a car", "how fast"}},
      {"a member without markers", Member::of<Car>("grip"), {}, {}},
      {"a name no type marks", Member::of<Car>("colour"), {}, {}},
      {"the type itself, marked on its base only", Member::of<Car>(), {}, {"a vehicle"}},
      {"a type without a markers function", Member::of<Van>("speed"), {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tooltips(c.member, false), c.own);
    EXPECT_EQ(tooltips(c.member, true), c.inherited);
    // Called without an inherit argument, so a marker found only on a base must not count: Car
    // itself can inherit "a vehicle", yet gives false here.
    EXPECT_EQ(RU::hasAttribute<Tooltip>(c.member), !c.own.empty());
  }
}

TEST(ReflectionUtils, AQueryForAMarkerTypeFindsTheMarkersDerivedFromIt) {
  EXPECT_TRUE(RU::hasAttribute<Range>(Member::of<Car>("grip")));
  EXPECT_FALSE(RU::hasAttribute<WideRange>(Member::of<Vehicle>("speed")));
  // Attribute is the base of both markers on speed, so the query returns the Tooltip and the
  // Range.
  EXPECT_EQ(RU::getAttributes<U::Attribute>(Member::of<Vehicle>("speed"), false).size(), 2u);
  EXPECT_FALSE(RU::hasAttribute<Range>(Member::of<Car>("speed")));  // Vehicle's Range is inherited
}

}  // namespace
