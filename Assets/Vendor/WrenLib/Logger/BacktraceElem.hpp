// BacktraceElem: one call frame: a method text and, when known, its file and line.
#pragma once

#include <cstdint>
#include <ostream>
#include <regex>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Logger {

struct BacktraceElem {
  struct FileInfo {
    std::string file;
    std::int32_t lineNo = 0;

    friend bool operator==(const FileInfo&, const FileInfo&) = default;
    // The file's hash times 397, XOR the line.
    friend std::int32_t hashCode(const FileInfo& f);
    // "file:line".
    friend std::string toString(const FileInfo& f) { return f.file + ":" + std::to_string(f.lineNo); }
    friend std::ostream& operator<<(std::ostream& o, const FileInfo& f) { return o << toString(f); }

    // Equality and hash by file and line.
    struct FileLineNoComparer {
      bool operator()(const FileInfo& a, const FileInfo& b) const { return a == b; }
      std::size_t operator()(const FileInfo& f) const { return static_cast<std::uint32_t>(hashCode(f)); }
    };
    static constexpr FileLineNoComparer fileLineNoComparer{};
  };

  std::string method;
  Functional::Option<FileInfo> fileInfo;

  // One line of an engine backtrace: "method (at file:line)", the part in parentheses optional.
  static const std::regex& STAGE_BACKTRACE_LINE();
  // Reads one line; a line number too large for 32 bits throws std::out_of_range.
  static BacktraceElem parseStageBacktraceLine(const std::string& line);

  // "method (at file:line)" or "method".
  std::string asString() const;
  friend std::string toString(const BacktraceElem& e) { return e.asString(); }
  friend std::ostream& operator<<(std::ostream& o, const BacktraceElem& e) { return o << e.asString(); }
  friend bool operator==(const BacktraceElem&, const BacktraceElem&) = default;
  friend std::int32_t hashCode(const BacktraceElem& e);
};

}  // namespace com::quillbeam::WrenLib::Logger
