#pragma once
// TakeScreenshot: the developer screenshot keys of a developer build. K writes the screen as it is drawn;
// U writes it without the level run's HUD; P stops the game and writes the cameras' picture at every size of
// `screenshotSizes` (store listing sizes), all with one shared number. Files go to "Screenshots" beside the
// data folder, named "<w>x<h>_<n>.png" with the first free number. Off unless the developer setting
// `enabled` is on; made once by `init` and kept across scene loads.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/render/PixelBuffer.hpp"

namespace engine {
class Template;
}

namespace Assets::Code::LevelEffects {

class TakeScreenshot : public engine::Component {
 public:
  static constexpr const char* OBJECT_NAME = "Take Screenshot";

  // The developer setting; off by default.
  static bool& enabled();
  // With `enabled`: the "Take Screenshot" object with this component, surviving scene loads (nullptr
  // otherwise, or without an engine). A template that carries the component is copied instead of a plain
  // object (a template without it is reported and the plain object made).
  static TakeScreenshot* init(const engine::Template* prefab = nullptr);

  bool portrait = false;
  int startNumber = 1;
  bool takingScreenshot = false;
  std::vector<engine::Vector2> screenshotSizes{{2208, 1242}, {1334, 750}, {1136, 640}, {1024, 768},
                                               {960, 640},   {1280, 800}, {1024, 600}, {800, 480}};
  // The data folder the screenshot folder sits beside; empty: the resources' data root (or the working
  // folder when that is not set either), read when the component starts.
  std::filesystem::path dataFolder;

  // "<data folder>/../Screenshots/<w>x<h>_".
  std::string ScreenShotName(int width, int height) const;
  // The prefix with the first number from `startNumber` on that names no file yet; `startNumber` moves past
  // it.
  std::string fileName(int width, int height);

  void start() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;

  // The routines the keys start (public for developer code that wants a shot without a key).
  engine::Steps ScreenshotEncode();
  engine::Steps ScreenshotMultiRes();
  engine::Steps ScreenshotEncodeV3(int width, int height);

 private:
  engine::Steps withoutUi();
};

// Writes the pixels as a PNG of 24-bit RGB (transparency dropped); throws on failure.
void savePngRgb(const engine::PixelBuffer& pixels, const std::string& path);

}  // namespace Assets::Code::LevelEffects
