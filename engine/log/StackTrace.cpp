#include "engine/log/StackTrace.hpp"

// BOOST_STACKTRACE_LINK (set by the build): the frames are resolved by the linked library.
#include <boost/stacktrace/stacktrace.hpp>

#include <cstdio>

namespace engine {

[[gnu::noinline]] std::vector<StackFrame> captureStack(std::size_t skip, std::size_t maxFrames) {
  // Skip this function's own frame too; the library leaves out its own.
  const boost::stacktrace::stacktrace trace(skip + 1, maxFrames);
  std::vector<StackFrame> out;
  out.reserve(trace.size());
  for (const boost::stacktrace::frame& f : trace) {
    StackFrame frame;
    frame.address = f.address();
    frame.function = f.name();
    frame.file = f.source_file();
    frame.line = static_cast<std::uint32_t>(f.source_line());
    if (frame.file.empty()) frame.line = 0;
    out.push_back(std::move(frame));
  }
  return out;
}

std::string toString(const StackFrame& frame) {
  std::string out = frame.function;
  if (out.empty()) {
    char address[2 + 2 * sizeof(void*) + 1];
    std::snprintf(address, sizeof address, "%p", frame.address);
    out = address;
  }
  if (!frame.file.empty()) out += " (at " + frame.file + ":" + std::to_string(frame.line) + ")";
  return out;
}

std::string toString(const std::vector<StackFrame>& frames) {
  std::string out;
  for (const StackFrame& f : frames) {
    if (!out.empty()) out += '\n';
    out += toString(f);
  }
  return out;
}

}  // namespace engine
