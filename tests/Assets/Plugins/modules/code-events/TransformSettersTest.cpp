// Transform setters: world against local space, copying from another transform, relative values, and a
// missing source.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Assets/Plugins/modules/code-events/Events/TransformSetters.hpp"
#include "CodeEventsFixture.hpp"
#include "engine/core/Transform.hpp"

namespace code_events_test {
namespace {

using TS = Ev::TransformSetterBase;

void expectNear(engine::Vector3 a, engine::Vector3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class TransformSettersTest : public CodeEventsFixture {
 protected:
  // A parent at (10, 0, 0), turned 30 degrees about z and scaled 2, with the target at local (1, 0, 0);
  // a source elsewhere under a parent at (0, 5, 0) scaled 3, at local (1, 1, 0) with scale 1.5.
  void SetUp() override {
    CodeEventsFixture::SetUp();
    auto& parent = object("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 0, 30});
    parent.transform().setLocalScale({2, 2, 2});
    target = &parent.createChild("target").transform();
    target->setLocalPosition({1, 0, 0});
    auto& srcParent = object("srcParent");
    srcParent.transform().setPosition({0, 5, 0});
    srcParent.transform().setLocalScale({3, 3, 3});
    source = &srcParent.createChild("source").transform();
    source->setLocalPosition({1, 1, 0});
    source->setLocalScale({1.5f, 1.5f, 1.5f});
    source->setLocalEulerAngles({0, 0, 45});
  }

  template <class Setter>
  Setter& setter() {
    auto& s = object("setter").addComponent<Setter>();
    s.target = engine::Handle<engine::Transform>(target);
    return s;
  }
  static void fromVector(TS& s, engine::Vector3 v, bool relative) {
    s.value._isA = false;
    s.value.b = {v, relative};
  }
  void fromSource(TS& s, bool isLocal) {
    s.value._isA = true;
    s.value.a = {engine::Handle<engine::Transform>(source), isLocal};
  }

  engine::Transform* target = nullptr;
  engine::Transform* source = nullptr;
};

TEST_F(TransformSettersTest, EachSetterWritesItsOwnSpace) {
  struct Case {
    std::string name;
    std::function<TS&()> make;
    std::function<void(TS&)> configure;
    std::function<engine::Vector3()> read;
    engine::Vector3 expected;
  };
  auto* self = this;
  const std::vector<Case> cases = {
      // World position relative: two units right of where the target is, whatever its parent does.
      {"world position +2 x", [self]() -> TS& { return self->setter<Ev::TransformSetWorldPosition>(); },
       [](TS& s) {
         fromVector(s, {2, 0, 0}, true);
       },
       [self] { return self->target->position(); },
       engine::Vector3{10 + 2 * std::cos(0.5235988f), 2 * std::sin(0.5235988f), 0} +
           engine::Vector3{2, 0, 0}},
      // Local position relative adds in the parent's space.
      {"local position +2 x",
       [self]() -> TS& { return self->setter<Ev::TransformSetLocalPosition>(); },
       [](TS& s) {
         fromVector(s, {2, 0, 0}, true);
       },
       [self] { return self->target->localPosition(); },
       {3, 0, 0}},
      // Copying the source's world position puts the target there.
      {"world position from world source",
       [self]() -> TS& { return self->setter<Ev::TransformSetWorldPosition>(); },
       [self](TS& s) { self->fromSource(s, false); },
       [self] { return self->target->position(); },
       {3, 8, 0}},
      // The source's local position written as the target's world position.
      {"world position from local source",
       [self]() -> TS& { return self->setter<Ev::TransformSetWorldPosition>(); },
       [self](TS& s) { self->fromSource(s, true); },
       [self] { return self->target->position(); },
       {1, 1, 0}},
      {"local position absolute",
       [self]() -> TS& { return self->setter<Ev::TransformSetLocalPosition>(); },
       [](TS& s) {
         fromVector(s, {0, 4, 0}, false);
       },
       [self] { return self->target->localPosition(); },
       {0, 4, 0}},
      // World rotation under a parent turned 30 degrees: the local angle is what remains.
      {"world rotation absolute",
       [self]() -> TS& { return self->setter<Ev::TransformSetWorldRotation>(); },
       [](TS& s) {
         fromVector(s, {0, 0, 90}, false);
       },
       [self] { return self->target->localEulerAngles(); },
       {0, 0, 60}},
      {"local rotation from world source",
       [self]() -> TS& { return self->setter<Ev::TransformSetLocalRotation>(); },
       [self](TS& s) { self->fromSource(s, false); },
       [self] { return self->target->localEulerAngles(); },
       {0, 0, 45}},
      {"local rotation relative",
       [self]() -> TS& { return self->setter<Ev::TransformSetLocalRotation>(); },
       [](TS& s) {
         fromVector(s, {0, 0, 15}, true);
       },
       [self] { return self->target->localEulerAngles(); },
       {0, 0, 15}},
      // The source's world (lossy) scale becomes the target's local scale.
      {"scale from world source",
       [self]() -> TS& { return self->setter<Ev::TransformSetScale>(); },
       [self](TS& s) { self->fromSource(s, false); },
       [self] { return self->target->localScale(); },
       {4.5f, 4.5f, 4.5f}},
      {"scale from local source",
       [self]() -> TS& { return self->setter<Ev::TransformSetScale>(); },
       [self](TS& s) { self->fromSource(s, true); },
       [self] { return self->target->localScale(); },
       {1.5f, 1.5f, 1.5f}},
  };
  for (const auto& c : cases) {
    target->setLocalPosition({1, 0, 0});
    target->setLocalEulerAngles({0, 0, 0});
    target->setLocalScale({1, 1, 1});
    TS& s = c.make();
    c.configure(s);
    s.onEvent();
    expectNear(c.read(), c.expected, c.name);
  }
}

TEST_F(TransformSettersTest, MissingSourceOrTargetChangesNothing) {
  auto& s = setter<Ev::TransformSetWorldPosition>();
  s.value._isA = true;  // a source chosen, none set
  s.onEvent();
  expectNear(target->localPosition(), {1, 0, 0}, "unset source");
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "the transform to copy from is not set"));

  s.target = {};
  fromVector(s, {5, 5, 5}, false);
  s.onEvent();  // no target: nothing to write, nothing thrown
  expectNear(target->localPosition(), {1, 0, 0}, "unset target");
}

}  // namespace
}  // namespace code_events_test
