// Where the source tree is, for the tests, benchmarks and developer runs that read its data files.
#pragma once

#include <filesystem>
#include <string_view>

namespace wren {

// The source root joined with `relative` ("Assets", "tests/app/data"); the root itself when empty.
// Defined in one generated unit (cmake/SourceDir.cpp.in), so the checkout's path is in no other unit: their
// text and command lines are the same in any checkout, and none of them concatenates a literal as long as the
// path (GCC 12 reports false buffer overflows for that in units that take the standard library from a
// precompiled header, depending on the path's length).
std::filesystem::path sourcePath(std::string_view relative = {});

}  // namespace wren
