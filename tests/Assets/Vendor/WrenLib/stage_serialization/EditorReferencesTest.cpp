/*
 * Checks holders that keep an object reference, or a choice between two values, as plain fields.
 * Prefab holders compare by the object they point to, a stage reference can be emptied and filled
 * again, and an either reads the side its flag picks. The engine objects belong to the local
 * engine, and a prefab holder's handle notices when its object is destroyed.
 */
#include <gtest/gtest.h>

#include <string>

#include "Assets/Vendor/WrenLib/stage_serialization/StageEither.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageRef.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/TagPrefab.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace {

namespace Data = com::quillbeam::WrenLib::Data;
namespace SS = com::quillbeam::WrenLib::stage_serialization;
using engine::Handle;
using engine::SceneObject;

TEST(TagPrefab, EqualityHashAndText) {
  engine::Engine engine;
  auto& car = engine.createObject("Car");
  auto& bus = engine.createObject("Bus");
  Data::SceneObjectPrefab a(&car), b(&car), other(&bus), none1, none2;

  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_FALSE(a == other);
  EXPECT_TRUE(none1 == none2);
  EXPECT_FALSE(a == none1);
  EXPECT_EQ(a.GetHashCode(), car.instanceId());
  EXPECT_EQ(none1.GetHashCode(), 0);
  EXPECT_EQ(a.ToString(), "TagPrefab(_prefab: Car (SceneObject))");
  EXPECT_EQ(none1.ToString(), "TagPrefab(_prefab: null)");

  // Seen through the untyped base: another kind of prefab is never equal.
  Data::TransformPrefab transform(&car.transform());
  const Data::TagPrefab<>& untyped = transform;
  EXPECT_FALSE(a.Equals(untyped));
  // The cast sends the comparison through the untyped base; passing b as it is could pick a typed
  // overload instead.
  EXPECT_TRUE(a.Equals(static_cast<const Data::TagPrefab<>&>(b)));

  auto made = Data::TagPrefab<>::a(Handle<SceneObject>(&car));
  EXPECT_TRUE(made == a);

  // A destroyed template hashes as missing.
  car.destroyImmediate();
  EXPECT_EQ(a.GetHashCode(), 0);
  EXPECT_FALSE(a.prefab().alive());
}

TEST(StageRef, DisposeEmptiesTheHolderWhichStaysUsable) {
  engine::Engine engine;
  auto& car = engine.createObject("Car");
  auto ref = Data::StageRef<>::a(Handle<SceneObject>(&car));
  EXPECT_EQ(ref->reference.get(), &car);
  EXPECT_EQ(ref->ToString(), "StageRef(Car (SceneObject))");
  // Only the reference is cleared, not the object: car lives on and is assigned again below.
  ref->Dispose();
  EXPECT_FALSE(ref->reference.alive());
  EXPECT_EQ(ref->ToString(), "StageRef(null)");
  ref->reference = &car;
  EXPECT_EQ(ref->reference.get(), &car);
}

TEST(StageEither, ReadsOnlyTheChosenSide) {
  SS::StageEither<int, std::string> e;
  e.a = 3;
  e.b = "x";
  // Both sides are filled and _isA has not been touched, so the default reads side b. Setting the
  // flag switches to 3 without assigning either value again.
  EXPECT_TRUE(e.isB());
  EXPECT_EQ(e.value(), (com::quillbeam::WrenLib::Functional::Either<int, std::string>::Right("x")));
  e._isA = true;
  EXPECT_TRUE(e.isA());
  EXPECT_EQ(e.value(), (com::quillbeam::WrenLib::Functional::Either<int, std::string>::Left(3)));
  EXPECT_EQ(e.isADescription, "Is int");
  EXPECT_EQ(e.aDescription, "int");
  EXPECT_EQ(e.bDescription, "string");
}

}  // namespace
