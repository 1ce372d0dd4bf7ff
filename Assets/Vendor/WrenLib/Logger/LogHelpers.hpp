// Logging helpers of other core types: F::loggedLazy, and getOrLog of Either and Try (found by
// argument-dependent lookup: getOrLog(either)).
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyValExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Try.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"

namespace com::quillbeam::WrenLib::Functional {

namespace F {
// A lazy value whose computation first writes "Initiliazing lazy value: {name}" at `level` to log (the
// default logger when none is given), when that logger lets the level through.
template <class Func>
auto loggedLazy(std::string name, Func func, Option<std::shared_ptr<Logger::ILog>> log = None{},
                Logger::Log::Level level = Logger::Log::Level::DEBUG) {
  return lazy([name = std::move(name), func = std::move(func), log = std::move(log), level]() {
    auto l = log.isSome() ? log.unsafeGetValue() : Logger::Log::d();
    if (l->willLog(level))
      Logger::ILogExts::log(*l, level, fmt::format("Initiliazing lazy value: {0}", name));
    return func();
  });
}
}  // namespace F

// The right value; a left one is logged as an error ("{errorMessage}: {left}", or the left value's own
// text without a message) and gives None.
template <class A, class B>
Option<B> getOrLog(const Either<A, B>& either, Option<std::string> errorMessage = None{},
                   Logger::LogEntry::Context context = None{},
                   Option<std::shared_ptr<Logger::ILog>> log = None{}) {
  if (either.isLeft()) {
    auto l = log.isSome() ? log.unsafeGetValue() : Logger::Log::d();
    const std::string leftText = text(either.unsafeGetLeft());
    Logger::ILogExts::error(
        *l,
        errorMessage.isSome() ? fmt::format("{0}: {1}", errorMessage.unsafeGetValue(), leftText) : leftText,
        std::move(context));
  }
  return either.rightValue();
}

// The value; a failure is logged as an error made of errorMessage, the exception and context, and gives
// None.
template <class A>
Option<A> getOrLog(const Try<A>& t, const std::string& errorMessage,
                   Logger::LogEntry::Context context = None{},
                   Option<std::shared_ptr<Logger::ILog>> log = None{}) {
  if (!t.isSuccess()) {
    auto l = log.isSome() ? log.unsafeGetValue() : Logger::Log::d();
    Logger::ILogExts::error(*l, errorMessage, t.exception().get(), std::move(context));
  }
  return t.value();
}

}  // namespace com::quillbeam::WrenLib::Functional
