/*
 * Tests Try, which holds either the result of a computation or the exception that stopped it.
 * doTry runs a function and captures the outcome, map carries it onward, and scs and err build the
 * two states directly. The text form shows the kind of exception as well as its message, so most
 * checks on failures compare strings.
 */
#include "Assets/Vendor/WrenLib/Functional/Try.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/F.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Functional;
using com::quillbeam::WrenLib::IllegalStateException;

TEST(Try, DoTryCatchesEveryException) {
  const auto ok = F::doTry([] { return 5; });
  EXPECT_TRUE(ok.isSuccess());
  EXPECT_EQ(ok.value(), F::some(5));
  EXPECT_EQ(toString(ok), "Success(5)");

  const auto failed = F::doTry([]() -> int { throw std::runtime_error("boom"); });
  EXPECT_TRUE(failed.isError());
  EXPECT_EQ(failed.value(), F::none<int>());
  EXPECT_EQ(toString(failed), "Error(runtime_error: boom)");

  // Something other than a standard exception has no message to show, so the text falls back to a
  // fixed phrase.
  const auto odd = F::doTry([]() -> int { throw 42; });
  EXPECT_TRUE(odd.isError());
  EXPECT_EQ(toString(odd), "Error(unknown exception)");

  int ran = 0;
  const auto action = F::doTry([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  // A function returning nothing succeeds with the Unit value, so success can still be told from
  // failure by value().
  EXPECT_EQ(action.value(), F::some(Unit::instance));
  EXPECT_TRUE(F::doTry([] { throw IllegalStateException(); }).isError());

  // A null result is still a success.
  EXPECT_TRUE(F::doTry([] { return std::shared_ptr<int>(); }).isSuccess());
}

TEST(Try, MapKeepsTheExceptionAndCatchesNewOnes) {
  const auto failed = F::err<int>(std::runtime_error("first"));
  int calls = 0;
  const auto mapped = failed.map([&](int v) {
    ++calls;
    return v * 2;
  });
  EXPECT_EQ(calls, 0);
  // Two exception pointers are equal only when they refer to the same object, so this shows that
  // map neither rethrew nor rebuilt it.
  EXPECT_EQ(mapped.unsafeException(), failed.unsafeException());  // the very same exception object

  // An exception thrown by the mapping function turns a success into an error instead of escaping
  // from map.
  const auto thrown = F::scs(3).map([](int) -> std::string { throw std::logic_error("in map"); });
  EXPECT_EQ(toString(thrown), "Error(logic_error: in map)");
  EXPECT_EQ(F::scs(3).map([](int v) { return v + 0.5; }).value(), F::some(3.5));
  EXPECT_EQ(F::scs(3).exception(), F::none<std::exception_ptr>());
  EXPECT_TRUE(failed.exception().isSome());
}

TEST(Try, AnEmptyExceptionIsNotASuccess) {
  // A failure without an exception would otherwise pass for a success with a made-up value.
  const auto t = F::err<int>(std::exception_ptr());
  EXPECT_TRUE(t.isError());
  EXPECT_EQ(toString(t), "Error(IllegalStateException: Try made from an empty exception)");
}

}  // namespace
