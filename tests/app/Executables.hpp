#pragma once
// The executables the app tests run. Defined in a unit the build generates (app/CMakeLists.txt), so no test
// unit concatenates a literal as long as the build folder's path (GCC 12 reports false buffer overflows for
// that, depending on the path's length).

#include <filesystem>

namespace apptest {

std::filesystem::path gameExe();
std::filesystem::path soundgenExe();

}  // namespace apptest
