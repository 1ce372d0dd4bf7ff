// A runner ticking 1,000 float tweens per frame against a plain loop of 1,000 eased lerps.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerRunner.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/LogCapture.hpp"

namespace {

namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;
// The benchmark names repeat this count, so the two have to change together.
constexpr int kTweens = 1000;

// 1,000 managers of one yo-yo float tween each, ticked by the runner; `setter` hands each value to a
// callback instead of writing it to its float.
void runnerTicking(benchmark::State& state, bool setter) {
  engine::LogCapture quiet;
  FT::TweenManagerRunner::resetForTests();
  engine::Engine engine;
  // Sized once and not resized afterwards: in the plain variant each tween gets a raw pointer into
  // this buffer, and in the setter variant the callback captures one. Declared before the
  // managers, it is also destroyed after them.
  std::vector<float> values(kTweens);
  std::vector<std::shared_ptr<FT::TweenManager>> managers;
  for (int i = 0; i < kTweens; ++i) {
    float* out = &values[static_cast<std::size_t>(i)];
    auto tweener =
        setter ? FT::Tweener<>::tweenFloat(0.0f, 1.0f, FT::Eases::quadOut, 1.0f, [out](float v) { *out = v; })
               : FT::Tweener<>::tweenFloat(0.0f, 1.0f, FT::Eases::quadOut, 1.0f, out);
    // Looping forever keeps the tweens from finishing, so the timed frames go on having the same
    // 1,000 to tick.
    managers.push_back(FT::TweenManager::create(
        FT::TweenTimeline::single(tweener), FT::TweenTime::OnUpdate,
        FT::TweenManager::Loop::forever(FT::TweenManager::Loop::Mode::YoYo), "bench", false));
    managers.back()->play();
  }
  // Fetched once outside the timed loop, which then ticks this set directly instead of running
  // whole engine frames.
  auto& set = FT::TweenManagerRunner::instance().onUpdate;
  for (auto _ : state) {
    set.runOn(0.016f);
    benchmark::DoNotOptimize(values.data());
  }
  for (auto& m : managers) m->stop();
  FT::TweenManagerRunner::resetForTests();
}

void BM_RunnerTicking1000Tweens(benchmark::State& state) {
  runnerTicking(state, false);
}
BENCHMARK(BM_RunnerTicking1000Tweens);

void BM_RunnerTicking1000SetterTweens(benchmark::State& state) {
  runnerTicking(state, true);
}
BENCHMARK(BM_RunnerTicking1000SetterTweens);

void BM_PlainLoopOf1000Lerps(benchmark::State& state) {
  std::vector<float> values(kTweens), times(kTweens);
  const FT::Ease ease = FT::Eases::quadOut;
  for (auto _ : state) {
    for (std::size_t i = 0; i < times.size(); ++i) {
      // Subtracting 1 keeps the overshoot: 63 steps of 0.016 give 1.008, which becomes 0.008. One
      // subtraction is enough because a step is shorter than 1.
      times[i] += 0.016f;
      if (times[i] > 1.0f) times[i] -= 1.0f;
      values[i] = 0.0f + (1.0f - 0.0f) * ease(times[i]);
    }
    // Lets the buffer escape, so that the compiler cannot drop the stores as unused.
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_PlainLoopOf1000Lerps);

}  // namespace
