/*
 * Checks the rotation and matrix conventions, then the transform hierarchy built on them. World
 * values come from combining local position, rotation and scale up the parent chain, and the
 * expected numbers are small enough to work out by hand. The later tests change parents and
 * sibling order, and look at the effect on placement, activation and the scene's list of roots.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/SceneObject.hpp"

using namespace engine;

namespace {

TEST(Math, EulerAnglesRoundTrip) {
  const std::vector<Vector3> angles = {{0, 0, 0},  {0, 0, 90},   {0, 0, 270},   {30, 0, 0},
                                       {0, 45, 0}, {10, 20, 30}, {80, 200, 350}};
  for (Vector3 a : angles) {
    Quaternion q = Quaternion::euler(a);
    // Compares rotations, not angles, because different angle triples can describe the same
    // rotation.
    EXPECT_EQ(Quaternion::euler(q.eulerAngles()), q) << a;
  }
  // A 2D rotation is about z, counter-clockwise.
  EXPECT_EQ(Quaternion::euler(0, 0, 90) * Vector3(1, 0, 0), Vector3(0, 1, 0));
  // z is applied first, then x, then y.
  Quaternion q = Quaternion::euler(90, 90, 0);
  // With x first, (0, 0, 1) goes to (0, -1, 0) and the turn about y leaves it there. With y first
  // it would end at (1, 0, 0), so the check can tell the two orders apart.
  EXPECT_EQ(q * Vector3(0, 0, 1),
            Quaternion::euler(0, 90, 0) * (Quaternion::euler(90, 0, 0) * Vector3(0, 0, 1)));
  // 1.25 is exact in binary, so rounding to one decimal is a tie, and it goes to the even digit:
  // 1.2.
  EXPECT_EQ(toString(Vector2(1.25f, -2)), "(1.2, -2.0)");
}

TEST(Math, ApproximateEqualityAndMatrices) {
  // Vector equality has a tolerance: a difference of about 0.000001 passes and 0.0001 does not.
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
  EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));
  Matrix4x4 m = Matrix4x4::trs({1, 2, 3}, Quaternion::euler(10, 20, 30), {2, 3, 4});
  // No scale factor is zero, so the matrix has an inverse. The product is compared with the
  // identity within 1e-5 to allow for float rounding.
  Matrix4x4 id = m * m.inverse();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(id.at(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
  EXPECT_EQ(m.multiplyPoint({0, 0, 0}), Vector3(1, 2, 3));
}

// A parent at (10, 0, 0), turned 90 degrees about z and scaled by 2 in x and y, with a child one
// unit along its local x. The engine is declared first because the two objects are created in it.
struct Tree {
  Engine engine;
  SceneObject& parent = engine.createObject("parent");
  SceneObject& child = parent.createChild("child");
  Tree() {
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalRotation(Quaternion::euler(0, 0, 90));
    parent.transform().setLocalScale({2, 2, 1});
    child.transform().setLocalPosition({1, 0, 0});
  }
};

TEST(Transform, WorldValuesFollowTheParentChain) {
  Tree t;
  Transform& c = t.child.transform();
  // The child's (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0), then moved by the parent's
  // position to (10, 2, 0).
  EXPECT_EQ(c.position(), Vector3(10, 2, 0));
  EXPECT_EQ(c.rotation(), Quaternion::euler(0, 0, 90));
  EXPECT_EQ(c.lossyScale(), Vector3(2, 2, 1));
  EXPECT_EQ(c.inverseTransformPoint(c.transformPoint({3, 4, 5})), Vector3(3, 4, 5));
  // A vector takes the parent's scale and rotation, a direction the rotation alone, and neither
  // takes its position.
  EXPECT_EQ(t.parent.transform().transformVector({1, 0, 0}), Vector3(0, 2, 0));
  EXPECT_EQ(t.parent.transform().transformDirection({1, 0, 0}), Vector3(0, 1, 0));
  c.setPosition({0, 0, 0});
  EXPECT_EQ(c.position(), Vector3(0, 0, 0));
  // The way back undoes the steps in reverse: (-10, 0, 0) from the parent, turned back to (0, 10,
  // 0), halved to (0, 5, 0).
  EXPECT_EQ(c.localPosition(), Vector3(0, 5, 0));
}

TEST(Transform, SetParentKeepsWorldOrLocalPlacement) {
  for (bool stays : {true, false}) {
    Tree t;
    auto& other = t.engine.createObject("other");
    other.transform().setLocalPosition({5, 5, 0});
    Transform& o = other.transform();
    o.setParent(&t.parent.transform(), stays);
    if (stays) {
      EXPECT_EQ(o.position(), Vector3(5, 5, 0));
      EXPECT_EQ(o.rotation(), Quaternion::identity());
      EXPECT_EQ(o.lossyScale(), Vector3(1, 1, 1));
    } else {
      EXPECT_EQ(o.localPosition(), Vector3(5, 5, 0));
      // The kept local (5, 5, 0) is scaled to (10, 10, 0), turned to (-10, 10, 0) and moved by 10
      // in x.
      EXPECT_EQ(o.position(), Vector3(0, 10, 0));
    }
    EXPECT_EQ(t.parent.childCount(), 2u);
    EXPECT_EQ(&t.parent.child(1), &other);
    // An object with a parent leaves the scene's list of roots; clearing the parent below puts it
    // back.
    EXPECT_EQ(t.engine.scenes().activeScene()->rootCount(), 1u);
    EXPECT_FALSE(t.parent.transform().setParent(&o));  // not under its own descendant
    o.setParent(nullptr);
    EXPECT_EQ(t.engine.scenes().activeScene()->rootCount(), 2u);
  }
}

TEST(Transform, ParentChangeNoticeAndActivation) {
  struct Watch : Component {
    int changes = 0;
    int enables = 0;
    void onTransformParentChanged() override { ++changes; }
    void onEnable() override { ++enables; }
  };
  Tree t;
  auto& inactive = t.engine.createObject("inactive");
  inactive.setActive(false);
  auto& w = t.child.addComponent<Watch>();
  t.child.transform().setParent(&inactive.transform());
  EXPECT_EQ(w.changes, 1);
  EXPECT_FALSE(t.child.activeInHierarchy());
  t.child.transform().setParent(&t.parent.transform());
  EXPECT_TRUE(t.child.activeInHierarchy());
  // Enabled once when added to an active object and again on leaving the inactive parent.
  EXPECT_EQ(w.enables, 2);
}

TEST(Transform, SiblingOrder) {
  Engine engine;
  auto& p = engine.createObject("p");
  for (const char* n : {"a", "b", "c", "d"}) p.createChild(n);
  auto names = [&] {
    std::string s;
    for (std::size_t i = 0; i < p.childCount(); ++i) s += p.child(i).name();
    return s;
  };
  struct Case {
    const char* who;
    int index;
    const char* after;
  };
  // The rows build on each other: each one starts from the order the row before it left. Indexes
  // outside the range are clamped, so 99 means last and -5 means first.
  const std::vector<Case> cases = {{"d", 0, "dabc"}, {"d", 99, "abcd"}, {"a", 2, "bcad"}, {"c", -5, "cbad"}};
  for (const auto& c : cases) {
    p.transform().find(c.who)->setSiblingIndex(c.index);
    EXPECT_EQ(names(), c.after);
  }
  EXPECT_EQ(p.transform().find("b")->siblingIndex(), 1);
  auto& q = engine.createObject("q");
  // Objects without a parent are ordered too, among the roots of their scene.
  q.transform().setAsFirstSibling();
  EXPECT_EQ(&engine.scenes().activeScene()->root(0), &q);
}

}  // namespace
