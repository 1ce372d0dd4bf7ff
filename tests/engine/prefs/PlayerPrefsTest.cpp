/*
 * Checks the preferences store in memory and on disk, with most of the effort on what a load and a
 * save do to files. Values set on a PlayerPrefs reach its storage only through save(), so tests
 * save, drop the object and open the same place again. The file tests share a temporary folder per
 * test and watch the log, since silence is part of the expected result for a sound file. The last
 * ones put damaged files, links and pipes in the way and kill a process in the middle of saving.
 */
#include "engine/prefs/PlayerPrefs.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "engine/log/LogCapture.hpp"
#include "engine/prefs/FilePrefsStorage.hpp"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogKind;
using engine::PlayerPrefs;

namespace {

std::string readFile(const fs::path& p) {
  // Binary, so that the bytes compared are exactly those on disk.
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const fs::path& p, const std::string& text) {
  // Replaces whatever the file held before.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

class PrefsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place with a unique ending, so the pattern must be a
    // writable string and is the folder's name afterwards.
    std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    file = dir / "prefs.json";
  }
  void TearDown() override { fs::remove_all(dir); }
  std::vector<std::string> dirEntries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // A directory is listed in no particular order.
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir, file;
};

}  // namespace

TEST(PlayerPrefs, EachKeyHoldsOneKindAndOtherKindsReadAsTheDefault) {
  auto prefs = PlayerPrefs::inMemory();
  EXPECT_FALSE(prefs->hasKey("a"));
  EXPECT_EQ(prefs->getInt("a", 7), 7);
  prefs->setInt("a", 3);
  EXPECT_TRUE(prefs->hasKey("a"));
  EXPECT_EQ(prefs->getInt("a", 7), 3);
  // A value of another kind is not converted: the int 3 reads as the default string, not as "3".
  EXPECT_EQ(prefs->getString("a", "d"), "d");
  EXPECT_EQ(prefs->getFloat("a", 1.5f), 1.5f);
  prefs->setString("a", "text");  // a set replaces the kind too
  EXPECT_EQ(prefs->getString("a"), "text");
  EXPECT_EQ(prefs->getInt("a", 7), 7);
  prefs->setFloat("b", 0.25f);
  EXPECT_EQ(prefs->getFloat("b"), 0.25f);
  prefs->deleteKey("a");
  EXPECT_FALSE(prefs->hasKey("a"));
  EXPECT_TRUE(prefs->hasKey("b"));
  // Deleting a key that is not there does nothing.
  prefs->deleteKey("missing");
  prefs->deleteAll();
  EXPECT_TRUE(prefs->entries().empty());
}

TEST(PlayerPrefs, InMemoryStorageKeepsOnlyWhatWasSaved) {
  // Stands for the disk: it outlives the first PlayerPrefs and is handed to the second.
  auto shared = std::make_shared<engine::MemoryPrefsStorage::Shared>();
  {
    PlayerPrefs prefs(std::make_unique<engine::MemoryPrefsStorage>(shared));
    prefs.setInt("saved", 1);
    EXPECT_TRUE(prefs.save());
    // The object ends without another save, and its destructor must not write this value.
    prefs.setInt("unsaved", 2);
  }
  PlayerPrefs again(std::make_unique<engine::MemoryPrefsStorage>(shared));
  EXPECT_EQ(again.getInt("saved"), 1);
  EXPECT_FALSE(again.hasKey("unsaved"));
}

