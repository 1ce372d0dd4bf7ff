/*
 * Runs futures through the library's generic monad functions, where a tag such as FutureW selects
 * the implementation, and checks that they behave like the direct operators on completed and
 * pending futures. Promises are completed by hand between assertions, which fixes the moment at
 * which a combined result may appear. The last test applies the same idea to an option held in a
 * reactive reference.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/MonadExts.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/FutureHigherKind.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "Assets/Vendor/WrenLib/Reactive/MonadTransformersRx.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Functional;
using namespace com::quillbeam::WrenLib::Functional::higher_kinds;
using com::quillbeam::WrenLib::Concurrent::Future;
using com::quillbeam::WrenLib::Concurrent::Promise;

// Mapping a completed future gives its result at once: 2 * 5 = 10. The chained future has no value
// until the promise delivers 7, and only then is the second step run to produce "7".
TEST(FutureHigherKind, PointMapFlatMapAndNarrowK) {
  EXPECT_EQ(Monad<FutureW>::point(4).value(), F::some(4));
  EXPECT_EQ(
      FunctorExts::map(Future<int>::successful(2), Functors::i<FutureW>, [](int v) { return v * 5; }).value(),
      F::some(10));
  std::shared_ptr<Promise<int>> p;
  auto pending = Future<int>::async(p);
  auto chained = Monad<FutureW>::flatMap(
      pending, [](int v) { return Future<std::string>::successful(std::to_string(v)); });
  EXPECT_TRUE(chained.value().isNone());
  p->complete(7);
  EXPECT_EQ(chained.value(), F::some(std::string("7")));
  const Future<int> f = Future<int>::successful(1);
  EXPECT_EQ((narrowK<FutureW, int>(f)).value(), F::some(1));
}

// The list completes only when every future has, in sequence order whatever order they complete in, and
// the containers may be gone by then.
TEST(FutureHigherKind, SequenceKeepsOrderAcrossLateCompletions) {
  std::shared_ptr<Promise<int>> p1;
  std::shared_ptr<Promise<int>> p3;
  auto all = MonadExts::sequence(
      std::vector<Future<int>>{Future<int>::async(p1), Future<int>::successful(2), Future<int>::async(p3)},
      Monads::i<FutureW>);
  EXPECT_TRUE(all.value().isNone());
  // The third future completes before the first, so a list built in completion order would read 2,
  // 3, 1.
  p3->complete(3);
  EXPECT_TRUE(all.value().isNone());
  p1->complete(1);
  ASSERT_TRUE(all.value().isSome());
  const auto list = all.value().get();
  EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{1, 2, 3}));

  // With nothing to wait for, this sequence is completed from the start with an empty list.
  const auto none = MonadExts::sequence(std::vector<Future<int>>{}, Monads::i<FutureW>);
  ASSERT_TRUE(none.value().isSome());
  EXPECT_EQ(none.value().get().size(), 0u);
}

// The function sees the number inside the option, never the option itself. Setting none therefore
// empties the mapped reference without calling it, and a later 3 fills it again with "30".
TEST(MonadTransformers, MapTFollowsTheSourceOption) {
  auto source = com::quillbeam::WrenLib::Reactive::RxRef<Option<int>>::a(F::some(2));
  auto mapped = MonadTransformers::mapT(source, [](int v) { return std::to_string(v * 10); });
  EXPECT_EQ(mapped->value(), F::some(std::string("20")));
  source->setValue(F::none<int>());
  EXPECT_EQ(mapped->value(), F::none<std::string>());
  source->setValue(F::some(3));
  EXPECT_EQ(mapped->value(), F::some(std::string("30")));
}

}  // namespace
