// A steady animation frame allocates nothing: the per-frame work of a car's rig stays off the heap.
//
// The test executable's operator new counts while `counting` is set; it is plain malloc underneath, so
// the compiler's pairing check of new with free does not apply here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"
#include "tests/engine/skeleton/SkeletonTestData.hpp"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

namespace {
void* counted(std::size_t n) noexcept {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n == 0 ? 1 : n);
}
void* countedOrThrow(std::size_t n) {
  if (void* p = counted(n)) return p;
  throw std::bad_alloc();
}
}  // namespace

// Every plain form, so that nothing this file's new hands out reaches another allocator's delete.
void* operator new(std::size_t n) {
  return countedOrThrow(n);
}
void* operator new[](std::size_t n) {
  return countedOrThrow(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return counted(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return counted(n);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}

namespace engine::testing {
namespace {

TEST(SkeletonCost, SteadyFramesAllocateNothing) {
  Engine engine;
  engine.scenes().createScene("Test");
  SceneObject& o = engine.createObject("Rig");
  auto& renderer = o.addComponent<SkeletonRenderer>();
  renderer.setSkeletonData(armRig());
  auto& anim = o.addComponent<SkeletonAnimation>();
  anim.animationName = "wave";
  AnimationState second(renderer.skeletonData());
  second.setAnimation(0, "step", true);  // events every half second
  int events = 0;
  AnimationStateListener l;
  l.event = [&events](TrackEntry&, const Event&) { ++events; };
  second.addListener(l);
  anim.addUpdateLocalListener([&second](SkeletonAnimation& s) {
    second.update(1.0f / 60.0f);
    second.apply(*s.skeleton());
  });
  for (int i = 0; i < 10; ++i) engine.tick(1.0f / 60.0f);  // warm up

  allocations = 0;
  counting = true;
  int* volatile probe = new int(1);  // the counter counts
  delete probe;
  const long probed = allocations.exchange(0);
  for (int i = 0; i < 120; ++i) {
    anim.setAnimationName("wave");  // what a car asks every frame: no restart, no work
    anim.advance(1.0f / 60.0f);
    renderer.rebuildMesh();
  }
  counting = false;
  EXPECT_EQ(probed, 1);
  EXPECT_EQ(allocations.load(), 0);
  EXPECT_GE(events, 4);
}

}  // namespace
}  // namespace engine::testing
