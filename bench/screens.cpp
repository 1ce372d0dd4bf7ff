// The real game's screens, headless at 1280x720: start, world select, car select, level select, a run and
// the result screen, each reached by a scripted player from a returning player's save (the game executable
// itself, run as a child process).
//
// For each screen and each headless renderer (the accelerated one on the offscreen driver, and SDL's software
// one): the CPU time of a frame on that screen (the whole process, every thread, each frame drawn and
// finished), against the same renderer drawing one opaque full-screen textured quad a frame in this process;
// the pixels drawn per frame as the renderer counts them, in screens of 1280x720; and the peak resident
// memory of a 10,000-frame headless run on the screen (frames nobody sees are not drawn there, as in any
// headless run). Figures are the median of 5 runs.
//
// Goals: pixels at most 1.5 screens on the menus and 2 in a run; each screen's frame at most 2x the one-quad
// frame on the same renderer; on the software renderer every screen under 16.7 ms. Reported, not enforced.
//
//   bench_screens [--runs N] [--memory-frames N] [--no-memory] [--only SCREEN]
#include <SDL2/SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cmake/SourceDir.hpp"
#include "engine/render/PixelBuffer.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/TriangleBatch.hpp"
#include "tests/app/Executables.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kWindow = 120;  // frames measured on each screen

struct Screen {
  const char* name;
  int arrive;         // the frame by which the screen is shown and settled
  const char* steps;  // the scripted player's steps that lead there
  bool run;
};

// The clicks of docs/screenshots/input/main-road.json, cut where each screen is reached. The car's card opens
// its customisation first (until frame 450, where its Play goes on to the level select); the result's card
// shows from frame 625 until its gift comes.
const Screen kScreens[] = {
    {"start", 200, "", false},
    {"world select", 280, R"({"frame": 210, "click": "PlayButton"})", false},
    {"car select", 360, R"({"frame": 210, "click": "PlayButton"}, {"frame": 290, "click": "World Meadow"})",
     false},
    {"level select", 455,
     R"({"frame": 210, "click": "PlayButton"}, {"frame": 290, "click": "World Meadow"},
        {"frame": 370, "click": "Car DemoJeep"}, {"frame": 370, "click": "Bottom Buttons/Play"})",
     false},
    {"run", 480,
     R"({"frame": 210, "click": "PlayButton"}, {"frame": 290, "click": "World Meadow"},
        {"frame": 370, "click": "Car DemoJeep"}, {"frame": 370, "click": "Bottom Buttons/Play"},
        {"frame": 450, "click": "Level 1"}, {"frame": 451, "when": "Pause Button", "control": "go", "action": "hold"})",
     true},
    {"result", 630,
     R"({"frame": 210, "click": "PlayButton"}, {"frame": 290, "click": "World Meadow"},
        {"frame": 370, "click": "Car DemoJeep"}, {"frame": 370, "click": "Bottom Buttons/Play"},
        {"frame": 450, "click": "Level 1"}, {"frame": 451, "when": "Pause Button", "control": "go", "action": "hold"})",
     false},
};

struct Child {
  int status = -1;
  long maxRssKb = 0;
};

// Runs the game with these arguments and extra environment; its output goes to `log`.
Child runGame(const std::vector<std::string>& args, const std::vector<std::string>& env,
              const std::string& log) {
  // What this process printed but has not written out yet would be written again by the child.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::FILE* out = std::freopen(log.c_str(), "w", stdout);
    if (out != nullptr) dup2(fileno(stdout), 2);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  Child c;
  rusage ru{};
  int status = 0;
  if (pid > 0 && wait4(pid, &status, 0, &ru) == pid) {
    c.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    c.maxRssKb = ru.ru_maxrss;
  }
  return c;
}

struct Paths {
  fs::path tmp;
  fs::path game;
  fs::path save;  // a returning player's progress
};

// A fresh copy of the returning player's save; the script of the screen.
std::vector<std::string> gameArgs(const Paths& p, const Screen& s, int frames) {
  const fs::path save = p.tmp / "save";
  fs::remove_all(save);
  fs::create_directories(save);
  fs::copy(p.save, save, fs::copy_options::recursive);
  const fs::path script = p.tmp / "input.json";
  std::ofstream(script) << "{\"steps\": [" << s.steps << "]}\n";
  return {p.game.string(), "--headless",           "--size",  "1280x720",
          "--frames",      std::to_string(frames), "--data",  wren::sourcePath("Assets").string(),
          "--save-dir",    save.string(),          "--input", script.string()};
}

struct Window {
  double cpuMs = 0;    // mean CPU per frame
  double screens = 0;  // mean pixels per frame, in screens
  bool ok = false;
};

Window measureScreen(const Paths& p, const Screen& s, bool software) {
  const fs::path trace = p.tmp / "trace.txt";
  std::vector<std::string> env = {"WREN_FRAME_TRACE=" + trace.string(),
                                  "WREN_DRAW_FRAMES_FROM=" + std::to_string(s.arrive)};
  if (software) env.push_back("WREN_HEADLESS_RENDERER=software");
  const Child c = runGame(gameArgs(p, s, s.arrive + kWindow), env, (p.tmp / "game.log").string());
  Window w;
  if (c.status != 0) return w;
  std::ifstream in(trace);
  long long cpu = 0;
  double pixels = 0;
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream ls(line);
    int frame = 0, drawn = 0, culled = 0;
    long long ns = 0;
    double px = 0;
    if (!(ls >> frame >> ns >> px >> drawn >> culled) || frame < s.arrive) continue;
    cpu += ns;
    pixels += px;
    ++n;
  }
  if (n == 0) return w;
  w.cpuMs = cpu / 1e6 / n;
  w.screens = pixels / n / (double(kWidth) * kHeight);
  w.ok = true;
  return w;
}

