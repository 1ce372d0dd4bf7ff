/*
 * Checks optional values kept as a flag plus a value, and references that read and write through
 * functions. A stage option converts from and to Option and can be filled from the JSON fields
 * _isSome and _value. For an object option the flag alone is not enough while the game plays: a
 * destroyed object makes it read as none and logs an error, which a log installed as the default
 * collects.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/Ref.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/core/Engine.hpp"
#include "engine/data/JsonFieldReader.hpp"

namespace {

namespace Data = com::quillbeam::WrenLib::Data;
namespace F = com::quillbeam::WrenLib::Functional;
namespace Logger = com::quillbeam::WrenLib::Logger;
namespace SS = com::quillbeam::WrenLib::stage_serialization;
using engine::Handle;
using engine::SceneObject;

// Lets every level through, so that no message is filtered out before log, and keeps the text of
// errors only.
class ErrorCount final : public Logger::ILog {
 public:
  std::vector<std::string> errors;
  Logger::Log::Level level() const override { return Logger::Log::Level::VERBOSE; }
  void setLevel(Logger::Log::Level) override {}
  bool willLog(Logger::Log::Level) const override { return true; }
  void log(Logger::Log::Level l, const Logger::LogEntry& o) override {
    if (l == Logger::Log::Level::ERROR) errors.push_back(o.message);
  }
};

TEST(StageOption, ValuesFromAndToOptions) {
  SS::StageOptionInt none{F::Option<std::int32_t>()};
  EXPECT_TRUE(none.isNone());
  EXPECT_EQ(none.value(), F::Option<std::int32_t>());
  EXPECT_EQ(none.ToString(), "None");

  SS::StageOptionInt three{F::Option<std::int32_t>(3)};
  EXPECT_TRUE(three.isSome());
  F::Option<std::int32_t> asOption = three;
  EXPECT_EQ(asOption, F::Option<std::int32_t>(3));
  EXPECT_EQ(three.ToString(), "Some(3)");
  EXPECT_FALSE(three == none);
  three.setValue(F::Option<std::int32_t>());
  EXPECT_TRUE(three == none);

  // An editor-made option is empty.
  EXPECT_TRUE(SS::StageOptionTag().isNone());
}

TEST(StageOption, AMissingObjectCountsAsEmptyOnlyWhileTheGameRuns) {
  auto log = std::make_shared<ErrorCount>();
  // Replaces the shared default log; the reset at the end of the test keeps later tests from
  // reporting into this counter.
  Logger::Log::setDefault(log);
  engine::Engine engine;
  auto& car = engine.createObject("Car");

  SS::StageOptionSceneObject o{F::Option<Handle<SceneObject>>(Handle<SceneObject>(&car))};
  EXPECT_EQ(o.value().get().get(), &car);
  EXPECT_EQ(o.ToString(), "Some(Car (SceneObject))");
  car.destroyImmediate();

  EXPECT_FALSE(o.isSome());
  EXPECT_TRUE(o.value().isNone());
  EXPECT_EQ(log->errors.size(), 2u);  // one per read
  EXPECT_EQ(
      log->errors[0],
      "StageOption of com::quillbeam::WrenLib::stage_serialization::StageOptionSceneObject was marked as "
      "Some, but referencing value was null!");

  // With the game stopped the flag is taken as it stands: the option is some although its object
  // is gone, and the error count stays at 2.
  engine.setPlaying(false);
  EXPECT_TRUE(o.isSome());
  EXPECT_EQ(log->errors.size(), 2u);

  // Clearing drops the reference as well as the flag.
  engine.setPlaying(true);
  auto& bus = engine.createObject("Bus");
  // A live object is needed here. The handle to car is dead already, so it could not show whether
  // clearing really drops the reference.
  o.setValue(F::Option<Handle<SceneObject>>(Handle<SceneObject>(&bus)));
  o.setValue(F::Option<Handle<SceneObject>>());
  EXPECT_TRUE(o.isNone());
  // Reads the stored handle past the flag, since value() would be none whether or not the handle
  // was dropped.
  EXPECT_FALSE(o.unsafeGetValue().alive());
  Logger::Log::resetForTests();
}

TEST(StageOption, ReadsItsEditorFields) {
  const nlohmann::json data = {{"_isSome", true}, {"_value", 1500}};
  engine::DataReport report;
  Data::StageOptionDuration d;
  engine::JsonFieldReader(data, report, "test.json", "/d").read(d);
  ASSERT_TRUE(report.ok()) << report.text();
  EXPECT_EQ(d.value(), F::Option<Data::Duration>(Data::Duration(1500)));

  // Unsigned values above the signed range are stored as negative numbers: the bits of -1 read as
  // unsigned give 2^64 - 1.
  const nlohmann::json big = {{"_isSome", true}, {"_value", -1}};
  SS::StageOptionULong u;
  engine::JsonFieldReader(big, report, "test.json", "/u").read(u);
  EXPECT_EQ(u.value(), F::Option<std::uint64_t>(18446744073709551615ull));
}

TEST(Refs, SimpleLambdaAndMappedReferences) {
  auto r = Data::Ref::a(2);
  auto tenTimes = Data::Ref::map(
      r, [](int v) { return v * 10; }, [](int v) { return v / 10; });
  EXPECT_EQ(tenTimes->value(), 20);
  // The write goes through the second function, 50 / 10 = 5, into r. Integer division loses the
  // remainder, so writing 57 would also store 5 and read back as 50.
  tenTimes->setValue(50);
  EXPECT_EQ(r->value(), 5);
  EXPECT_EQ(tenTimes->value(), 50);  // nothing cached: read through r
  // The cast to a reference throws std::bad_cast for another kind, so these two lines also check
  // which class each call made.
  EXPECT_EQ(toString(dynamic_cast<Data::SimpleRef<int>&>(*r)), "SimpleRef(5)");
  EXPECT_EQ(toString(dynamic_cast<Data::LambdaRef<int>&>(*tenTimes)), "\u03bbRef(50)");

  int backing = 1;
  // Both functions capture backing by reference, so it has to outlive the reference made here.
  auto l = Data::Ref::a<int>([&] { return backing; }, [&](int v) { backing = v; });
  l->setValue(7);
  EXPECT_EQ(backing, 7);
  EXPECT_EQ(l->value(), 7);
}

}  // namespace
