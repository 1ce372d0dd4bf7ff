// Object, hierarchy, body and animator code events.

#include <gtest/gtest.h>

#include "Assets/Plugins/modules/code-events/Events/BodyEvents.hpp"
#include "Assets/Plugins/modules/code-events/Events/ObjectEvents.hpp"
#include "Assets/Plugins/modules/code-events/Events/TransformSetters.hpp"
#include "CodeEventsFixture.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/DataReport.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/platform/Handheld.hpp"

#include <nlohmann/json.hpp>

namespace code_events_test {
namespace {

// Fires events that change objects, parents, bodies, colliders, particles and animators, then
// reads the result from the changed object itself. Most tests follow one path: an event component
// is put on its own object, its handle and values are set, onEvent is called and the target is
// checked. Changes that wait for the engine, such as a destroy, are checked after a tick. The last
// test builds the same kinds of component from JSON, where errors are gathered in a report.
class ObjectEventsTest : public CodeEventsFixture {};

TEST_F(ObjectEventsTest, ObjectAndHierarchyEvents) {
  auto& gate = object("gate");
  auto& e = object("e").addComponent<Ev::EnableDisableSceneObject>();
  e._sceneObject = engine::Handle<engine::SceneObject>(&gate);
  e._enabled = false;
  e.onEvent();
  EXPECT_FALSE(gate.activeSelf());

  auto& layer = object("l").addComponent<Ev::ChangeSceneObjectLayer>();
  auto& child = gate.createChild("child");
  layer.target = engine::Handle<engine::SceneObject>(&gate);
  layer.layer = 21;
  // The gate is inactive since the event above, which doesn't keep its layer from being changed.
  layer.onEvent();
  EXPECT_EQ(gate.layer(), 21);
  EXPECT_EQ(child.layer(), 0);  // children keep theirs

  // Move up one level keeps the world position; a root stays a root.
  auto& root = object("root");
  root.transform().setPosition({10, 0, 0});
  auto& mid = root.createChild("mid");
  mid.transform().setLocalPosition({1, 0, 0});
  auto& leaf = mid.createChild("leaf");
  leaf.transform().setLocalPosition({1, 1, 0});
  auto& up = object("up").addComponent<Ev::SetTransformParent>();
  up.target = engine::Handle<engine::Transform>(&leaf.transform());
  up.type = Ev::SetTransformParent::Type::MoveUpParent;
  // The world position of leaf is 10 + 1 + 1 = 12 in x. Under root its local x must become 2 for
  // that to hold; keeping the local 1 would put it at 11.
  up.onEvent();
  EXPECT_EQ(leaf.parent(), &root);
  EXPECT_EQ(leaf.transform().position(), engine::Vector3(12, 1, 0));
  up.target = engine::Handle<engine::Transform>(&root.transform());
  up.onEvent();
  EXPECT_EQ(root.parent(), nullptr);

  auto& destroy = object("d").addComponent<Ev::CodeEventDestroySceneObject>();
  destroy.objectToDestroy = engine::Handle<engine::SceneObject>(&gate);
  destroy.onEvent();
  destroy.onEvent();  // already going: nothing more
  // A destroy takes effect with the frame, so the handle is checked after a tick.
  eng().tick(0.02f);
  EXPECT_FALSE(destroy.objectToDestroy.alive());
}

TEST_F(ObjectEventsTest, BodyEvents) {
  engine::PhysicsScene2D::of(eng());
  auto& o = object("crate");
  auto& body = o.addComponent<engine::Rigidbody2D>();
  body.setGravityScale(0);
  auto& momentum = object("m").addComponent<Ev::MomentumForceToRigidbody2D>();
  momentum.targetBody = engine::Handle<engine::Rigidbody2D>(&body);
  momentum.force = 5;
  momentum.mode = engine::ForceMode2D::Impulse;
  // The body is at rest and so has no direction of movement to push along. A plain impulse of 5
  // would have set it moving.
  momentum.onEvent();
  eng().tick(0.02f);
  EXPECT_EQ(body.velocity(), engine::Vector2(0, 0));  // a resting body stays resting

  auto& constraints = object("c").addComponent<Ev::SetRigidbody2DConstraints>();
  constraints.body = engine::Handle<engine::Rigidbody2D>(&body);
  constraints.zRot = true;
  constraints.onEvent();
  // With zRot alone set, the mask holds the rotation bit and nothing from the flags left off.
  EXPECT_EQ(body.constraints(), 4u);

  // A random force without any body names the object's path.
  auto& level = object("level");
  auto& props = level.createChild("props");
  auto& crate = props.createChild("crate").addComponent<Ev::RandomForce>();
  crate.onEvent();
  EXPECT_TRUE(
      log_.contains(engine::LogKind::Error, "No RigidBody2D found on object: \ncrate <- props <- level."));
}

TEST_F(ObjectEventsTest, ReparentingColliderParticleAndDeviceEvents) {
  // To the root and back under another object: the world position stays each time.
  auto& holder = object("holder");
  holder.transform().setPosition({4, 0, 0});
  auto& crate = holder.createChild("crate");
  // The world position is (4, 0, 0) + (1, 1, 0) = (5, 1, 0), the value both reparenting checks
  // expect.
  crate.transform().setLocalPosition({1, 1, 0});
  auto& release = object("release").addComponent<Ev::CodeEventSetNullParent>();
  release.target = engine::Handle<engine::Transform>(&crate.transform());
  // This has no effect on the release itself; it matters when the event's own object is destroyed
  // further down.
  release.destroyTargetWhenThisGetsDestroyed = true;
  release.onEvent();
  EXPECT_EQ(crate.parent(), nullptr);
  EXPECT_EQ(crate.transform().position(), engine::Vector3(5, 1, 0));
  auto& shelf = object("shelf");
  shelf.transform().setPosition({0, 10, 0});
  auto& put = object("put").addComponent<Ev::CodeEventSetParentSceneObject>();
  put.childToReparent = engine::Handle<engine::Transform>(&crate.transform());
  // The new parent is the object passed to the call, while the child comes from the event's field.
  // To stay at (5, 1, 0) under a shelf at (0, 10, 0), the crate's local position must become (5,
  // -9, 0).
  put.onEvent(shelf);
  EXPECT_EQ(crate.parent(), &shelf);
  EXPECT_EQ(crate.transform().position(), engine::Vector3(5, 1, 0));
  // With the flag, the released object goes with the event's own object.
  engine::Handle<engine::SceneObject> crateH(&crate);
  // The crate has been under the shelf since its release, so it goes because of the flag and not
  // as a child of the destroyed object.
  release.sceneObject().destroy();
  steps(2);
  EXPECT_FALSE(crateH.alive());

  auto& wall = object("wall");
  auto& collider = wall.addComponent<engine::Collider>();
  auto& off = object("off").addComponent<Ev::EnableDisableCollider>();
  off.Collider = engine::Handle<engine::Collider>(&collider);
  off.Enable = false;
  off.onEvent();
  EXPECT_FALSE(collider.enabled());

  auto& smoke = object("smoke").addComponent<engine::ParticleSystem>();
  auto& gravity = object("g").addComponent<Ev::CodeEventParticlesGravityModifier>();
  gravity.target = engine::Handle<engine::ParticleSystem>(&smoke);
  gravity.value = -0.5f;
  gravity.onEvent();
  EXPECT_EQ(smoke.main.gravityModifier, -0.5f);
  auto& startStop = object("ss").addComponent<Ev::ParticleSystemStartStop>();
  startStop.ParticleSystem = engine::Handle<engine::ParticleSystem>(&smoke);
  // Stopping comes before starting, so that the final check can't pass just because the system was
  // emitting from the beginning.
  startStop.ShouldStart = false;
  startStop.onEvent();
  EXPECT_FALSE(smoke.isEmitting());
  startStop.ShouldStart = true;
  startStop.onEvent();
  EXPECT_TRUE(smoke.isEmitting());

  // The count is shared by the whole process and may not start at zero, so the test compares the
  // difference.
  const int before = engine::Handheld::vibrationCount();
  object("buzz").addComponent<Ev::VibrateDeviceEvent>().onEvent();
  EXPECT_EQ(engine::Handheld::vibrationCount(), before + 1);
}

TEST_F(ObjectEventsTest, AnimatorEventsOfferTheParametersOfTheirOwnType) {
  // The parameters cover four types and include two Bools, so that a filter by type has something
  // to leave out and an order to keep. The Int starts at 4, which the relative change further down
  // builds on.
  const auto json = nlohmann::json::parse(R"({
    "parameters": [{"name": "speed", "type": "Float"}, {"name": "grounded", "type": "Bool"},
                   {"name": "jump", "type": "Trigger"}, {"name": "lives", "type": "Int", "int": 4},
                   {"name": "wet", "type": "Bool"}]
  })");
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::DataReport report;
  engine::JsonFieldReader reader(json, report, "test", "");
  reader.read(*controller);
  // The reader records problems in the report and the test goes on, so a bad controller has to be
  // stopped here before it is used.
  ASSERT_TRUE(report.ok()) << report.text();
  auto& animator = object("hopper").addComponent<engine::Animator>();
  animator.setController(controller);

