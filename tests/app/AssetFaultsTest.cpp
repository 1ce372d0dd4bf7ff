// The game run on copies of its data with hostile, missing and broken assets: pictures stating huge sizes
// load as reported placeholders within a measured memory budget, a missing sound or decoration is reported
// and the game plays on, and a game that cannot show its first screen exits non-zero, saying why.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"
#include "tests/app/Executables.hpp"
#include "tests/support/PictureFiles.hpp"

namespace {

namespace fs = std::filesystem;
using apptest::gameLog;
using apptest::outDir;
using apptest::readEvents;

// The peak memory the game may reach on its way through the start screen and a level, whatever pictures
// its data holds. The run draws with SDL's software renderer: Mesa's software OpenGL alone takes about
// 100 MB, by the machine's cores and driver, which would say nothing of the game (the shipped data peaks
// near 50 MB this way; one picture believed at its stated size, at 1 GB). The sanitizers keep freed memory
// aside and shadow all of it: their runs check the placeholders, not the figure.
constexpr long kPeakBudgetKb = 300 * 1024;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasured = false;
#else
constexpr bool kMeasured = true;
#endif

void writeFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A real PNG of `side` x `side` grey pixels: the rows are deflated as they are made, so neither the test
// nor the file holds the picture (16000 x 16000 is a file of about 250 KB).
void writeHugeRealPng(const fs::path& file, std::uint32_t side) {
  using test_support::bigEndian;
  using test_support::pngChunk;
  std::string idat;
  z_stream z{};
  ASSERT_EQ(deflateInit(&z, 9), Z_OK);
  std::vector<unsigned char> row(side + 1, 0), out(1 << 16);
  for (std::uint32_t y = 0; y <= side; ++y) {
    const bool last = y == side;
    z.next_in = row.data();
    z.avail_in = last ? 0 : static_cast<uInt>(row.size());
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
      idat.append(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  writeFile(file, test_support::pngHeaderOnly(side, side, 0) + pngChunk("IDAT", idat) + pngChunk("IEND", ""));
}

struct MeasuredRun {
  int status = -1;
  long peakKb = 0;
};

// Runs the game as its own process and reads the peak of its resident memory from the kernel.
MeasuredRun runGameMeasured(const std::string& args, const std::string& log) {
  const std::string cmd = std::string("WREN_HEADLESS_RENDERER=software exec \"") +
                          apptest::gameExe().string() + "\" " + args + " > \"" + outDir() + "/" + log +
                          "\" 2>&1";
  MeasuredRun run;
  const pid_t pid = fork();
  if (pid == 0) {
    execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  struct rusage usage {};
  if (pid < 0 || wait4(pid, &run.status, 0, &usage) != pid) return run;
  run.peakKb = usage.ru_maxrss;
  return run;
}

std::string mainRoadArgs(const fs::path& data, const std::string& name) {
  const fs::path save = fs::path(outDir()) / (name + "-save");
  fs::remove_all(save);
  apptest::seedReturningPlayer(save);
  return "--headless --frames 900 --size 320x180 --data \"" + data.string() + "\" --save-dir \"" +
         save.string() + "\" --input \"" + wren::sourcePath("tests/app/data/main-road-level1.json").string() +
         "\" --events \"" + outDir() + "/" + name + ".jsonl\"";
}

void expectTheLevelPlayedFromTheStartScreen(const std::string& name) {
  const auto run = readEvents(outDir() + "/" + name + ".jsonl");
  EXPECT_NE(std::find(run.screens.begin(), run.screens.end(), "Start"), run.screens.end())
      << gameLog(name + ".log");
  EXPECT_NE(std::find(run.screens.begin(), run.screens.end(), "Play Meadow Level 1"), run.screens.end());
  EXPECT_NE(run.analytics.find("level_finished, {level=Meadow Level 1, won=True"), std::string::npos)
      << run.analytics;
}

TEST(AssetFaults, PicturesStatingHugeSizesLoadAsReportedPlaceholdersWithinTheMemoryBudget) {
  const fs::path data = apptest::dataTree("picture-bombs-data");
  // In place of the first level's pictures: a header alone stating 32768 x 32768, real 16000 x 16000
  // pictures (most of the level's art), and an SVG root stating 100000 x 100000 for its coins.
  writeFile(data / "Levels/Meadow/sun.png", test_support::pngHeaderOnly(32768, 32768));
  const char* real[] = {"cloud.png",   "tree.png",        "flower.png",
                        "balloon.png", "finish_flag.png", "confetti.png"};
  writeHugeRealPng(data / "Levels/Meadow" / real[0], 16000);
  ASSERT_LT(fs::file_size(data / "Levels/Meadow" / real[0]), 400u * 1024);
  for (const char* name : real) {
    if (name != real[0])
      fs::copy_file(data / "Levels/Meadow" / real[0], data / "Levels/Meadow" / name,
                    fs::copy_options::overwrite_existing);
  }
  writeFile(data / "Levels/Common/coin.svg", test_support::svgStating("100000", "100000"));

  const MeasuredRun run = runGameMeasured(mainRoadArgs(data, "picture-bombs"), "picture-bombs.log");
  ASSERT_TRUE(WIFEXITED(run.status)) << gameLog("picture-bombs.log");
  ASSERT_EQ(WEXITSTATUS(run.status), 0) << gameLog("picture-bombs.log");
  expectTheLevelPlayedFromTheStartScreen("picture-bombs");
  const std::string log = gameLog("picture-bombs.log");
  struct Report {
    std::string file, size;
  };
  std::vector<Report> reports = {{"Levels/Meadow/sun.png", "32768 x 32768"},
                                 {"Levels/Common/coin.svg", "100000 x 100000"}};
  for (const char* name : real) reports.push_back({std::string("Levels/Meadow/") + name, "16000 x 16000"});
  for (const auto& r : reports) {
    SCOPED_TRACE(r.file);
    const auto at = log.find(r.file + ": ");
    ASSERT_NE(at, std::string::npos) << log;
    const std::string line = log.substr(at, log.find('\n', at) - at);
    EXPECT_NE(line.find(r.size), std::string::npos) << line;
    EXPECT_NE(line.find("a placeholder picture is shown in its place"), std::string::npos) << line;
  }
  std::printf("peak resident memory: %ld KB (budget %ld KB)\n", run.peakKb, kPeakBudgetKb);
  if (kMeasured) {
    EXPECT_LT(run.peakKb, kPeakBudgetKb);
  }

  // The data check applies the same limits.
  const int check =
      apptest::runGame("--validate-data --data \"" + data.string() + "\"", "picture-bombs-check.log");
  EXPECT_EQ(WEXITSTATUS(check), 1);
  const std::string checked = gameLog("picture-bombs-check.log");
  for (const auto& r : reports)
    EXPECT_NE(checked.find(r.file + ": "), std::string::npos) << r.file << "\n" << checked;
  fs::remove_all(data);
}

TEST(AssetFaults, AMissingMusicAndDecorationAreReportedAndTheLevelIsPlayed) {
  const fs::path data = apptest::dataTree("missing-assets-data");
  fs::remove(data / "Resources/Sounds/music_meadow.wav");
  fs::remove(data / "Levels/Meadow/tree.png");
  const int status = apptest::runGame(mainRoadArgs(data, "missing-assets"), "missing-assets.log");
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << gameLog("missing-assets.log");
  expectTheLevelPlayedFromTheStartScreen("missing-assets");
  const std::string log = gameLog("missing-assets.log");
  EXPECT_NE(log.find("Resources/Sounds/music_meadow.wav: no such file; it plays as silence"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Levels/Meadow/tree.png: no such file; a placeholder picture is shown in its place"),
            std::string::npos)
      << log;
  fs::remove_all(data);
}

TEST(AssetFaults, AGameThatCannotShowItsFirstScreenExitsNonZeroSayingWhy) {
  // The loader's scene is there, the main scene it boots into is broken: no screen could ever be shown.
  const fs::path data = apptest::dataTree("no-first-screen-data");
  writeFile(data / "Scenes/Main.json", "{\"kind\": \"scene\", \"objects\": [");
  // A first scene that is not there at all.
  const fs::path none = fs::path(outDir()) / "no-first-scene-data";
  fs::remove_all(none);
  fs::create_directories(none);
  writeFile(none / "SceneList.json", R"({"scenes": ["Scenes/Gone.json"]})");
  struct Case {
    fs::path data;
    const char* why;
  };
  for (const Case& c : {Case{data, "Scenes/Main.json"}, Case{none, "Scenes/Gone.json"}}) {
    SCOPED_TRACE(c.why);
    const int status =
        apptest::runGame("--headless --frames 600 --data \"" + c.data.string() + "\"", "no-first-screen.log");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string log = gameLog("no-first-screen.log");
    const auto at = log.find("game: no first screen can be shown: ");
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_NE(log.find(c.why, at), std::string::npos) << log;
  }
  fs::remove_all(data);
  fs::remove_all(none);
}

}  // namespace
