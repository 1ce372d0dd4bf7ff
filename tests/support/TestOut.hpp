#pragma once
// Where tests write what a person looks at (screenshots): $WREN_TEST_OUT, or test-out beside the run.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

inline std::string testOut() {
  const char* out = std::getenv("WREN_TEST_OUT");
  std::filesystem::path p = out ? out : "test-out";
  std::filesystem::create_directories(p);
  return p.string();
}

}  // namespace test_support
