// Runs the sound maker on the checked-in description and looks at what it makes through the engine's own
// clip loader.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cmake/SourceDir.hpp"
#include "engine/audio/AudioClip.hpp"
#include "tests/app/Executables.hpp"

namespace fs = std::filesystem;

namespace {

// Both paths point into the source tree, so the tests read the checked-in files themselves.
// kDescription is built from kSounds and has to stay below it, because globals in one source file
// are initialised in the order they are written.
const fs::path kSounds = wren::sourcePath("Assets/Resources/Sounds");
const fs::path kDescription = kSounds / "sounds.synth";

// Hands back an empty folder under $WREN_TEST_OUT, or under "test-out" in the working directory
// when that is unset: outDir("first") gives test-out/soundgen/first. The old folder is deleted
// first, so nothing from an earlier run can pass for new output, and a second call with the same
// leaf wipes what the first one held.
fs::path outDir(const std::string& leaf) {
  const char* out = std::getenv("WREN_TEST_OUT");
  fs::path p = fs::path(out ? out : "test-out") / "soundgen" / leaf;
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// The exit status, and what the tool printed to stdout and stderr.
int runSoundgen(const std::string& args, std::string& output) {
  // popen reads only stdout, so 2>&1 folds the error messages into the same pipe. The string goes
  // through the shell: callers must quote any path inside args themselves.
  const std::string cmd = "\"" + apptest::soundgenExe().string() + "\" " + args + " 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (pipe == nullptr) return -1;
  output.clear();
  char buf[512];
  while (std::fgets(buf, sizeof buf, pipe) != nullptr) output += buf;
  const int status = pclose(pipe);
  // pclose gives a wait status, not an exit code, so it has to be unpacked. Anything but a normal
  // exit becomes -1, which matches neither the 0 nor the 1 the tests expect.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that can't be opened reads as an empty string, so two missing files would compare equal.
// Callers need to rule out empty before comparing.
std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// File name -> whether it loops.
std::map<std::string, bool> listedSounds() {
  std::string out;
  // EXPECT, not ASSERT, because a fatal assertion returns void and can't be used in a function
  // with a result. After a failure the map still comes back, perhaps empty.
  EXPECT_EQ(runSoundgen("--list \"" + kDescription.string() + "\"", out), 0) << out;
  std::map<std::string, bool> sounds;
  std::istringstream lines(out);
  // Reads word pairs, so a name can't hold spaces. "coin.wav loop" would store true, and any
  // second word other than "loop" stores false.
  for (std::string name, kind; lines >> name >> kind;) sounds[name] = kind == "loop";
  return sounds;
}

}  // namespace

TEST(Soundgen, MakesTheSameBytesEachTimeAndTheCheckedInFilesAreWhatItMakes) {
  const fs::path a = outDir("first"), b = outDir("second");
  std::string out;
  ASSERT_EQ(runSoundgen("\"" + kDescription.string() + "\" \"" + a.string() + "\"", out), 0) << out;
  ASSERT_EQ(runSoundgen("\"" + kDescription.string() + "\" \"" + b.string() + "\"", out), 0) << out;
  const auto sounds = listedSounds();
  ASSERT_FALSE(sounds.empty());
  for (const auto& [name, loop] : sounds) {
    const std::string made = bytesOf(a / name);
    ASSERT_FALSE(made.empty()) << name;
    // Compared inside EXPECT_TRUE so that a mismatch prints the file name and not two whole binary
    // files.
    EXPECT_TRUE(made == bytesOf(b / name)) << name << " differs between two runs";
    EXPECT_TRUE(made == bytesOf(kSounds / name))
        << name << " is not what the description makes now: build the make_sounds target and commit";
  }
  // No stray sound files beside the description that it no longer makes.
  for (const auto& entry : fs::directory_iterator(kSounds)) {
    if (entry.path().extension() == ".wav") {
      EXPECT_EQ(sounds.count(entry.path().filename().string()), 1u) << entry.path();
    }
  }
}

// Checks one way only: each wanted sound must be listed with the right loop flag, while extra
// sounds in the description are allowed.
TEST(Soundgen, TheGameHasEverySoundItNeeds) {
  const auto sounds = listedSounds();
  const std::map<std::string, bool> wanted = {
      {"click.wav", false},      {"coin.wav", false},        {"gem.wav", false},
      {"star.wav", false},       {"jump.wav", false},        {"boing.wav", false},
      {"splash.wav", false},     {"bump.wav", false},        {"horn.wav", false},
      {"win.wav", false},        {"try_again.wav", false},   {"unlock.wav", false},
      {"tick.wav", false},       {"whoosh.wav", false},      {"pop.wav", false},
      {"engine_loop.wav", true}, {"music_meadow.wav", true}, {"music_beach.wav", true},
      {"music_snow.wav", true}};
  for (const auto& [name, loop] : wanted) {
    // Fatal, because at() on the next line throws for a name that isn't there.
    ASSERT_EQ(sounds.count(name), 1u) << name;
    EXPECT_EQ(sounds.at(name), loop) << name;
  }
}

// Measures the checked-in files rather than freshly made ones. The test above ties the two
// together by comparing their bytes.
TEST(Soundgen, EverySoundLoadsAndIsSoftCentredAndCleanAtItsEnds) {
  std::uintmax_t total = 0;
  for (const auto& [name, loop] : listedSounds()) {
    SCOPED_TRACE(name);
    total += fs::file_size(kSounds / name);
    const auto clip = engine::AudioClip::fromFile((kSounds / name).string());
    ASSERT_EQ(clip->channels(), 1);
    EXPECT_TRUE(clip->frequency() == 44100 || clip->frequency() == 22050);
    const std::vector<float>& s = clip->data()->samples;
    // Guards what follows: the averages divide by the size, and front() and back() need at least
    // one sample.
    ASSERT_GT(s.size(), 100u);
    double peak = 0, sum = 0, squares = 0, biggestStep = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      peak = std::max(peak, std::abs(double(s[i])));
      sum += s[i];
      squares += double(s[i]) * s[i];
      // The largest jump between neighbouring samples is the yardstick for the loop seam further
      // down.
      if (i > 0) biggestStep = std::max(biggestStep, std::abs(double(s[i]) - s[i - 1]));
    }
    const double n = double(s.size());
    const double rms = std::sqrt(squares / n);
    EXPECT_LT(peak, 0.9);
    EXPECT_GT(peak, 0.2);
    EXPECT_LT(std::abs(sum / n), 0.005) << "a DC offset";
    EXPECT_GT(rms, 0.02);
    EXPECT_LT(rms, 0.3);
    if (loop) {
      // Playing on from the last sample to the first is no bigger a step than the sound makes anyway.
      const double seam = std::abs(double(s.back()) - s.front());
      // The seam has a fixed limit and one relative to the sound itself, so a very smooth loop is
      // held to its own, smaller steps.
      EXPECT_LT(seam, 0.05);
      EXPECT_LE(seam, biggestStep);
      EXPECT_GE(clip->length(), 0.9f);
    } else {
      // Starts and ends on silence, so a one-shot never clicks in or out.
      EXPECT_LT(std::abs(s.front()), 0.01f);
      EXPECT_LT(std::abs(s.back()), 0.01f);
      EXPECT_LT(clip->length(), 3.5f) << "an effect should be short";
    }
  }
  // The limit is on all the files together, 6 MiB or 6291456 bytes, not on each one.
  EXPECT_LT(total, 6u * 1024u * 1024u);
}

TEST(Soundgen, ABadDescriptionIsRefusedNamingItsLine) {
  // Each row pairs a description with a piece of the expected message. Line numbers count from 1:
  // 'wobble' stands on the third line, hence ":3:". The rows about a sound as a whole, such as a
  // missing layer, expect no line number.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"sound a\n  layer sine\n  wobble 3\n", ":3: unknown keyword 'wobble'"},
      {"sound a\n  layer hum\n", ":2: unknown wave 'hum'"},
      {"  layer sine\n", ":1: 'layer' before the first 'sound'"},
      {"sound a\n  layer sine\n  notes C4/1 H4/1\n", ":3: bad note 'H4'"},
      {"sound a\n  layer sine\n  peak 2\n", ":3: 'peak' must be within"},
      {"sound a\n  layer sine\n  adsr 0 0 1\n", ":3: 'adsr' takes 4 values"},
      {"sound a\n  layer sine\nsound a\n  layer sine\n", ":3: a second sound named 'a'"},
      {"sound ../a\n  layer sine\n", ":1: a sound name holds"},
      {"sound a\n", "sound 'a' has no layer"},
      {"sound a\n  loop\n  layer sine\n", "loop 'a' needs a 'length'"},
      {"sound a\n  loop\n  length 1\n  layer sine\n  tempo 60\n  notes C4/3\n",
       "loop 'a' has a tune that does not fit its length"},
  };
  const fs::path dir = outDir("bad");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const fs::path file = dir / "bad.synth";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool opens it.
    std::ofstream(file) << c.text;
    std::string out;
    EXPECT_EQ(runSoundgen("\"" + file.string() + "\" \"" + (dir / "out").string() + "\"", out), 1);
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
    // The folder is not emptied between rows, so an a.wav written by one row would make the later
    // ones fail too.
    EXPECT_FALSE(fs::exists(dir / "out" / "a.wav")) << "nothing is written from a bad description";
  }
}
