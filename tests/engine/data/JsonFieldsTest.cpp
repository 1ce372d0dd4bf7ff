/*
 * Tests how C++ structs are read from JSON and written back through one fields() function per
 * struct, which names the members to a visitor. Problems do not throw: the reader collects them in
 * a DataReport with the file, the object and the path of the field. The tests cover good input,
 * absent fields, a table of faults, a full round trip, and names the data format keeps for itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Vector4.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/data/JsonFieldWriter.hpp"

using nlohmann::json;
using namespace engine;

namespace {

// The values leave a gap, so a mix-up between an entry's position and its value would show: Box is
// entry 1 but has the value 3.
enum class Shape { Circle = 0, Box = 3 };
constexpr EnumEntry kShapes[] = {{"Circle", 0}, {"Box", 3}};
// Supplies the names where no table is passed, as for the vector of shapes below. The parameter's
// type selects the function; its value is not used.
[[maybe_unused]] std::span<const EnumEntry> enumEntries(Shape) {
  return kShapes;
}

struct Spring {
  float k = 1.0f;
  std::vector<int> stops;
  // The same function serves reading and writing, so a name given here is the JSON key in both
  // directions.
  void fields(FieldVisitor& v) {
    v.field("k", k);
    v.field("stops", stops);
  }
};

// Holds a member of every kind the tests exercise. Several initial values differ from zero, so a
// field that was left alone can be told from one that was reset. A member missing from fields()
// would be neither read nor written.
struct Everything {
  bool flag = false;
  std::int32_t count = 1;
  std::uint32_t mask = 2;
  std::int64_t big = 3;
  float mass = 4.0f;
  double precise = 5.0;
  std::string label = "x";
  Vector2 offset{1, 2};
  Vector3 position{};
  Vector4 v4{};
  Quaternion q{0, 0, 0, 1};
  Color tint{1, 1, 1, 1};
  Color32 paint{};
  Rect area{};
  Shape shape = Shape::Circle;
  std::vector<Shape> shapes;
  std::vector<bool> bits;
  std::vector<Vector2> points;
  Spring spring;
  std::vector<Spring> springs;
  void fields(FieldVisitor& v) {
    v.field("flag", flag);
    v.field("count", count);
    v.field("mask", mask);
    v.field("big", big);
    v.field("mass", mass);
    v.field("precise", precise);
    v.field("label", label);
    v.field("offset", offset);
    v.field("position", position);
    v.field("v4", v4);
    v.field("q", q);
    v.field("tint", tint);
    v.field("paint", paint);
    v.field("area", area);
    // The enum's name table is passed by hand here; the vector in the next line has to find it by
    // type.
    v.field("shape", shape, kShapes);
    v.field("shapes", shapes);
    v.field("bits", bits);
    v.field("points", points);
    v.field("spring", spring);
    v.field("springs", springs);
  }
};

// Reads with default options into a new report. The file name and object path are fixed labels
// that come back in every issue, where the fault table checks them.
DataReport readInto(Everything& e, const json& j) {
  DataReport report;
  JsonFieldReader r(j, report, "file.json", "/Obj:Everything");
  r.read(e);
  return report;
}

}  // namespace

TEST(JsonFields, ReadsEveryKindOfField) {
  Everything e;
  // Some values sit at an edge: mask is the largest uint32 and big does not fit in 32 bits.
  // Position has two numbers and paint three, which is accepted: z becomes 0 and alpha becomes
  // 255.
  auto report = readInto(e, json::parse(R"({
    "flag": true, "count": -7, "mask": 4294967295, "big": 9000000000, "mass": 2.5, "precise": 0.1,
    "label": "hi", "offset": [3, 4], "position": [1, 2], "v4": [1, 2, 3, 4], "q": [0, 0, 1, 0],
    "tint": "#FF000080", "paint": [1, 2, 3], "area": [0, 0, 10, 20], "shape": "Box",
    "shapes": ["Box", "Circle"], "bits": [true, false, true], "points": [[0, 1], [2, 3]],
    "spring": {"k": 9, "stops": [1, 2]}, "springs": [{"k": 1}, {"stops": [5]}]
  })"));
  ASSERT_TRUE(report.ok()) << report.text();
  EXPECT_TRUE(e.flag);
  EXPECT_EQ(e.count, -7);
  EXPECT_EQ(e.mask, 4294967295u);
  EXPECT_EQ(e.big, 9000000000);
  EXPECT_EQ(e.mass, 2.5f);
  EXPECT_EQ(e.precise, 0.1);
  EXPECT_EQ(e.label, "hi");
  EXPECT_EQ(e.offset.x, 3);
  EXPECT_EQ(e.position.y, 2);
  EXPECT_EQ(e.position.z, 0);
  EXPECT_EQ(e.v4.w, 4);
  EXPECT_EQ(e.q.z, 1);
  EXPECT_EQ(e.tint.r, 1.0f);
  // The last two hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(e.tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(e.paint.b, 3);
  EXPECT_EQ(e.paint.a, 255);
  EXPECT_EQ(e.area.height, 20);
  EXPECT_EQ(e.shape, Shape::Box);
  EXPECT_EQ(e.shapes, (std::vector<Shape>{Shape::Box, Shape::Circle}));
  EXPECT_EQ(e.bits, (std::vector<bool>{true, false, true}));
  // Stops the test on a wrong size, because the next line indexes the vector.
  ASSERT_EQ(e.points.size(), 2u);
  EXPECT_EQ(e.points[1].y, 3);
  EXPECT_EQ(e.spring.k, 9);
  EXPECT_EQ(e.spring.stops, (std::vector<int>{1, 2}));
  ASSERT_EQ(e.springs.size(), 2u);
  EXPECT_EQ(e.springs[1].k, 1.0f);  // absent fields keep their initial values
  EXPECT_EQ(e.springs[1].stops, std::vector<int>{5});
}

TEST(JsonFields, AbsentFieldsKeepTheirDefaultsUnlessRequired) {
  Everything e;
  EXPECT_TRUE(readInto(e, json::object()).ok());
  EXPECT_EQ(e.count, 1);
  EXPECT_EQ(e.label, "x");

  DataReport report;
  JsonFieldReader::Options strict;
  // By default an absent field is no issue; this option makes it one.
  strict.requireAllFields = true;
  Spring s;
  json j = json::parse(R"({"k": 2})");
  JsonFieldReader r(j, report, "f.json", "/O", nullptr, strict);
  r.read(s);
  // k is present, so stops is the one field reported.
  ASSERT_EQ(report.issues().size(), 1u);
  EXPECT_EQ(report.issues()[0].field, "stops");
  EXPECT_EQ(report.issues()[0].message, "missing");
}

TEST(JsonFields, EveryBadFieldIsReportedWithItsPath) {
  struct Case {
    const char* json;
    const char* field;
    const char* message;
  };
  // Each row holds a single fault and must give exactly one issue. Nested fields are joined with
  // dots and elements carry an index from zero, so a bad k in the second spring is springs[1].k.
  // The count row is one past the int32 maximum, and the two-value offset row shows that an
  // element of the wrong type is reported for the array as a whole.
  const Case cases[] = {
      {R"({"mas": 1})", "mas", "unknown field"},
      {R"({"mass": "heavy"})", "mass", "expected a number, found a string"},
      {R"({"mass": 1e300})", "mass", "number out of the float range"},
      {R"({"count": 1.5})", "count", "expected an integer, found a number"},
      {R"({"count": 2147483648})", "count", "integer out of the 32-bit range"},
      {R"({"mask": -1})", "mask", "integer out of the unsigned 32-bit range"},
      {R"({"flag": 1})", "flag", "expected true or false, found an integer"},
      {R"({"label": null})", "label", "expected a string, found null"},
      {R"({"offset": [1]})", "offset", "expected an array [x, y], found an array of 1 values"},
      {R"({"offset": [1, "2"]})", "offset", "expected an array [x, y], found an array of 2 values"},
      {R"({"position": {"x": 1}})", "position", "expected an array [x, y, z], found an object"},
      {R"({"tint": "red"})", "tint", "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
      {R"({"paint": [256, 0, 0]})", "paint",
       "expected a colour [r, g, b, a] of 0-255 or \"#RRGGBBAA\", found an array"},
      {R"({"shape": "Triangle"})", "shape", "unknown value \"Triangle\" (expected one of Circle, Box)"},
      {R"({"shape": 3})", "shape", "expected one of Circle, Box, found an integer"},
      {R"({"shapes": ["Box", "Blob"]})", "shapes[1]", "unknown value \"Blob\" (expected one of Circle, Box)"},
      {R"({"points": [[0, 0], [1]]})", "points[1]", "expected an array [x, y], found an array of 1 values"},
      {R"({"points": {}})", "points", "expected an array, found an object"},
      {R"({"spring": {"kk": 1}})", "spring.kk", "unknown field"},
      {R"({"spring": {"stops": [1, "x"]}})", "spring.stops[1]", "expected an integer, found a string"},
      {R"({"springs": [{}, {"k": true}]})", "springs[1].k", "expected a number, found a boolean"},
      {R"({"spring": 3})", "spring", "expected an object, found an integer"},
  };
  for (const Case& c : cases) {
    // Adds the row's JSON to any failure message, since the checks below are shared by the whole
    // table.
    SCOPED_TRACE(c.json);
    // A new object per row, so values read in one row cannot reach the next.
    Everything e;
    auto report = readInto(e, json::parse(c.json));
    ASSERT_EQ(report.issues().size(), 1u) << report.text();
    const DataIssue& i = report.issues()[0];
    EXPECT_EQ(i.field, c.field);
    EXPECT_EQ(i.message, c.message);
    EXPECT_EQ(i.file, "file.json");
    EXPECT_EQ(i.objectPath, "/Obj:Everything");
    // The full text joins file, object path, field and message in that order, with the field in
    // quotes.
    EXPECT_EQ(i.text(), std::string("file.json: /Obj:Everything: field '") + c.field + "': " + c.message);
  }
}

TEST(JsonFields, WhatTheWriterWritesTheReaderReadsBack) {
  Everything a;
  a.flag = true;
  a.count = -3;
  a.mask = 0xFFFFFFFFu;
  a.big = -9000000000;
  // 0.1f has no exact decimal or binary form as 0.1, so it shows whether a float survives the trip
  // unchanged. The quotes in the label need escaping once the JSON becomes text.
  a.mass = 0.1f;
  a.label = "\"quoted\"";
  a.offset = {5, 6};
  a.position = {1, 2, 3};
  a.q = {0.5f, 0.5f, 0.5f, 0.5f};
  a.tint = {0.25f, 0.5f, 0.75f, 1};
  a.paint = {1, 2, 3, 4};
  a.area = {1, 2, 3, 4};
  a.shape = Shape::Box;
  a.shapes = {Shape::Box};
  a.bits = {false, true};
  a.points = {{1, 2}};
  a.spring.k = 3;
  // The first spring keeps its defaults and the second sets both members, so the array mixes an
  // empty and a filled stops list.
  a.springs = {Spring{}, Spring{7, {1}}};
  json j = JsonFieldWriter::write(a);
  // Enums are written by name, not by number, which is the form the reader accepts.
  EXPECT_EQ(j["shape"], "Box");
  Everything b;
  auto report = readInto(b, j);
  ASSERT_TRUE(report.ok()) << report.text();
  // Everything has no equality operator, so the copy is written again and the two JSON values are
  // compared. This covers members that have no check of their own.
  EXPECT_EQ(JsonFieldWriter::write(b), j);
  EXPECT_EQ(b.mass, 0.1f);
  EXPECT_EQ(b.big, -9000000000);
}

TEST(JsonFields, AFieldNamedLikeAFormatKeyIsRefused) {
  // The member's name collides with a key that the format uses for the object itself.
  struct HasId {
    int id = 7;
    void fields(FieldVisitor& v) { v.field("id", id); }
  } h;
  DataReport report;
  JsonFieldReader::Options options;
  // Reserved keys belong to the surrounding object. That is why "type" in the JSON below is not
  // reported as an unknown field, although the struct has no such member.
  options.reservedKeys = {"type", "id", "enabled"};
  json j = json::parse(R"({"type": "HasId", "id": 3})");
  JsonFieldReader r(j, report, "f.json", "/O", nullptr, options);
  r.read(h);
  // The clash is reported against the struct's field, and the value 3 is not read into it.
  ASSERT_EQ(report.issues().size(), 1u) << report.text();
  EXPECT_EQ(report.issues()[0].field, "id");
  EXPECT_EQ(report.issues()[0].message, "the field name is reserved by the data format");
  EXPECT_EQ(h.id, 7);  // the object's id never leaks into the field
}
