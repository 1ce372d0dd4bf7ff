// Cost of one push through a subject against a plain loop over std::function handlers, and of a
// value passing a chain of three operators.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Reactive;
using com::quillbeam::WrenLib::Functional::DisposableTracker;

void PlainFunctionLoop(benchmark::State& state) {
  std::vector<std::function<void(const int&)>> handlers;
  long sum = 0;
  for (int i = 0; i < state.range(0); ++i) handlers.emplace_back([&sum](const int& v) { sum += v; });
  int v = 0;
  for (auto _ : state) {
    for (auto& h : handlers) h(++v);
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(PlainFunctionLoop)->Arg(1)->Arg(10)->Arg(100);

void SubjectPush(benchmark::State& state) {
  DisposableTracker tracker;
  auto subject = Subject<int>::a();
  long sum = 0;
  for (int i = 0; i < state.range(0); ++i) subject->subscribe(tracker, [&sum](const int& v) { sum += v; });
  int v = 0;
  for (auto _ : state) subject->push(++v);
  benchmark::DoNotOptimize(sum);
  tracker.Dispose();  // ends the subscriptions, outside the timed loop
}
BENCHMARK(SubjectPush)->Arg(1)->Arg(10)->Arg(100);

// map, filter, map as three std::function stages calling each other: the plain form of the chain.
void PlainChainOfThree(benchmark::State& state) {
  long sum = 0;
  std::function<void(const int&)> last = [&sum](const int& v) { sum += v; };
  std::function<void(const int&)> second = [&last](const int& v) {
    if (v % 3 != 0) last(v + 1);
  };
  std::function<void(const int&)> first = [&second](const int& v) { second(v * 2); };
  int v = 0;
  for (auto _ : state) first(++v);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(PlainChainOfThree);

void OperatorChainOfThree(benchmark::State& state) {
  namespace Ops = ObservableOps;
  DisposableTracker tracker;
  auto subject = Subject<int>::a();
  auto chain =
      Ops::map(Ops::filter(Ops::map(subject, [](int v) { return v * 2; }), [](int v) { return v % 3 != 0; }),
               [](int v) { return v + 1; });
  long sum = 0;
  chain->subscribe(tracker, [&sum](const int& v) { sum += v; });
  int v = 0;
  for (auto _ : state) subject->push(++v);
  benchmark::DoNotOptimize(sum);
  tracker.Dispose();
}
BENCHMARK(OperatorChainOfThree);

}  // namespace
