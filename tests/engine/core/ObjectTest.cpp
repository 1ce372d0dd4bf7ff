/*
 * Checks object identity, destruction, activation and component lookup on a live engine. Handles
 * are taken before an object is destroyed and asked afterwards whether it is still there, and a
 * Recorder journal shows the order of the hooks. The lookup tests use small component types with
 * and without an extra interface base, since a search can ask for a component class or for a plain
 * interface. The last test makes components by name through the type registry.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/LogCapture.hpp"
#include "tests/engine/core/Recorder.hpp"

using namespace engine;
using namespace enginetest;

namespace {

// Not derived from Component, so finding it on an object takes a cast across to another base.
struct IClickable {
  virtual ~IClickable() = default;
  virtual int clicks() const = 0;
};
class Base : public Component {};
class Derived : public Base, public IClickable {
 public:
  int clicks() const override { return 7; }
};
class Other : public Component {};
// The interface further in than in Derived: a cast to it moves the pointer by another amount.
class Padded : public Component {
 public:
  double weight[3] = {1, 2, 3};
};
class PaddedClickable : public Padded, public IClickable {
 public:
  int clicks() const override { return 9; }
};

TEST(Object, InstanceIdsAreUniqueAndHandlesCompareByIdentity) {
  Engine engine;
  auto& a = engine.createObject("a");
  auto& b = engine.createObject("b");
  EXPECT_NE(a.instanceId(), b.instanceId());
  // A handle can be made from a reference or a pointer; both name the same object and compare
  // equal.
  Handle<SceneObject> ha(a), ha2(&a), hb(b);
  EXPECT_EQ(ha, ha2);
  EXPECT_FALSE(ha == hb);
  EXPECT_EQ(ha->name(), "a");
  Handle<SceneObject> empty;
  EXPECT_FALSE(empty);
  EXPECT_TRUE(empty.empty());
}

TEST(Object, DeferredDestroyKeepsTheObjectUntilTheEndOfTheFrameThenItsHandlesReadAsAbsent) {
  Engine engine;
  auto j = makeJournal();
  auto& parent = engine.createObject("parent");
  parent.addComponent<Recorder>(j);
  auto& child = parent.createChild("child");
  child.addComponent<Recorder>(j);
  Handle<SceneObject> hp(parent), hc(child);
  Handle<Recorder> hr(child.getComponent<Recorder>());
  // Lets start run now, so that only the hooks of the destroying frame are in the journal after
  // the clear.
  engine.tick(0.0f);
  j->clear();

  parent.destroy();
  EXPECT_TRUE(hp.alive());
  EXPECT_TRUE(parent.pendingDestroy());
  engine.tick(0.0f);  // its hooks still run this frame
  EXPECT_FALSE(hp.alive());
  EXPECT_FALSE(hc.alive());  // children go with it
  EXPECT_EQ(hr.get(), nullptr);
  EXPECT_TRUE(hr == nullptr);
  // A zero-length tick has no physics step, hence no fixedUpdate. At the end of the frame the
  // whole subtree gets onDisable, parent first, before any onDestroy.
  const std::vector<std::string> expected = {"parent.update",    "child.update",     "parent.lateUpdate",
                                             "child.lateUpdate", "parent.onDisable", "child.onDisable",
                                             "parent.onDestroy", "child.onDestroy"};
  EXPECT_EQ(*j, expected);
  EXPECT_EQ(engine.scenes().activeScene()->rootCount(), 0u);
}

TEST(Object, ImmediateDestroyOfAComponentOrAnObject) {
  Engine engine;
  auto& o = engine.createObject("o");
  auto& c = o.addComponent<Other>();
  Handle<Other> hc(c);
  // Takes effect at once, with no tick needed. The reference c must not be used after this, only
  // the handle.
  c.destroyImmediate();
  EXPECT_FALSE(hc.alive());
  EXPECT_EQ(o.getComponent<Other>(), nullptr);
  EXPECT_EQ(o.componentCount(), 1u);  // the transform stays

  auto& child = o.createChild("child");
  Handle<SceneObject> hchild(child);
  Handle<Transform> ht(child.transform());
  o.destroyImmediate();
  EXPECT_FALSE(hchild.alive());
  EXPECT_FALSE(ht.alive());
}

TEST(Object, SlotsAreReusedWithoutReviving) {
  Engine engine;
  Handle<SceneObject> old(engine.createObject("old"));
  old->destroyImmediate();
  auto& fresh = engine.createObject("fresh");
  // A new object may take over the slot of the old one, yet the old handle must keep reading as
  // absent and not point at the newcomer.
  EXPECT_FALSE(old.alive());
  EXPECT_TRUE(Handle<SceneObject>(fresh).alive());
}

TEST(Object, DestroyingFromInsideItsOwnHookIsSafe) {
  Engine engine;
  struct SelfDestruct : Component {
    void update() override { sceneObject().destroyImmediate(); }
  };
  Handle<SceneObject> h(engine.createObject("x"));
  h->addComponent<SelfDestruct>();
  // A second component behind the one that destroys their object: the walk over updates is still
  // under way when both go.
  h->addComponent<UpdateCounter>();
  engine.tick(0.01f);
  EXPECT_FALSE(h.alive());
  // Nothing is asserted here; the tick would trip over any entry the destroyed components had left
  // in the frame lists.
  engine.tick(0.01f);
}

TEST(Object, LifecycleAcrossActivationChanges) {
  Engine engine;
  auto j = makeJournal();
  auto& o = engine.createObject("o");
  o.setActive(false);
  auto& r = o.addComponent<Recorder>(j);
  EXPECT_TRUE(j->empty());  // awake waits until it is active
  r.setEnabled(false);
  o.setActive(true);
  EXPECT_EQ(*j, (std::vector<std::string>{"o.awake"}));  // awake even while disabled
  // Enabling on an active object calls onEnable at once. Switching the object off and on then adds
  // onDisable and onEnable but no second awake, and start waits for the first tick.
  r.setEnabled(true);
  o.setActive(false);
  o.setActive(true);
  engine.tick(0.01f);
  const std::vector<std::string> expected = {"o.awake", "o.onEnable", "o.onDisable", "o.onEnable",
                                             "o.start", "o.update",   "o.lateUpdate"};
  EXPECT_EQ(*j, expected);
}

TEST(SceneObjectComponents, GetByTypeCountsSubclassesAndInterfaces) {
  Engine engine;
  auto& o = engine.createObject("o");
  auto& d = o.addComponent<Derived>();
  EXPECT_EQ(o.getComponent<Base>(), &d);
  EXPECT_EQ(o.getComponent<Derived>(), &d);
  ASSERT_NE(o.getComponent<IClickable>(), nullptr);
  EXPECT_EQ(o.getComponent<IClickable>()->clicks(), 7);
  EXPECT_EQ(o.getComponent<Other>(), nullptr);
  EXPECT_EQ(o.getComponent<Transform>(), &o.transform());
  o.addComponent<Base>();
  // The Derived component counts as a Base too, so the list holds both.
  EXPECT_EQ(o.getComponents<Base>().size(), 2u);
  // The handle is typed by the interface, but it must follow the life of the component behind it.
  Handle<IClickable> hi(o.getComponent<IClickable>());
  EXPECT_TRUE(hi.alive());
  d.destroyImmediate();
  EXPECT_FALSE(hi.alive());
}

TEST(SceneObjectComponents, EachTypeIsFoundAtItsOwnPlaceHoweverTheAsksInterleave) {
  Engine engine;
  auto& a = engine.createObject("a");
  auto& b = engine.createObject("b");
  auto& d = a.addComponent<Derived>();
  auto& p = b.addComponent<PaddedClickable>();
  auto& other = b.addComponent<Other>();
  // A precondition for the address checks below: if the interface lay at the start of the object,
  // a missing pointer adjustment would go unnoticed.
  ASSERT_NE(static_cast<const void*>(dynamic_cast<IClickable*>(static_cast<Component*>(&p))),
            static_cast<const void*>(&p));
  // The asks switch between objects and types and are repeated, so a result or pointer offset kept
  // from one ask and wrongly used for another would show in a later round.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(a.getComponent<IClickable>(), static_cast<IClickable*>(&d));
    EXPECT_EQ(b.getComponent<IClickable>(), static_cast<IClickable*>(&p));
    EXPECT_EQ(b.getComponent<IClickable>()->clicks(), 9);
    EXPECT_EQ(b.getComponent<Padded>(), &p);
    EXPECT_EQ(b.getComponent<Derived>(), nullptr);
    EXPECT_EQ(a.getComponent<Padded>(), nullptr);
    EXPECT_EQ(b.getComponents<Component>().size(), 3u);  // the transform, p and other
    EXPECT_EQ(b.getComponents<Other>(), std::vector<Other*>{&other});
  }
}

TEST(SceneObjectComponents, InChildrenAndInParentWithAndWithoutInactive) {
  Engine engine;
  auto& root = engine.createObject("root");
  auto& a = root.createChild("a");
  auto& b = root.createChild("b");
  auto& b1 = b.createChild("b1");
  auto& ca = a.addComponent<Other>();
  auto& cb1 = b1.addComponent<Other>();
  auto& rootBase = root.addComponent<Base>();

  EXPECT_EQ(root.getComponentInChildren<Other>(), &ca);  // depth first, children in order
  EXPECT_EQ(root.getComponentsInChildren<Other>(), (std::vector<Other*>{&ca, &cb1}));
  // From here a is skipped unless inactive objects are asked for with true, so the first match
  // moves on to b1.
  a.setActive(false);
  EXPECT_EQ(root.getComponentInChildren<Other>(), &cb1);
  EXPECT_EQ(root.getComponentInChildren<Other>(true), &ca);
  EXPECT_EQ(root.getComponentsInChildren<Other>(true).size(), 2u);
  // The search climbs from b1 through b, which has no match, up to the root.
  EXPECT_EQ(b1.getComponentInParent<Base>(), &rootBase);
  EXPECT_EQ(a.getComponentInParent<Other>(), nullptr);  // inactive itself
  EXPECT_EQ(a.getComponentInParent<Other>(true), &ca);
}

TEST(SceneObjectProperties, LayerTagAndPath) {
  Engine engine;
  auto& o = engine.createObject("car");
  auto& w = o.createChild("wheel");
  EXPECT_EQ(w.path(), "/car/wheel");
  o.setLayer(31);
  EXPECT_EQ(o.layer(), 31);
  // Layers run from 0 to 31; a value just outside either end throws.
  EXPECT_THROW(o.setLayer(32), std::out_of_range);
  EXPECT_THROW(o.setLayer(-1), std::out_of_range);
  EXPECT_EQ(o.tag(), "Untagged");
  o.setTag("finish");
  EXPECT_TRUE(o.compareTag("finish"));
  // The car has one child, at index 0, so 1 is the first index out of range.
  EXPECT_THROW(o.child(1), std::out_of_range);
}

TEST(TypeRegistryTest, RegisteredTypesAreMadeByNameWithTheirHookBits) {
  struct Idle : Component {};
  struct Ticking : Component {
    void update() override {}
  };
  // The registry is reached through one shared instance, so the names registered here stay after
  // the test; the Test prefix sets them apart.
  auto& reg = TypeRegistry::instance();
  registerComponentType<Idle>("TestIdle");
  registerComponentType<Ticking>("TestTicking");
  LogCapture log;
  registerComponentType<Ticking>("TestIdle");  // the name is taken by another type
  EXPECT_EQ(log.count(LogKind::Error), 1u);
  ASSERT_NE(reg.find("TestTicking"), nullptr);
  // Idle overrides no hook and so has no bits. Had the refused registration replaced it with
  // Ticking, the update bit would be set here.
  EXPECT_EQ(reg.find("TestIdle")->hooks, 0u);
  EXPECT_EQ(reg.find("TestTicking")->hooks, unsigned{kHookUpdate});
  EXPECT_EQ(reg.find("Nope"), nullptr);

  Engine engine;
  auto& o = engine.createObject("o");
  Component& c = o.addComponent(*reg.find("TestTicking"));
  EXPECT_NE(dynamic_cast<Ticking*>(&c), nullptr);
  // The failed attempt to register Ticking under a second name has not changed the name it goes
  // by.
  EXPECT_EQ(reg.nameOf(c), "TestTicking");
}

}  // namespace
