#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Pools/SceneObjectPool.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/LogCapture.hpp"

namespace {

using com::quillbeam::WrenLib::Pools::SceneObjectPool;
using engine::Handle;
using engine::SceneObject;
using engine::Vector3;
using ObjectPool = SceneObjectPool<Handle<SceneObject>>;

struct Coin : engine::Component {
  int wakes = 0;
};

// One scenario, step by step: each row acts on the pool and states what must hold afterwards.
TEST(SceneObjectPool, BorrowReleaseDispose) {
  engine::Engine engine;
  std::vector<std::string> calls;
  int created = 0;
  auto pool = ObjectPool::a(ObjectPool::Init::withReparenting(
      "coins",
      [&] {
        ++created;
        return Handle<SceneObject>(engine.createObject("coin" + std::to_string(created)));
      },
      [&](Handle<SceneObject> o) { calls.push_back("wake " + o->name()); },
      [&](Handle<SceneObject> o) { calls.push_back("sleep " + o->name()); }));

  ASSERT_TRUE(pool->rootOpt().isSome());
  engine::Transform* root = pool->rootOpt().get().get();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->sceneObject().name(), "SceneObjectPool: coins");
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_TRUE(root->sceneObject().survivesSceneLoads());

  Handle<SceneObject> a, b, c;
  struct Step {
    const char* what;
    std::function<void()> act;
    int created;
    std::size_t free;
    std::vector<std::string> calls;
  };
  const std::vector<Step> steps = {
      {"a new pool creates on borrow", [&] { a = pool->borrow(); }, 1, 0, {"wake coin1"}},
      {"second borrow creates again", [&] { b = pool->borrow(); }, 2, 0, {"wake coin1", "wake coin2"}},
      {"release a (moved away first)",
       [&] {
         a->transform().setLocalPosition({3, 4, 5});
         a->transform().setLocalEulerAngles({0, 0, 45});
         pool->release(a);
       },
       2,
       1,
       {"wake coin1", "wake coin2", "sleep coin1"}},
      {"release b",
       [&] { pool->release(b); },
       2,
       2,
       {"wake coin1", "wake coin2", "sleep coin1", "sleep coin2"}},
      {"borrow answers the last released",
       [&] { c = pool->borrow(); },
       2,
       1,
       {"wake coin1", "wake coin2", "sleep coin1", "sleep coin2", "wake coin2"}},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(created, s.created) << s.what;
    EXPECT_EQ(pool->freeCount(), s.free) << s.what;
    EXPECT_EQ(calls, s.calls) << s.what;
  }
  EXPECT_EQ(c, b);
  // The free item waits deactivated under the root, keeping its local placement.
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform().parent(), root);
  EXPECT_TRUE(a->transform().localPosition().exactlyEquals({3, 4, 5}));
  // A borrowed item is active at the origin with the identity rotation.
  pool->release(c);
  c->transform().setLocalPosition({7, 7, 7});
  c = pool->borrow();
  EXPECT_TRUE(c->activeSelf());
  EXPECT_TRUE(c->transform().localPosition().exactlyEquals(Vector3::zero()));
  EXPECT_EQ(c->transform().localRotation(), engine::Quaternion::identity());

  // Disposing runs on the free items only, last released first, and destroys the root with them.
  pool->release(c);  // free: a (coin1), then c (coin2) on top
  auto loan = pool->borrow();
  pool->release(loan);
  Handle<SceneObject> out = pool->borrow();  // coin2 stays out on loan, moved away by its borrower
  out->transform().setParent(nullptr);
  std::vector<std::string> disposed;
  pool->dispose([&](Handle<SceneObject> o) { disposed.push_back(o->name()); });
  EXPECT_EQ(disposed, std::vector<std::string>{"coin1"});
  EXPECT_EQ(pool->freeCount(), 0u);
  engine.tick(0.02f);
  EXPECT_FALSE(pool->rootOpt().get().alive());
  EXPECT_FALSE(a.alive());
  EXPECT_TRUE(out.alive());
}

TEST(SceneObjectPool, NoReparentingLeavesItemsWhereTheyAre) {
  engine::Engine engine;
  auto& holder = engine.createObject("holder");
  auto pool = ObjectPool::a(ObjectPool::Init::noReparenting(
      "dialogs", [&] { return Handle<SceneObject>(holder.createChild("dialog")); }));
  EXPECT_TRUE(pool->rootOpt().isNone());
  const std::size_t roots = engine.scenes().activeScene()->rootCount();
  auto d = pool->borrow();
  pool->release(d);
  EXPECT_EQ(engine.scenes().activeScene()->rootCount(), roots);  // no root object was made
  EXPECT_EQ(d->parent(), &holder);
  EXPECT_FALSE(d->activeSelf());
  EXPECT_FALSE(holder.survivesSceneLoads());  // a child is never moved to survive by itself
}

TEST(SceneObjectPool, ComponentPoolAndLoans) {
  engine::Engine engine;
  using CoinPool = SceneObjectPool<Handle<Coin>>;
  auto pool = CoinPool::a(CoinPool::Init::withReparenting(
      "coins", [&] { return Handle<Coin>(engine.createObject("coin").addComponent<Coin>()); },
      [](Handle<Coin> c) { ++c->wakes; }, {}, false));
  EXPECT_FALSE(pool->rootOpt().get()->sceneObject().survivesSceneLoads());

  auto loan = pool->BorrowDisposable();
  Handle<Coin> coin = loan->value();
  EXPECT_EQ(coin->wakes, 1);
  loan->Dispose();
  loan->Dispose();  // a second disposal does not release the item twice
  EXPECT_EQ(pool->freeCount(), 1u);
  EXPECT_FALSE(coin->sceneObject().activeSelf());

  // A free item destroyed by someone else is reported and refused.
  coin->destroyImmediate();
  engine::LogCapture capture;
  EXPECT_THROW(pool->borrow(), std::runtime_error);
  ASSERT_FALSE(capture.records().empty());
  EXPECT_NE(capture.records().back().message.find("is destroyed in SceneObjectPool 'coins'!"),
            std::string::npos);
}

}  // namespace
