/*
 * Checks reaching an object's fields by name and type, using the names the object reports from its
 * fields function. An accessor binds an object to a reference that reads and writes the field in
 * place, and a getter returns the value. A wrong name or type raises std::invalid_argument with
 * the field's name in its text.
 */
#include "Assets/Vendor/WrenLib/reflection/PrivateField.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

using com::quillbeam::WrenLib::reflection::PrivateField;

struct Counter {
  std::int32_t count = 3;
  std::string label = "x";
  void fields(engine::FieldVisitor& v) {
    v.field("count", count);
    v.field("label", label);
  }
};

TEST(PrivateField, AReferenceReadsAndWritesTheLiveField) {
  Counter c;
  auto ref = PrivateField::accessor<Counter, std::int32_t>("count")(c);
  EXPECT_EQ(ref->value(), 3);
  c.count = 7;
  EXPECT_EQ(ref->value(), 7);  // no cached value
  ref->setValue(9);
  EXPECT_EQ(c.count, 9);
  const auto label = PrivateField::getter<Counter, std::string>("label");
  EXPECT_EQ(label(c), "x");
}

TEST(PrivateField, AMissingOrMistypedFieldFailsWithItsName) {
  struct Row {
    std::function<void()> make;
    const char* field;
  };
  const std::vector<Row> rows = {
      {[] { PrivateField::accessor<Counter, std::int32_t>("counter"); }, "counter"},
      {[] { PrivateField::accessor<Counter, float>("count"); }, "count"},
      {[] {
         // This row also applies the getter to an object, so it passes whether the failure comes
         // on making the getter or on using it.
         Counter c;
         PrivateField::getter<Counter, bool>("flag")(c);
       },
       "flag"},
  };
  for (const auto& row : rows) {
    try {
      row.make();
      ADD_FAILURE() << row.field;
    } catch (const std::invalid_argument& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find("does not have non public instance field '" + std::string(row.field) + "'!"),
                std::string::npos)
          << text;
      // A backward search from position 0 can match only at the very start, so this is a prefix
      // test.
      EXPECT_EQ(text.rfind("Type ", 0), 0u) << text;
    }
  }
}

}  // namespace
