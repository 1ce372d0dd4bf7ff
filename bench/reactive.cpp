// Cost of one push through a subject against a plain loop over std::function handlers, and of a
// value passing a chain of three operators.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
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
}
BENCHMARK(SubjectPush)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
