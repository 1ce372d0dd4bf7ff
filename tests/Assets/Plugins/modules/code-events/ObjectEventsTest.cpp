// Object, hierarchy, body and animator code events.

#include <gtest/gtest.h>

#include "Assets/Plugins/modules/code-events/Events/BodyEvents.hpp"
#include "Assets/Plugins/modules/code-events/Events/ObjectEvents.hpp"
#include "CodeEventsFixture.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/PhysicsScene2D.hpp"

namespace code_events_test {
namespace {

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
  momentum.onEvent();
  eng().tick(0.02f);
  EXPECT_EQ(body.velocity(), engine::Vector2(0, 0));  // a resting body stays resting

  auto& constraints = object("c").addComponent<Ev::SetRigidbody2DConstraints>();
  constraints.body = engine::Handle<engine::Rigidbody2D>(&body);
  constraints.zRot = true;
  constraints.onEvent();
  EXPECT_EQ(body.constraints(), 4u);

  // A random force without any body names the object's path.
  auto& level = object("level");
  auto& props = level.createChild("props");
  auto& crate = props.createChild("crate").addComponent<Ev::RandomForce>();
  crate.onEvent();
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "No RigidBody2D found on object: \ncrate <- props <- level."));
}

}  // namespace
}  // namespace code_events_test
