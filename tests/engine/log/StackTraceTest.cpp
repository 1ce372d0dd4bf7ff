// Built with line tables whatever the build type (see cmake/Targets.cmake), so the files and lines are
// checked in the CI build too, which has no debug information elsewhere.
#include "engine/log/StackTrace.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/log/LogCapture.hpp"

namespace {

using engine::StackFrame;

// A store after each call keeps it from being a tail call, whose caller would have no frame of its own.
volatile std::size_t sink = 0;

bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

constexpr unsigned kCaptureFirst = __LINE__ + 2;
[[gnu::noinline]] std::vector<StackFrame> captureHere() {
  std::vector<StackFrame> frames = engine::captureStack();
  sink = frames.size();
  return frames;
}
constexpr unsigned kCaptureLast = __LINE__ - 1;

[[gnu::noinline]] void logFromHere() {
  engine::Log::error("broken");
  sink = 0;
}

TEST(StackTrace, FramesNameTheirFunctionFileAndLine) {
  const std::vector<StackFrame> frames = captureHere();
  ASSERT_GE(frames.size(), 2u);
  const StackFrame& top = frames[0];
  EXPECT_NE(top.function.find("captureHere"), std::string::npos) << top.function;
  EXPECT_TRUE(endsWith(top.file, "tests/engine/log/StackTraceTest.cpp")) << top.file;
  EXPECT_GE(top.line, kCaptureFirst);
  EXPECT_LE(top.line, kCaptureLast);
  // The caller comes next.
  EXPECT_NE(frames[1].function.find("FramesNameTheirFunctionFileAndLine"), std::string::npos)
      << frames[1].function;
}

TEST(StackTrace, ALoggedErrorCarriesTheCallersFileAndLine) {
  engine::LogCapture capture;
  logFromHere();
  const auto records = capture.records();
  ASSERT_EQ(records.size(), 1u);
  const std::string& trace = records[0].stackTrace;
  // The first line is the caller of the log, not the log itself.
  const std::string first = trace.substr(0, trace.find('\n'));
  EXPECT_NE(first.find("logFromHere"), std::string::npos) << trace;
  EXPECT_NE(first.find("StackTraceTest.cpp:"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("engine::Log::"), std::string::npos) << trace;
}

TEST(StackTrace, Texts) {
  EXPECT_EQ(toString(StackFrame{"f()", "a/b.cpp", 3, nullptr}), "f() (at a/b.cpp:3)");
  EXPECT_EQ(toString(StackFrame{"f()", "", 0, nullptr}), "f()");
  static const int marker = 0;
  EXPECT_FALSE(toString(StackFrame{"", "", 0, &marker}).empty());  // the address, for a frame with no symbol
  EXPECT_EQ(toString(std::vector<StackFrame>{{"f", "", 0, nullptr}, {"g", "x.cpp", 9, nullptr}}),
            "f\ng (at x.cpp:9)");
}

}  // namespace
