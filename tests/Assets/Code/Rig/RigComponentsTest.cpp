// Slot tints at creation, a random skin that is never the default one, and a sprite's colour on a skeleton.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "Assets/Code/Rig/RigComponents.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"

namespace R = Assets::Code::Rig;

namespace {

// Skins are pushed in the order default, red, blue, so they get the indices 0, 1 and 2 that the
// random skin test counts on. link() runs last, once the slots and the bone they name are all in.
std::shared_ptr<engine::SkeletonData> rig() {
  auto d = std::make_shared<engine::SkeletonData>();
  d->bones.push_back(engine::BoneData{});
  d->bones[0].name = "root";
  for (const char* n : {"eye", "mouth"}) {
    engine::SlotData s;
    s.name = n;
    s.bone = "root";
    d->slots.push_back(s);
  }
  for (const char* n : {"default", "red", "blue"}) {
    engine::SkinData s;
    s.name = n;
    d->skins.push_back(s);
  }
  d->link();
  return d;
}

// The object is handed back inactive, so a test can add its components and fill in their fields
// before setActive(true) brings them to life together.
engine::SceneObject& rigged(engine::Engine& e, const std::shared_ptr<engine::SkeletonData>& data) {
  auto& o = e.createObject("rig");
  o.setActive(false);
  o.addComponent<engine::SkeletonRenderer>().setSkeletonData(data);
  o.addComponent<engine::SkeletonAnimation>();
  return o;
}

TEST(RigComponents, SlotColoursAreSetWhenCreated) {
  engine::Engine e;
  auto data = rig();
  auto& o = rigged(e, data);
  auto& one = o.addComponent<R::RigSlotColor>();
  one.targetSlot = "eye";
  one.color = {1, 0, 0, 1};
  auto& many = o.addComponent<R::RigMultipleSlotColor>();
  many.targetSlot = {"mouth"};
  many.color = {0, 0, 1, 1};
  // The skeleton is fetched only after activation, and no tick follows: the tints must be in place
  // as soon as the object is active.
  o.setActive(true);
  auto* sk = o.getComponent<engine::SkeletonRenderer>()->skeleton();
  EXPECT_EQ(sk->findSlot("eye")->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(sk->findSlot("mouth")->color, (engine::Color{0, 0, 1, 1}));
}

TEST(RigComponents, RandomSkinIsNeverTheDefault) {
  auto data = rig();
  std::set<int> seen;
  // With even, independent draws between two skins, the chance that one of them never comes up in
  // 40 rounds is 2 in 2^40, so the exact set below can be demanded.
  for (int i = 0; i < 40; ++i) {
    engine::Engine e;
    auto& o = rigged(e, data);
    auto& r = o.addComponent<R::RigRandomSkin>();
    o.setActive(true);
    e.tick(0.02f);
    seen.insert(r.chosenSkin());
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

TEST(RigComponents, SkeletonTakesTheSpritesColour) {
  engine::Engine e;
  auto& o = rigged(e, rig());
  auto& sprite = e.createObject("sprite").addComponent<engine::SpriteRenderer>();
  // Alpha differs from 1 as well, so a copy of the red, green and blue parts alone would fail.
  sprite.color = {0.5f, 1, 1, 0.25f};
  o.addComponent<R::RigSpriteColor>().spriteToGetColorFrom = &sprite;
  o.setActive(true);
  e.tick(0.02f);
  EXPECT_EQ(o.getComponent<engine::SkeletonRenderer>()->skeleton()->color, sprite.color);
}

}  // namespace
