/*
 * Writes two optional text logs for measuring frames, each switched on by an environment variable.
 * A FrameTrace object writes one line per frameDone call, while logDraws leaves a recorder on the
 * render batch that writes one line per draw.
 */
#include "app/FrameTrace.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>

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
  // The whole text must be a number: "120" gives 120, "12x" gives -1. The upper bound keeps the
  // cast within int.
  return (*end == '\0' && n >= 0 && n < 1000000000L) ? static_cast<int>(n) : -1;
}

void FrameTrace::logDraws(engine::RenderModule& render, const int& frame) {
  const char* path = std::getenv("WREN_DRAW_LOG");
  if (path == nullptr || *path == '\0') return;
  // A shared_ptr calls its deleter even for a null pointer, so the deleter has to test for a
  // failed open.
  std::shared_ptr<std::FILE> out(std::fopen(path, "w"), [](std::FILE* f) {
    if (f != nullptr) std::fclose(f);
  });
  if (!out) return;
  // The recorder shares ownership of the file but holds frame by reference: the caller's variable
  // must outlive it, and each line shows its value at that draw.
  render.batch().setRecorder([out, &frame](SDL_Texture* texture, SDL_BlendMode blend,
                                           std::span<const SDL_Vertex> v, std::span<const int> k) {
    int w = 0, h = 0;
    if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    double area = 0;
    for (std::size_t i = 0; i + 2 < k.size(); i += 3) {
      const SDL_FPoint a = v[k[i]].position, b = v[k[i + 1]].position, c = v[k[i + 2]].position;
      // Half the cross product: corners (0,0), (4,0), (0,3) give 12 * 0.5 = 6. Overlapping
      // triangles are counted each time.
      area += std::abs(double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x)) * 0.5;
      for (const SDL_FPoint& p : {a, b, c}) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
      }
    }
    std::fprintf(out.get(), "%d %d %d %d %.0f %.0f %.0f %.0f %zu %.0f\n", frame, w, h,
                 static_cast<int>(blend), x0, y0, x1, y1, k.size() / 3, area);
  });
}

FrameTrace::FrameTrace(std::FILE* out) : out_(out), lastCpu_(processCpuNs()) {}

FrameTrace::~FrameTrace() {
  std::fclose(out_);
}

void FrameTrace::frameDone(int frame, const engine::RenderModule& render) {
  // Read before the line is written, so the cost of writing falls into the next frame's figure.
  const long long now = processCpuNs();
  const engine::FrameStats& s = render.lastFrame();
  std::fprintf(out_, "%d %lld %.0f %d %d\n", frame, now - lastCpu_, s.pixelsFilled, s.drawn ? 1 : 0,
               s.culled);
  lastCpu_ = now;
}

}  // namespace app