long long processCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// One opaque full-screen textured quad a frame, presented (and on the accelerated renderer finished).
double baselineMs(bool software) {
  engine::DeviceOptions o;
  o.headless = true;
  o.width = kWidth;
  o.height = kHeight;
  o.headlessRenderer = software ? engine::HeadlessRenderer::Software : engine::HeadlessRenderer::Auto;
  engine::RenderDevice device(o);
  engine::PixelBuffer picture(kWidth / 2, kHeight / 2);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      std::uint8_t* px = picture.at(x, y);
      px[0] = static_cast<std::uint8_t>(x);
      px[1] = static_cast<std::uint8_t>(y);
      px[2] = 128;
      px[3] = 255;
    }
  SDL_Texture* texture = device.upload(1, 1, picture, true);
  engine::TriangleBatch batch(device.sdl());
  auto corner = [](float x, float y, float u, float v) {
    return SDL_Vertex{SDL_FPoint{x, y}, SDL_Color{255, 255, 255, 255}, SDL_FPoint{u, v}};
  };
  auto frame = [&] {
    batch.setTexture(texture);
    batch.addQuad(corner(0, 0, 0, 0), corner(kWidth, 0, 1, 0), corner(kWidth, kHeight, 1, 1),
                  corner(0, kHeight, 0, 1));
    batch.flush();
    device.present();
  };
  for (int i = 0; i < 20; ++i) frame();
  const long long start = processCpuNs();
  for (int i = 0; i < kWindow; ++i) frame();
  return (processCpuNs() - start) / 1e6 / kWindow;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5, memoryFrames = 10000;
  bool memory = true;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc)
      runs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--memory-frames" && i + 1 < argc)
      memoryFrames = std::max(1, std::atoi(argv[++i]));
    else if (a == "--no-memory")
      memory = false;
    else if (a == "--only" && i + 1 < argc)
      only = argv[++i];
    else {
      std::fprintf(stderr,
                   "usage: bench_screens [--runs N] [--memory-frames N] [--no-memory] [--only SCREEN]\n");
      return 2;
    }
  }
  // Nothing here needs a display or a sound card.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Paths p;
  p.game = apptest::gameExe();
  p.save = wren::sourcePath("docs/screenshots/input/returning");
  char dir[] = "/tmp/bench_screens_XXXXXX";
  if (mkdtemp(dir) == nullptr) return 1;
  p.tmp = dir;

  std::printf("one opaque full-screen quad a frame: accelerated ");
  std::fflush(stdout);
  std::vector<double> baseA, baseS;
  for (int r = 0; r < runs; ++r) baseA.push_back(baselineMs(false));
  std::printf("%.2f ms, software ", median(baseA));
  std::fflush(stdout);
  for (int r = 0; r < runs; ++r) baseS.push_back(baselineMs(true));
  const double ba = median(baseA), bs = median(baseS);
  std::printf("%.2f ms (CPU per frame, median of %d)\n\n", bs, runs);
  std::printf("%-13s %9s %7s %9s %7s %9s %9s %9s\n", "screen", "accel ms", "x base", "soft ms", "x base",
              "screens", "soft scr", "peak MB");
  for (const Screen& s : kScreens) {
    if (!only.empty() && only != s.name) continue;
    std::vector<double> a, sw, pix, pixS;
    bool failed = false;
    for (int r = 0; r < runs && !failed; ++r) {
      const Window wa = measureScreen(p, s, false);
      const Window ws = measureScreen(p, s, true);
      failed = !wa.ok || !ws.ok;
      a.push_back(wa.cpuMs);
      sw.push_back(ws.cpuMs);
      pix.push_back(wa.screens);
      pixS.push_back(ws.screens);
    }
    if (failed) {
      std::printf("%-13s the game failed; see %s/game.log\n", s.name, p.tmp.c_str());
      continue;
    }
    double peakMb = 0;
    if (memory) {
      // The run without its go held stays in the run.
      Screen still = s;
      if (s.run)
        still.steps = R"({"frame": 210, "click": "PlayButton"}, {"frame": 290, "click": "World Meadow"},
          {"frame": 370, "click": "Car DemoJeep"}, {"frame": 370, "click": "Bottom Buttons/Play"},
          {"frame": 450, "click": "Level 1"})";
      const Child c = runGame(gameArgs(p, still, memoryFrames), {}, (p.tmp / "memory.log").string());
      peakMb = c.status == 0 ? c.maxRssKb / 1024.0 : -1;
    }
    const double ma = median(a), ms = median(sw);
    std::printf("%-13s %9.2f %7.2f %9.2f %7.2f %9.2f %9.2f %9.0f\n", s.name, ma, ma / ba, ms, ms / bs,
                median(pix), median(pixS), peakMb);
    std::fflush(stdout);
  }
  std::printf(
      "\naccel/soft ms: process CPU per frame (all threads), median of %d runs of %d frames; screens: "
      "pixels drawn per frame / (1280x720); peak MB: resident, %d-frame headless run\n",
      runs, kWindow, memoryFrames);
  fs::remove_all(p.tmp);
  return 0;
}
