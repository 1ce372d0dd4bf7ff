#pragma once
// For benchmarks of the running game: with WREN_FRAME_TRACE=FILE, a headless run writes one line a frame to
// FILE: the frame (from 0), the process's CPU time that frame took (all threads, as a software OpenGL
// spreads its work), the pixels drawn, whether the frame was drawn at all, and the draws dropped as unseen.
//   frame cpu_ns pixels drawn culled
// With WREN_DRAW_LOG=FILE, every draw call of the frames drawn goes to FILE, for finding what a frame's
// pixels are spent on:
//   frame texture_w texture_h blend x0 y0 x1 y1 triangles pixels
#include <cstdio>
#include <memory>

namespace engine {
class RenderModule;
}

namespace app {

class FrameTrace {
 public:
  // Nullptr unless WREN_FRAME_TRACE names a file that can be written.
  static std::unique_ptr<FrameTrace> fromEnvironment();
  // WREN_DRAW_FRAMES_FROM=N: a headless run draws every frame from N on, not only those it takes pictures
  // of; -1 when unset.
  static int drawFramesFrom();
  // Starts the draw log of WREN_DRAW_LOG on the render module's batch, if asked for.
  static void logDraws(engine::RenderModule& render, const int& frame);
  ~FrameTrace();
  // After each frame.
  void frameDone(int frame, const engine::RenderModule& render);

 private:
  explicit FrameTrace(std::FILE* out);
  std::FILE* out_;
  long long lastCpu_;
};

}  // namespace app