TEST_F(PrefsFile, ValuesSurviveARestart) {
  // The length is given because the bytes are not ordinary text: two, a space, "bytes", a space
  // and one more make 10. The space after \xfe also ends the escape, which would otherwise take in
  // the "b" as a hex digit.
  const std::string notUtf8("\xff\xfe bytes \x80", 10);
  {
    auto prefs = PlayerPrefs::inFile(file.string());
    prefs->setString("name", "Zo\xc3\xab \"quoted\"\n");
    prefs->setString("raw", notUtf8);
    // Keys have to survive with odd bytes as well, not just values.
    prefs->setString(notUtf8, "odd key");
    prefs->setString("empty", "");
    prefs->setInt("min", std::numeric_limits<std::int32_t>::min());
    prefs->setInt("max", std::numeric_limits<std::int32_t>::max());
    // Has no exact decimal form, so it checks that enough digits are written to get the same float
    // back.
    prefs->setFloat("third", 1.0f / 3.0f);
    // JSON has no number for NaN or infinity, so these need a form of their own in the file.
    prefs->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs->setFloat("-inf", -std::numeric_limits<float>::infinity());
    prefs->setInt("deleted", 1);
    prefs->deleteKey("deleted");
    ASSERT_TRUE(prefs->save());
    // Set after the save and never saved, so it must be gone after the restart.
    prefs->setInt("after save", 1);
  }
  // Begins here so that it sees the load alone, which must log nothing.
  LogCapture log;
  auto prefs = PlayerPrefs::inFile(file.string());
  EXPECT_EQ(prefs->getString("name"), "Zo\xc3\xab \"quoted\"\n");
  EXPECT_EQ(prefs->getString("raw"), notUtf8);
  EXPECT_EQ(prefs->getString(notUtf8), "odd key");
  EXPECT_TRUE(prefs->hasKey("empty"));
  EXPECT_EQ(prefs->getInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(prefs->getInt("max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(prefs->getFloat("third"), 1.0f / 3.0f);
  EXPECT_TRUE(std::isnan(prefs->getFloat("nan")));
  EXPECT_EQ(prefs->getFloat("-inf"), -std::numeric_limits<float>::infinity());
  EXPECT_FALSE(prefs->hasKey("deleted"));
  EXPECT_FALSE(prefs->hasKey("after save"));
  // Name, raw, the odd key, empty, min, max, third, nan and -inf.
  EXPECT_EQ(prefs->entries().size(), 9u);
  EXPECT_EQ(log.records().size(), 0u);
  EXPECT_EQ(dirEntries(), std::vector<std::string>{"prefs.json"});  // no temporary left behind
}

TEST_F(PrefsFile, AMissingFileIsAnEmptyStoreAndSavingCreatesItsFolder) {
  LogCapture log;
  // Neither "a" nor "b" exists yet. Loading accepts that in silence, and save creates both.
  fs::path nested = dir / "a" / "b" / "prefs.json";
  auto prefs = PlayerPrefs::inFile(nested.string());
  EXPECT_TRUE(prefs->entries().empty());
  prefs->setInt("x", 1);
  EXPECT_TRUE(prefs->save());
  EXPECT_EQ(PlayerPrefs::inFile(nested.string())->getInt("x"), 1);
  EXPECT_EQ(log.records().size(), 0u);
}

TEST_F(PrefsFile, AFailedSaveIsReported) {
  // A regular file where the store's folder would have to be, so the folder cannot be created and
  // the save must return false.
  writeFile(dir / "not-a-folder", "x");
  LogCapture log;
  auto prefs = PlayerPrefs::inFile((dir / "not-a-folder" / "prefs.json").string());
  prefs->setInt("x", 1);
  EXPECT_FALSE(prefs->save());
  EXPECT_TRUE(log.contains(LogKind::Error, "Saving preferences"));
}

TEST_F(PrefsFile, ACorruptFileIsReportedMovedAsideAndNeverOverwritten) {
  const std::string good = R"({"format": 1, "prefs": [{"key": "kept", "type": "int", "value": 5}]})";
  // A broken store: its text, and how many entries can still be read from it.
  struct Case {
    const char* what;
    std::string text;
    // Damage to the outer structure loses everything, giving 0. One bad entry among good ones
    // costs just itself, so "kept" survives.
    std::size_t keptEntries;
  };
  // The number rows fail at different limits. 4294967296 is 2^32, whose low 32 bits are zero, so
  // careless narrowing would yield 0 instead of an error. 1e300 fits a double but not a float, and
  // -1e999 fits neither. The deeply nested row would exhaust the stack of a parser that recurses
  // without a limit.
  const Case cases[] = {
      {"empty file", "", 0},
      {"truncated", good.substr(0, good.size() / 2), 0},
      {"not JSON", "garbage\x01\x02", 0},
      {"top level is an array", "[1, 2]", 0},
      {"unknown format", R"({"format": 2, "prefs": []})", 0},
      {"prefs not an array", R"({"format": 1, "prefs": {}})", 0},
      {"unknown entry type",
       R"({"format": 1, "prefs": [{"key": "kept", "type": "int", "value": 5}, {"key": "b", "type": "bool", "value": true}]})",
       1},
      {"int out of range",
       R"({"format": 1, "prefs": [{"key": "kept", "type": "int", "value": 5}, {"key": "b", "type": "int", "value": 4294967296}]})",
       1},
      {"value of the wrong kind",
       R"({"format": 1, "prefs": [{"key": "kept", "type": "int", "value": 5}, {"key": "b", "type": "float", "value": "x"}]})",
       1},
      {"entry without a key",
       R"({"format": 1, "prefs": [{"key": "kept", "type": "int", "value": 5}, {"type": "int", "value": 1}]})",
       1},
      {"bad base64", R"({"format": 1, "prefs": [{"keyBase64": "@@", "type": "int", "value": 1}]})", 0},
      {"number out of range",
       R"({"format": 1, "prefs": [{"key": "kept", "type": "int", "value": 5}, {"key": "b", "type": "float", "value": -1e999}]})",
       1},
      {"float out of the float range",
       R"({"format": 1, "prefs": [{"key": "kept", "type": "int", "value": 5}, {"key": "b", "type": "float", "value": 1e300}]})",
       1},
      {"nested 20,000 deep",
       R"({"format": 1, "prefs": )" + std::string(20000, '[') + std::string(20000, ']') + "}", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts from an empty folder, or the set-aside files of the row before would shift
    // the numbers.
    fs::remove_all(dir);
    fs::create_directories(dir);
    writeFile(file, c.text);
    // Number 1 is taken, so the broken file has to go to number 2 and leave this one alone.
    writeFile(dir / "prefs.json.corrupt-1", "an older one");
    LogCapture log;
    auto prefs = PlayerPrefs::inFile(file.string());
    // One error per load, however much is wrong with the file.
    EXPECT_EQ(log.count(LogKind::Error), 1u);
    EXPECT_TRUE(log.contains(LogKind::Error, "prefs.json.corrupt-2"));
    EXPECT_EQ(prefs->entries().size(), c.keptEntries);
    if (c.keptEntries > 0) {
      EXPECT_EQ(prefs->getInt("kept"), 5);
    }
    EXPECT_EQ(readFile(dir / "prefs.json.corrupt-1"), "an older one");
    EXPECT_EQ(readFile(dir / "prefs.json.corrupt-2"), c.text);
    // Moved, not copied: the name is free again, and the save below writes a new file there.
    EXPECT_FALSE(fs::exists(file));
    prefs->setInt("new", 1);
    EXPECT_TRUE(prefs->save());
    EXPECT_EQ(PlayerPrefs::inFile(file.string())->getInt("new"), 1);
    // Still byte for byte the broken text after a save and another load.
    EXPECT_EQ(readFile(dir / "prefs.json.corrupt-2"), c.text);
  }
}

TEST_F(PrefsFile, ALeftoverTemporaryFileDoesNotMatter) {
  {
    auto prefs = PlayerPrefs::inFile(file.string());
    prefs->setInt("x", 1);
    ASSERT_TRUE(prefs->save());
  }
  // What a save cut off halfway would leave. The store itself is whole, so the load takes no
  // notice and the next save gets past it.
  writeFile(dir / "prefs.json.tmp", "half a sa");
  LogCapture log;
  auto prefs = PlayerPrefs::inFile(file.string());
  EXPECT_EQ(prefs->getInt("x"), 1);
  prefs->setInt("x", 2);
  EXPECT_TRUE(prefs->save());
  EXPECT_EQ(PlayerPrefs::inFile(file.string())->getInt("x"), 2);
  EXPECT_EQ(log.records().size(), 0u);
}

// A save folder from elsewhere may hold links or odd files where the store and its temporary file go. None is
// ever followed or written through: a symbolic link, folder or pipe in either place is moved aside to
// "<name>.moved-1", a regular leftover temporary file (a hard link among them) loses only its name, and the
// files outside the folder are unchanged after a load and a save.
TEST_F(PrefsFile, LinksAndOddFilesWhereTheStoreGoesAreMovedAsideAndNeverFollowed) {
  const std::string good = R"({"format": 1, "prefs": [{"key": "kept", "type": "int", "value": 5}]})";
  struct Case {
    const char* what;
    // Sets up the folder for one case. The victim is a file outside it that must come through
    // unchanged.
    std::function<void(const fs::path& dir, const fs::path& victim)> make;
    std::vector<std::string> movedAside;  // names in the folder moved to "<name>.moved-1"
    int keptEntries;                      // read from prefs.json at the load
  };
  // Beside the test folder, not in it, so clearing one does not touch the other. TearDown does not
  // know about it, hence the removal at the end of this test.
  const fs::path outside = fs::path(dir.string() + "-outside");
  const Case cases[] = {
      {"temporary file a link to another file",
       [&](const fs::path& d, const fs::path& v) {
         writeFile(d / "prefs.json", good);
         fs::create_symlink(v, d / "prefs.json.tmp");
       },
       {"prefs.json.tmp"},
       1},
      {"temporary file a dangling link",
       [&](const fs::path& d, const fs::path&) {
         writeFile(d / "prefs.json", good);
         // The target does not exist. Opening the link for writing would create it, which is
         // checked for below.
         fs::create_symlink(outside / "made-through-the-link", d / "prefs.json.tmp");
       },
       {"prefs.json.tmp"},
       1},
      {"temporary file a hard link to another file",
       [&](const fs::path& d, const fs::path& v) {
         writeFile(d / "prefs.json", good);
         // A hard link is a regular file, so it is not moved aside. Writing into it would change
         // the victim, while removing the name leaves the victim's contents alone.
         fs::create_hard_link(v, d / "prefs.json.tmp");
       },
       {},
       1},
      {"temporary file a folder",
       [&](const fs::path& d, const fs::path&) {
         writeFile(d / "prefs.json", good);
         fs::create_directory(d / "prefs.json.tmp");
       },
       {"prefs.json.tmp"},
       1},
      {"store a link to another file",
       [&](const fs::path& d, const fs::path& v) { fs::create_symlink(v, d / "prefs.json"); },
       {"prefs.json"},
       0},
      {"store a link to a good store elsewhere",
       [&](const fs::path& d, const fs::path&) {
         // A store that would load well if the link were followed. The expected 0 entries show
         // that it was not.
         writeFile(outside / "elsewhere.json", good);
         fs::create_symlink(outside / "elsewhere.json", d / "prefs.json");
       },
       {"prefs.json"},
       0},
      {"store a folder",
       [&](const fs::path& d, const fs::path&) { fs::create_directory(d / "prefs.json"); },
       {"prefs.json"},
       0},
      {"store a pipe",
       [&](const fs::path& d, const fs::path&) { ASSERT_EQ(::mkfifo((d / "prefs.json").c_str(), 0600), 0); },
       {"prefs.json"},
       0},
      {"both links",
       [&](const fs::path& d, const fs::path& v) {
         fs::create_symlink(v, d / "prefs.json");
         fs::create_symlink(v, d / "prefs.json.tmp");
       },
       {"prefs.json", "prefs.json.tmp"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::remove_all(outside);
    fs::create_directories(dir);
    fs::create_directories(outside);
    const fs::path victim = outside / "players-own-file.txt";
    writeFile(victim, "the player's own words");
    c.make(dir, victim);
    // Stays empty in the cases that make no such file, and the check at the end is then skipped.
    const std::string elsewhere =
        fs::exists(outside / "elsewhere.json") ? readFile(outside / "elsewhere.json") : "";
    LogCapture log;
    auto prefs = PlayerPrefs::inFile(file.string());
    EXPECT_EQ(static_cast<int>(prefs->entries().size()), c.keptEntries);
    prefs->setInt("new", 1);
    EXPECT_TRUE(prefs->save());
    // Saved in the folder itself, as a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(PlayerPrefs::inFile(file.string())->getInt("new"), 1);
    // symlink_status looks at the link itself. A plain exists() follows it and would report a
    // dangling link as absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "prefs.json.tmp")));
    for (const auto& name : c.movedAside) {
      EXPECT_TRUE(fs::exists(fs::symlink_status(dir / (name + ".moved-1")))) << name;
      // Either severity will do; what matters is that the log names the new place.
      EXPECT_TRUE(log.contains(LogKind::Error, name + ".moved-1") ||
                  log.contains(LogKind::Warning, name + ".moved-1"))
          << name;
    }
    // Nothing outside the folder was written, made or read into the store.
    EXPECT_EQ(readFile(victim), "the player's own words");
    EXPECT_FALSE(fs::exists(outside / "made-through-the-link"));
    if (!elsewhere.empty()) {
      EXPECT_EQ(readFile(outside / "elsewhere.json"), elsewhere);
    }
  }
  fs::remove_all(outside);
}

// A child saves in a loop, each save a new generation of every key; the parent kills it after a growing
// number of completed saves. Whatever moment the kill hits, the file must hold one whole generation.
TEST_F(PrefsFile, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
  // Many keys make a save longer and give the kill more chances to land inside it. They would also
  // show a mix of two generations.
  constexpr int kKeys = 500;
  constexpr int kRounds = 12;
  int lastGeneration = 0;
  // A child that fails early must not take the test down with a broken pipe.
  struct IgnorePipe {
    // signal returns the handler it replaces, which the destructor puts back even when an ASSERT
    // leaves the test early.
    void (*before)(int) = ::signal(SIGPIPE, SIG_IGN);
    ~IgnorePipe() { ::signal(SIGPIPE, before); }
  } ignorePipe;
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE(round);
    // The child reports each finished save and waits for a go before the next one, so it is never more than
    // one save ahead of what the parent has seen.
    int done[2], go[2];
    ASSERT_EQ(::pipe(done), 0);
    ASSERT_EQ(::pipe(go), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(done[0]);
      ::close(go[1]);
      // Keeps anything the child logs out of the test's output.
      engine::Log::setStderrEnabled(false);
      auto prefs = PlayerPrefs::inFile(file.string());
      // Goes on from what the file holds, so generations keep growing from round to round.
      for (int gen = prefs->getInt("generation") + 1; gen < 1000000; ++gen) {
        prefs->setInt("generation", gen);
        for (int k = 0; k < kKeys; ++k) {
          prefs->setString("key " + std::to_string(k), "value of generation " + std::to_string(gen));
        }
        // _exit ends the child without running the exit handlers and buffers copied from the test
        // process. The codes 2 and 3 tell a failed save from a broken pipe.
        if (!prefs->save()) ::_exit(2);
        char c = 'x';
        // One byte reports the save, then the child blocks until a byte comes back. If the parent
        // has closed its end, the read returns 0 and the child leaves.
        if (::write(done[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) ::_exit(3);
      }
      ::_exit(0);
    }
    ::close(done[1]);
    ::close(go[0]);
    int completed = 0;
    char c = 'x';
    // The parent has closed its own copy of the write end, so if the child dies early this read
    // returns 0 instead of waiting forever. Every report is answered, the last one too, which
    // sends the child into one more save.
    while (completed < round && ::read(done[0], &c, 1) == 1) {
      ++completed;
      if (::write(go[1], &c, 1) != 1) break;
    }
    // The child is now somewhere in its next save (or just before or after it).
    ::kill(pid, SIGKILL);
    // Waiting for the child makes sure that it is gone and writes nothing more before the file is
    // read.
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(done[0]);
    ::close(go[1]);
    ASSERT_EQ(completed, round) << "the child stopped saving early";
    // Ended by the signal, not by one of its own exit codes.
    ASSERT_TRUE(WIFSIGNALED(status));

    LogCapture log;
    auto prefs = PlayerPrefs::inFile(file.string());
    // A temporary file left by the killed save must not be reported as an error.
    ASSERT_EQ(log.count(LogKind::Error), 0u);
    int gen = prefs->getInt("generation");
    // The kill may land after the last reported save, before the next one renames, or just after it.
    EXPECT_GE(gen, lastGeneration + round);
    // Say the file held generation 10 and this is round 3: saves 11, 12 and 13 were reported and
    // 14 was under way, so 13 or 14 is right.
    EXPECT_LE(gen, lastGeneration + round + 1);
    // All the numbered keys and "generation" itself.
    ASSERT_EQ(prefs->entries().size(), std::size_t(kKeys + 1));
    for (int k = 0; k < kKeys; ++k) {
      ASSERT_EQ(prefs->getString("key " + std::to_string(k)), "value of generation " + std::to_string(gen));
    }
    // Taken from the file and not from the count of reports, since the unreported save may have
    // made it.
    lastGeneration = gen;
  }
}
