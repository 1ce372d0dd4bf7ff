/*
 * Checks stack traces from both sources: text handed over by the engine, parsed line by line, and
 * frames captured from the running program. It also pins how parsed traces print and when an
 * exception yields one.
 */
#include "Assets/Vendor/WrenLib/Logger/Backtrace.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace com::quillbeam::WrenLib::Logger;
using com::quillbeam::WrenLib::Functional::Option;
using FileInfo = BacktraceElem::FileInfo;

TEST(Backtrace, ParsesEngineBacktraceText) {
  struct Row {
    std::string name;
    std::string text;
    std::vector<BacktraceElem> elements;  // empty: None
  };
  const std::vector<Row> rows = {
      {"three lines, the last empty",
       "A.b () (at Assets/X.src:12)\nC.d ()\n",
       {{"A.b ()", Option<FileInfo>(FileInfo{"Assets/X.src", 12})}, {"C.d ()", {}}}},
      {"trimmed: tab and carriage return", "\tA.b ()\r\n", {{"A.b ()", {}}}},
      {"file with a colon in it", "M (at C:/x.src:7)", {{"M", Option<FileInfo>(FileInfo{"C:/x.src", 7})}}},
      {"only blank lines", "\n  \n\t\n", {}},
      {"empty", "", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto parsed = Backtrace::parseStageBacktrace(row.text);
    // Text without a usable line gives None, not a backtrace with zero elements, so get() must not
    // be called here.
    if (row.elements.empty()) {
      EXPECT_TRUE(parsed.isNone());
      continue;
    }
    ASSERT_TRUE(parsed.isSome());
    EXPECT_EQ(parsed.get().elements.a(), row.elements);
  }
}

TEST(Backtrace, ALineNumberBeyond32BitsFails) {
  // 99999999999 is above 2147483647, the 32-bit maximum. The parser throws instead of wrapping to
  // a wrong line number.
  EXPECT_THROW(BacktraceElem::parseStageBacktraceLine("M (at f:99999999999)"), std::out_of_range);
}

TEST(Backtrace, Texts) {
  EXPECT_EQ(BacktraceElem({"m", Option<FileInfo>(FileInfo{"f.src", 3})}).asString(), "m (at f.src:3)");
  EXPECT_EQ(BacktraceElem({"m", {}}).asString(), "m");
  EXPECT_EQ(toString(Backtrace::parseStageBacktrace("m").get()), "Backtrace([\n  m\n])");
  // The comma stands between elements only, so the last one has none.
  EXPECT_EQ(toString(Backtrace::parseStageBacktrace("a\nb").get()), "Backtrace([\n  a,\n  b\n])");
}

TEST(Backtrace, CapturedStacks) {
  auto here = Backtrace::generateFromHere();
  ASSERT_TRUE(here.isSome());
  // This file is built with line tables (cmake/Targets.cmake): the first frame is this test, with its file.
  const BacktraceElem& top = here.get().elements.a().front();
  // Only part of the name is compared, because the text of a captured frame's function depends on
  // the platform.
  EXPECT_NE(top.method.find("CapturedStacks"), std::string::npos) << top.method;
  ASSERT_TRUE(top.fileInfo.isSome()) << top.method;
  const std::string& file = top.fileInfo.get().file;
  EXPECT_NE(file.find("Logger/BacktraceTest.cpp"), std::string::npos) << file;
  EXPECT_GT(top.fileInfo.get().lineNo, 0);
  // A plain exception carries no stack; one made with WithBacktrace does.
  EXPECT_TRUE(Backtrace::fromException(std::runtime_error("x")).isNone());
  struct Traced : std::runtime_error, WithBacktrace {
    Traced() : std::runtime_error("traced") {}
  };
  EXPECT_TRUE(Backtrace::fromException(Traced()).isSome());
}

}  // namespace
