/*
 * Checks that require throws an error with its placeholders filled in when the condition is false,
 * and throws nothing when it is true.
 */
#include <gtest/gtest.h>

#include <string>

#include "Assets/Vendor/WrenLib/Assertions/AssertionExts.hpp"

namespace {

namespace AssertionExts = com::quillbeam::WrenLib::Assertions::AssertionExts;
using com::quillbeam::WrenLib::Assertions::RequirementFailedError;

// Returns the text of the failure. Other exception types pass through, and a call that does not
// throw yields "(no failure)", which then shows up in the comparison.
std::string failureOf(auto&& call) {
  try {
    call();
  } catch (const RequirementFailedError& e) {
    return e.what();
  }
  return "(no failure)";
}

TEST(AssertionExts, RequireThrowsWithTheFilledMessage) {
  const int x = 5;
  EXPECT_NO_THROW(AssertionExts::require(x, true, "x = {0}", x));
  struct Case {
    std::string actual, expected;
  };
  // Placeholders go by index, not by position: {1} takes 2.5 and {0} takes 1. A bool is written as
  // "True".
  const Case cases[] = {
      {failureOf([&] { AssertionExts::require(x, false, "x = {0}", x); }), "x = 5"},
      {failureOf([&] { AssertionExts::require(x, false, "{1} > {0}? {2}", 1, 2.5, true); }), "2.5 > 1? True"},
      {failureOf([&] { AssertionExts::require(x, false, "dateTime >= UNIX_EPOCH_START"); }),
       "dateTime >= UNIX_EPOCH_START"},
      // A placeholder without its argument keeps the message as written.
      {failureOf([&] { AssertionExts::require(x, false, "missing {3}", 1); }), "missing {3}"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

}  // namespace
