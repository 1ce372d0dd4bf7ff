// Cost of one engine frame: empty, with 10,000 objects each with a per-frame hook, and with 10,000 idle
// components; against a plain loop over the same number of virtual calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace {

constexpr int kObjects = 10000;

class Ticker : public engine::Component {
 public:
  int ticks = 0;
  void update() override { benchmark::DoNotOptimize(++ticks); }
};

class Idle : public engine::Component {};

void BM_EmptyFrame(benchmark::State& state) {
  engine::Engine e;
  for (auto _ : state) e.tick(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithUpdateHooks(benchmark::State& state) {
  engine::Engine e;
  for (int i = 0; i < kObjects; ++i) e.createObject("o").addComponent<Ticker>();
  e.tick(0.0f);  // starts
  for (auto _ : state) e.tick(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameWithUpdateHooks);

void BM_FrameWithIdleComponents(benchmark::State& state) {
  engine::Engine e;
  for (int i = 0; i < kObjects; ++i) e.createObject("o").addComponent<Idle>();
  e.tick(0.0f);
  for (auto _ : state) e.tick(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithIdleComponents);

}  // namespace

// Baseline: the same number of virtual calls through a vector of pointers, nothing else. Outside the
// anonymous namespace and never inlined, so that the compiler can neither prove Impl the only override nor
// inline a guessed target: each call stays a call, as the engine's hook calls are.
namespace engine_frame_bench {
struct Base {
  virtual ~Base() = default;
  virtual void update() = 0;
};
struct Impl : Base {
  int ticks = 0;
  [[gnu::noinline]] void update() override { benchmark::DoNotOptimize(++ticks); }
};
}  // namespace engine_frame_bench

namespace {
using engine_frame_bench::Base;
using engine_frame_bench::Impl;

void BM_PlainVirtualLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<Base>> owned;
  std::vector<Base*> items;
  for (int i = 0; i < kObjects; ++i) {
    owned.push_back(std::make_unique<Impl>());
    items.push_back(owned.back().get());
  }
  for (auto _ : state) {
    for (Base* b : items) b->update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_PlainVirtualLoop);

}  // namespace
