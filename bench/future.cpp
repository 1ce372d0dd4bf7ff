// Cost of completing a future that has 10 listeners, each run with the value, against registering the
// same 10 callbacks in a plain vector and calling them. Both make their callbacks anew each round, as a
// future's listeners are registered anew for each future.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Concurrent;

constexpr int kListeners = 10;

void PlainCallbackVector(benchmark::State& state) {
  long sum = 0;
  int v = 0;
  for (auto _ : state) {
    std::vector<std::function<void(int)>> callbacks;
    for (int i = 0; i < kListeners; ++i) callbacks.emplace_back([&sum](int x) { sum += x; });
    const int value = ++v;
    for (auto& c : callbacks) c(value);
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(PlainCallbackVector);

void CompleteFutureWithTenListeners(benchmark::State& state) {
  long sum = 0;
  int v = 0;
  for (auto _ : state) {
    std::shared_ptr<Promise<int>> promise;
    auto future = Future<int>::async(promise);
    for (int i = 0; i < kListeners; ++i) future.onComplete([&sum](int x) { sum += x; });
    promise->complete(++v);
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(CompleteFutureWithTenListeners);

}  // namespace
