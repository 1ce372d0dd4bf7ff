#pragma once
// The current thread's call stack, for the log and for errors that keep where they were made. Function names
// come from the symbol table; files and lines from the debug information, so a build without it (the CI
// preset) has names only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct StackFrame {
  std::string function;  // demangled; empty when the address has no symbol
  std::string file;      // empty without debug information
  std::uint32_t line = 0;
  const void* address = nullptr;
};

// The caller's stack, innermost first, after leaving out `skip` frames:
// captureStack(0) starts with the function that calls it. At most `maxFrames` frames.
std::vector<StackFrame> captureStack(std::size_t skip = 0, std::size_t maxFrames = 64);

// "function (at file:line)", the function alone without a file, or the address without a name.
std::string toString(const StackFrame& frame);

// One frame per line, innermost first.
std::string toString(const std::vector<StackFrame>& frames);

}  // namespace engine
