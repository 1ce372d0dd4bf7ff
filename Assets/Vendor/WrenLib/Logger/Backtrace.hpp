// Backtrace: the call frames at the point of an error, innermost first; never empty (where no frame is
// available the operations answer None instead).
//
// C++ exceptions carry no stack of their own, so fromException has frames only for exceptions derived
// from WithBacktrace, which capture one when they are made.
#pragma once

#include <cstdint>
#include <exception>
#include <ostream>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/NonEmpty.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Logger/BacktraceElem.hpp"

namespace com::quillbeam::WrenLib::Logger {

struct Backtrace {
  Collection::NonEmpty<std::vector<BacktraceElem>> elements;

  // None for an empty list.
  static Functional::Option<Backtrace> of(std::vector<BacktraceElem> elements);
  // Lines of an engine backtrace text, trimmed; blank lines are dropped.
  static Functional::Option<Backtrace> parseStageBacktrace(const std::string& backtrace);
  // The current call stack, leaving out `skipFrames` frames besides this function's own.
  static Functional::Option<Backtrace> generateFromHere(int skipFrames = 0);
  // The stack stored in the exception, when it has one.
  static Functional::Option<Backtrace> fromException(const std::exception& e);
  static Functional::Option<Backtrace> fromException(const std::exception_ptr& e);

  // "Backtrace([\n  e1,\n  e2\n])".
  friend std::string toString(const Backtrace& b);
  friend std::ostream& operator<<(std::ostream& o, const Backtrace& b) { return o << toString(b); }
  friend bool operator==(const Backtrace& a, const Backtrace& b) { return a.elements == b.elements; }
  friend std::int32_t hashCode(const Backtrace& b);
};

// A base for exceptions that keep the call stack of the place they were made.
class WithBacktrace {
 public:
  WithBacktrace();
  virtual ~WithBacktrace() = default;
  const Functional::Option<Backtrace>& backtrace() const { return backtrace_; }

 private:
  Functional::Option<Backtrace> backtrace_;
};

}  // namespace com::quillbeam::WrenLib::Logger
