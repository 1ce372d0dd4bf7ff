#pragma once
// For layout checks of the running game: with WREN_LAYOUT_LOG=FILE, every frame a screenshot is taken of also
// writes one JSON line to FILE with the screen's size and, in screen pixels from the bottom left, the rect
// of every control shown (an object on an overlay canvas that takes clicks, with whether a tap can reach it)
// and of every text shown, with whether the text fits its rect, and of every sprite drawn on an overlay
// canvas (the parts of a car shown in a menu):
//   {"frame": N, "screen": [w, h], "controls": [{"path": "...", "rect": [x0, y0, x1, y1], "hit": true}, ...],
//    "texts": [{"path": "...", "rect": [...], "text": "...", "fits": true}, ...],
//    "sprites": [{"path": "...", "rect": [...]}, ...]}
// Objects that cannot be seen (inactive, or under a canvas group of alpha 0) are left out.
#include <cstdio>
#include <memory>

namespace engine {
class Engine;
}

namespace app {

class LayoutLog {
 public:
  // Nullptr unless WREN_LAYOUT_LOG names a file that can be written.
  static std::unique_ptr<LayoutLog> fromEnvironment();
  ~LayoutLog();
  void write(int frame, engine::Engine& engine, int screenWidth, int screenHeight);

 private:
  explicit LayoutLog(std::FILE* out) : out_(out) {}
  std::FILE* out_;
};

}  // namespace app
