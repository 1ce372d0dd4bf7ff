/*
 * Reads one backtrace line into a method and an optional file position, writes it back in the same
 * form, and hashes the fields that equality compares.
 */
#include "Assets/Vendor/WrenLib/Logger/BacktraceElem.hpp"

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Logger {

std::int32_t hashCode(const BacktraceElem::FileInfo& f) {
  const auto fileHash = static_cast<std::uint32_t>(Functional::defaultHash(f.file));
  return static_cast<std::int32_t>(fileHash * 397u ^ static_cast<std::uint32_t>(f.lineNo));
}

std::int32_t hashCode(const BacktraceElem& e) {
  const auto methodHash = static_cast<std::uint32_t>(Functional::defaultHash(e.method));
  const auto infoHash = static_cast<std::uint32_t>(hashCode(e.fileInfo));
  return static_cast<std::int32_t>(methodHash * 397u ^ infoHash);
}

// Compiled once, on the first call, then shared. Group 1 is the method, 2 the whole optional part,
// 3 the file and 4 the line number. For "Run (at C:/a.cs:12)" these are "Run", " (at C:/a.cs:12)",
// "C:/a.cs" and "12": the colon after C is passed over because no digits and ")" follow it.
const std::regex& BacktraceElem::STAGE_BACKTRACE_LINE() {
  static const std::regex re(R"(^(.+?)( \(at (.*?):(\d+)\))?$)");
  return re;
}

BacktraceElem BacktraceElem::parseStageBacktraceLine(const std::string& line) {
  std::smatch m;
  // An empty line or one with a line break inside does not match and is kept whole as the method.
  if (!std::regex_match(line, m, STAGE_BACKTRACE_LINE())) return BacktraceElem{line, Functional::None{}};
  BacktraceElem e{m[1].str(), Functional::None{}};
  if (m[2].matched) {
    // std::stoi throws std::out_of_range for a number beyond 32 bits.
    e.fileInfo =
        Functional::Option<FileInfo>(FileInfo{m[3].str(), static_cast<std::int32_t>(std::stoi(m[4].str()))});
  }
  return e;
}

std::string BacktraceElem::asString() const {
  return fileInfo.isSome() ? method + " (at " + toString(fileInfo.unsafeGetValue()) + ")" : method;
}

}  // namespace com::quillbeam::WrenLib::Logger