  auto& lives = object("lives").addComponent<Ev::ChangeAnimatorIntParameter>();
  auto& flag = object("flag").addComponent<Ev::ChangeAnimatorBoolParameter>();
  EXPECT_TRUE(flag.restrict().empty());  // no animator yet
  // The casts give both events their common base type, which the braced list needs in order to
  // hold them together.
  for (Ev::ChangeAnimatorParameterBase* e : {static_cast<Ev::ChangeAnimatorParameterBase*>(&lives),
                                             static_cast<Ev::ChangeAnimatorParameterBase*>(&flag)})
    e->animator = engine::Handle<engine::Animator>(&animator);
  // The names come in the order of the controller's list, and the Trigger jump is not offered as a
  // Bool.
  EXPECT_EQ(flag.restrict(), (std::vector<std::string>{"grounded", "wet"}));
  EXPECT_EQ(lives.restrict(), (std::vector<std::string>{"lives"}));
  lives.parameterName = "lives";
  lives.value = 1;
  // Relative adds the value to the current one: 4 + 1 = 5. Set absolutely, the parameter would end
  // at 1.
  lives.isRelative = true;
  lives.onEvent();
  EXPECT_EQ(animator.getInteger("lives"), 5);
}

TEST_F(ObjectEventsTest, NewEventsLoadFromDataAndBadValuesAreReported) {
  // A ref names an id within this template: 1 is the object itself and 2 its Rigidbody2D. The last
  // two components check just that they load without a report entry, as nothing is read back from
  // them.
  const auto root = nlohmann::json::parse(R"({
    "id": 1, "name": "Scripts",
    "components": [
      {"type": "Rigidbody2D", "id": 2},
      {"type": "TransformSetWorldPosition", "target": {"ref": 1},
       "value": {"_isA": false, "b": {"_value": [1, 2, 3], "_isRelative": true}}},
      {"type": "ForceToCollidingRigidbody2D", "randomForceToApply": {"from": 2, "to": 4}, "forceMode": "Impulse",
       "forceDirection": {"_isSome": true, "_value": [0, 1]}},
      {"type": "CodeEventBodyTypeMultiple", "bodyType": "Kinematic", "bodies": [{"ref": 2}]},
      {"type": "SetTransformParent", "parentType": "NoParent"},
      {"type": "RandomTorque", "body": {"ref": 2}, "from": 1, "to": 2, "mode": "Force"},
      {"type": "ChangeRendererSortingLayer", "sortingLayer": 3},
      {"type": "VibrateDeviceEvent"}
    ]
  })");
  engine::Template t("Scripts", "test", root);
  engine::DataReport report;
  engine::SceneObject* o = t.instantiate(object("anchor").scene(), nullptr, report);
  // The text of the report is printed on failure, and stopping here keeps the lookups below from
  // working on an object that loaded badly.
  ASSERT_TRUE(report.ok()) << report.text();
  auto* setter = o->getComponent<Ev::TransformSetWorldPosition>();
  ASSERT_NE(setter, nullptr);
  // The value holds one of two alternatives. The data says `_isA` is false, so the vector is
  // expected in b.
  EXPECT_TRUE(setter->value.isB());
  EXPECT_EQ(setter->value.b._value, engine::Vector3(1, 2, 3));
  auto* push = o->getComponent<Ev::ForceToCollidingRigidbody2D>();
  EXPECT_EQ(push->randomForceToApply, com::quillbeam::WrenLib::Data::FRange(2, 4));
  EXPECT_EQ(push->forceMode, engine::ForceMode2D::Impulse);
  // This has to be an assertion that stops the test, because the next line reads the vector out of
  // the option.
  ASSERT_TRUE(push->forceDirection.value().isSome());
  EXPECT_EQ(push->forceDirection.value().get(), engine::Vector2(0, 1));
  EXPECT_EQ(o->getComponent<Ev::CodeEventBodyTypeMultiple>()->bodies.size(), 1u);
  EXPECT_EQ(o->getComponent<Ev::CodeEventBodyTypeMultiple>()->type, engine::RigidbodyType2D::Kinematic);
  EXPECT_EQ(o->getComponent<Ev::SetTransformParent>()->type, Ev::SetTransformParent::Type::NoParent);

  auto bad = root;
  // Index 5 is the RandomTorque entry, counted from 0. Adding a component before it in the JSON
  // above would put the bad mode on another one. bad is a copy, so root keeps its valid data.
  bad["components"][5]["mode"] = "Sideways";
  engine::Template t2("Scripts", "test", bad);
  engine::DataReport report2;
  t2.instantiate(object("anchor2").scene(), nullptr, report2);
  // An unknown enum name must turn up in the report by its text, so that whoever wrote the data
  // can find it.
  EXPECT_NE(report2.text().find("Sideways"), std::string::npos) << report2.text();
}

}  // namespace
}  // namespace code_events_test
