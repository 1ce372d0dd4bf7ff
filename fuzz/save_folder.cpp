// A save folder as a player might receive it: the store's file, its temporary file and the names it moves
// things aside to, each a regular file (of the fuzzed text), a symbolic link (to a file outside the folder,
// or to nowhere), a hard link, a folder or a pipe. Whatever is there, a load and a save never write or make
// anything outside the folder, never follow a link, and what a save says it saved reads back.
//
// Input: three bytes choosing what stands at "prefs.json", "prefs.json.tmp" and "prefs.json.moved-1", then
// the text of any regular file among them.

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log/Log.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

const fs::path& root() {
  static const fs::path r = [] {
    std::string pattern = (fs::temp_directory_path() / "fuzz-save-folder-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    engine::Log::setStderrEnabled(false);
    return fs::path(pattern);
  }();
  return r;
}

constexpr char kVictimText[] = "the player's own file";

// Puts entry `kind` at `at`.
void make(std::uint8_t kind, const fs::path& at, const fs::path& outside, const std::string& text) {
  switch (kind % 8) {
    case 0:
      writeFile(at, text);
      break;
    case 1:
      fs::create_symlink(outside / "victim", at);
      break;
    case 2:
      fs::create_symlink(outside / "made-through-a-link", at);
      break;
    case 3:
      fs::create_directory(at);
      break;
    case 4:
      ::mkfifo(at.c_str(), 0600);
      break;
    case 5:
      break;  // nothing there
    case 6:
      fs::create_hard_link(outside / "victim", at);
      break;
    case 7:
      writeFile(outside / (at.filename().string() + "-target"), text);
      fs::create_symlink(outside / (at.filename().string() + "-target"), at);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);
  const fs::path folder = root() / "save";
  const fs::path outside = root() / "outside";
  fs::remove_all(folder);
  fs::remove_all(outside);
  fs::create_directories(folder);
  fs::create_directories(outside);
  writeFile(outside / "victim", kVictimText);
  const char* names[] = {"prefs.json", "prefs.json.tmp", "prefs.json.moved-1"};
  for (int i = 0; i < 3; ++i) make(data[i], folder / names[i], outside, text);
  const fs::path file = folder / "prefs.json";

  bool saved = false;
  engine::PrefsMap written;
  {
    auto prefs = engine::PlayerPrefs::inFile(file.string());
    prefs->setInt("fuzz-saved", 42);
    saved = prefs->save();
    written = prefs->entries();
  }
  // Outside the folder: the victim unchanged, nothing new made.
  if (readFile(outside / "victim") != kVictimText) std::abort();
  if (fs::exists(fs::symlink_status(outside / "made-through-a-link"))) std::abort();
  for (int i = 0; i < 3; ++i) {
    if (data[i] % 8 == 7 && readFile(outside / (std::string(names[i]) + "-target")) != text) std::abort();
  }
  if (saved) {
    // The store is a regular file of the folder, no temporary file is left, and it reads back as saved.
    if (!fs::is_regular_file(fs::symlink_status(file))) std::abort();
    if (fs::exists(fs::symlink_status(folder / "prefs.json.tmp"))) std::abort();
    auto again = engine::PlayerPrefs::inFile(file.string());
    if (again->getInt("fuzz-saved") != 42 || again->entries().size() != written.size()) std::abort();
  }
  return 0;
}
