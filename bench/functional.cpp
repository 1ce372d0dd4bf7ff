// Cost of the library's Option and Either against std::optional and plain branches doing the same work.
// Each benchmark walks the same inputs (about one in five marks a missing value) and sums the results.
#include <benchmark/benchmark.h>

#include <optional>
#include <random>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Functional;

const std::vector<int>& inputs() {
  // The vector is built on the first call and kept for the whole run, so every benchmark reads
  // identical numbers, and each fetches them before its timed loop starts.
  static const std::vector<int> values = [] {
    std::mt19937 rng(1234);
    // The range holds 1251 integers, 250 of them negative, which gives the one-in-five share of
    // missing values; changing either bound shifts how often the branches below are taken.
    std::uniform_int_distribution<int> dist(-250, 1000);
    std::vector<int> v(4096);
    for (auto& x : v) x = dist(rng);
    return v;
  }();
  return values;
}

// --- Option map / filter / fold chain ---

Option<int> lookupOption(int x) {
  // Zero counts as present; only negative inputs become none.
  return x >= 0 ? F::some(x) : F::none<int>();
}
std::optional<int> lookupStd(int x) {
  return x >= 0 ? std::optional<int>(x) : std::nullopt;
}

void BM_OptionChain(benchmark::State& state) {
  const auto& in = inputs();
  for (auto _ : state) {
    long sum = 0;
    for (int x : in) {
      // For x = 4 the chain gives 12, passes the even test and adds 13. For x = 3 it gives 9, the
      // filter empties the option and fold adds its first argument, 0, just as it does for a
      // negative x.
      sum += lookupOption(x)
                 .map([](int v) { return v * 3; })
                 .filter([](int v) { return v % 2 == 0; })
                 .fold(0, [](int v) { return v + 1; });
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_OptionChain);

void BM_StdOptionalChain(benchmark::State& state) {
  const auto& in = inputs();
  for (auto _ : state) {
    long sum = 0;
    for (int x : in) {
      std::optional<int> o = lookupStd(x);
      if (o) o = *o * 3;
      if (o && *o % 2 != 0) o.reset();
      sum += o ? *o + 1 : 0;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_StdOptionalChain);

void BM_PlainBranchChain(benchmark::State& state) {
  const auto& in = inputs();
  for (auto _ : state) {
    long sum = 0;
    for (int x : in) {
      if (x >= 0) {
        const int v = x * 3;
        if (v % 2 == 0) sum += v + 1;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlainBranchChain);

// --- Option flatMap / zip / getOrElse ---

void BM_OptionFlatMapZip(benchmark::State& state) {
  const auto& in = inputs();
  for (auto _ : state) {
    long sum = 0;
    for (std::size_t i = 1; i < in.size(); ++i) {
      const auto a = lookupOption(in[i - 1]);
      const auto b = lookupOption(in[i]);
      // An odd-one-out on either side costs the pair: 300 and 200 add 500, while 600 and 200, or
      // 300 and -5, add -1. The cut is strict, so 500 itself still passes.
      sum += a.flatMap([&](int v) { return v > 500 ? F::none<int>() : F::some(v); })
                 .zip(b, [](int l, int r) { return l + r; })
                 .getOrElse(-1);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_OptionFlatMapZip);

void BM_PlainBranchFlatMapZip(benchmark::State& state) {
  const auto& in = inputs();
  for (auto _ : state) {
    long sum = 0;
    for (std::size_t i = 1; i < in.size(); ++i) {
      const int a = in[i - 1], b = in[i];
      // The three ways to lose a value in the Option version fold into this one test, so a change
      // to the limit there has to be made here too.
      if (a >= 0 && a <= 500 && b >= 0) {
        sum += a + b;
      } else {
        sum += -1;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlainBranchFlatMapZip);

// --- Either: a parse that fails with an error code, mapped and folded ---

using Parsed = Either<int, int>;  // left: error code, right: value

Parsed parse(int x) {
  return x >= 0 ? Parsed::Right(x) : Parsed::Left(-x);
}

void BM_EitherMapFold(benchmark::State& state) {
  const auto& in = inputs();
  for (auto _ : state) {
    long sum = 0;
    for (int x : in) {
      // An input of 700 doubles to 1400 and is added as it is; 800 doubles to 1600, turns into
      // error 1 and adds -1; -7 starts as error 7, skips both right-hand steps and adds -7.
      sum += parse(x)
                 .mapRight([](int v) { return v * 2; })
                 .flatMapRight([](int v) { return v > 1500 ? Parsed::Left(1) : Parsed::Right(v); })
                 .fold([](int err) { return -err; }, [](int v) { return v; });
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_EitherMapFold);

void BM_PlainBranchEither(benchmark::State& state) {
  const auto& in = inputs();
  for (auto _ : state) {
    long sum = 0;
    for (int x : in) {
      bool ok = x >= 0;
      int value = ok ? x : -x;
      if (ok) value *= 2;
      // The variable value carries either the result or the error code, and ok tells which, so
      // both have to change together here.
      if (ok && value > 1500) {
        ok = false;
        value = 1;
      }
      sum += ok ? value : -value;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlainBranchEither);

}  // namespace
