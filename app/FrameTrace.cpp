#include "app/FrameTrace.hpp"

#include <cstdlib>
#include <ctime>

#include "engine/render/RenderModule.hpp"

namespace app {

namespace {
long long processCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}
}  // namespace

std::unique_ptr<FrameTrace> FrameTrace::fromEnvironment() {
  const char* path = std::getenv("WREN_FRAME_TRACE");
  if (path == nullptr || *path == '\0') return nullptr;
  std::FILE* out = std::fopen(path, "w");
  if (out == nullptr) return nullptr;
  return std::unique_ptr<FrameTrace>(new FrameTrace(out));
}

int FrameTrace::drawFramesFrom() {
  const char* from = std::getenv("WREN_DRAW_FRAMES_FROM");
  if (from == nullptr || *from == '\0') return -1;
  char* end = nullptr;
  const long n = std::strtol(from, &end, 10);
  return (*end == '\0' && n >= 0 && n < 1000000000L) ? static_cast<int>(n) : -1;
}

FrameTrace::FrameTrace(std::FILE* out) : out_(out), lastCpu_(processCpuNs()) {}

FrameTrace::~FrameTrace() {
  std::fclose(out_);
}

void FrameTrace::frameDone(int frame, const engine::RenderModule& render) {
  const long long now = processCpuNs();
  const engine::FrameStats& s = render.lastFrame();
  std::fprintf(out_, "%d %lld %.0f %d %d\n", frame, now - lastCpu_, s.pixelsFilled, s.drawn ? 1 : 0,
               s.culled);
  lastCpu_ = now;
}

}  // namespace app
