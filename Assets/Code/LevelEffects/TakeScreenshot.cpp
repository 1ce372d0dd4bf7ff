/*
 * Turns key presses into PNG files through routines that wait for the right point of a frame, copy
 * pixels into memory and save them one frame later. ScreenshotEncode reads the finished screen
 * through an overlay pass, while ScreenshotMultiRes resizes the screen for each listed size and
 * has ScreenshotEncodeV3 draw the cameras into a texture. Both ways take their path from fileName,
 * which moves startNumber on, and end in savePngRgb. start sets up the folder those paths are
 * built from. While ScreenshotMultiRes holds takingScreenshot, the P and U keys start nothing.
 */
#include "Assets/Code/LevelEffects/TakeScreenshot.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

#include "Assets/Code/LevelEffects/TestingShortcuts.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Texture2D.hpp"

namespace Assets::Code::LevelEffects {

namespace Lg = com::quillbeam::WrenLib::Logger;

namespace {
void resetEnabled() {
  TakeScreenshot::enabled() = false;
}

engine::RenderModule* renderOf(engine::Engine& e) {
  return e.module<engine::RenderModule>();
}
}  // namespace

// The first call also enters resetEnabled in the ResetRegistry. A flag that was never asked for
// needs no reset, because it starts as false.
bool& TakeScreenshot::enabled() {
  static bool on = false;
  [[maybe_unused]] static const bool joined = engine::ResetRegistry::join(&resetEnabled);
  return on;
}

TakeScreenshot* TakeScreenshot::init(const engine::Template* prefab) {
  if (!enabled()) return nullptr;
  engine::Engine* e = engine::Engine::current();
  if (e == nullptr) return nullptr;
  // With a template but no active scene this block is skipped, and the plain object is made
  // without a report.
  if (auto* scene = e->scenes().activeScene(); prefab != nullptr && scene != nullptr) {
    engine::DataReport report;
    if (auto* copy = prefab->instantiate(*scene, nullptr, report)) {
      // The component may sit on a child of the copy, so the name and the scene survival are given
      // to the copy's root and not to the component's own object.
      if (auto* tool = copy->getComponentInChildren<TakeScreenshot>(true)) {
        copy->setName(OBJECT_NAME);
        copy->surviveSceneLoads();
        return tool;
      }
      // Without this the useless copy would stay in the scene beside the plain object made below.
      copy->destroy();
    }
    com::quillbeam::WrenLib::Logger::ILogExts::error(
        *com::quillbeam::WrenLib::Logger::Log::d(),
        fmt::format("TakeScreenshot: the template {0} gives no TakeScreenshot {1}", prefab->name(),
                    report.text()));
  }
  engine::SceneObject& o = e->createObject(OBJECT_NAME);
  o.surviveSceneLoads();
  return &o.addComponent<TakeScreenshot>();
}

void TakeScreenshot::fields(engine::FieldVisitor& v) {
  v.field("portrait", portrait);
  v.field("startNumber", startNumber);
  v.field("screenshotSizes", screenshotSizes);
}

std::string TakeScreenshot::ScreenShotName(int width, int height) const {
  return fmt::format("{0}/../Screenshots/{1}x{2}_", dataFolder.string(), width, height);
}

// With startNumber 1 and files _1 and _2 on disk, n stops at 3, the name ends in _3.png and
// startNumber becomes 4. No file is created here; moving startNumber is what keeps a second call
// from handing out the same name before the first picture is saved.
std::string TakeScreenshot::fileName(int width, int height) {
  const std::string prefix = ScreenShotName(width, height);
  int n = startNumber;
  while (std::filesystem::exists(prefix + std::to_string(n) + ".png")) ++n;
  startNumber = n + 1;
  return prefix + std::to_string(n) + ".png";
}

void TakeScreenshot::start() {
  if (dataFolder.empty()) {
    dataFolder = engine::Resources::instance().dataRoot();
    if (dataFolder.empty()) dataFolder = std::filesystem::current_path();
  }
  // The error code form does not throw: a folder that cannot be made gives a warning, and later
  // saves into it fail and are logged by their own routines.
  std::error_code ec;
  std::filesystem::create_directories(dataFolder / ".." / "Screenshots", ec);
  if (ec) engine::Log::warning("Cannot make the screenshot folder: " + ec.message(), this);
}

void TakeScreenshot::update() {
  auto* input = engine().module<engine::InputModule>();
  if (input == nullptr) return;
  const engine::Input& in = input->input();
  if (in.getKeyDown(engine::KeyCode::K)) startRoutine(ScreenshotEncode());
  if (in.getKeyDown(engine::KeyCode::P) && !takingScreenshot) startRoutine(ScreenshotMultiRes());
  if (in.getKeyDown(engine::KeyCode::U) && !takingScreenshot) {
    // The HUD belongs to the current run, so without one there is nothing to hide and the key only
    // logs a message.
    if (Screens::PlayScreen::instance().isSome()) {
      startRoutine(withoutUi());
    } else {
      auto log = Lg::Log::d();
      if (Lg::ILogExts::isInfo(*log))
        Lg::ILogExts::info(*log,
                           fmt::format("Screenshots without UI is only available on {0}", "PlayScreen"));
    }
  }
}

engine::Steps TakeScreenshot::withoutUi() {
  TestingShortcuts::setPlayUiEnabled(false);
  // Yielding the inner routine holds this one until the picture is done. Showing the HUD any
  // earlier could put it back into the captured frame.
  co_yield std::shared_ptr<engine::StepSequence>(std::make_shared<engine::Steps>(ScreenshotEncode()));
  TestingShortcuts::setPlayUiEnabled(true);
}

engine::Steps TakeScreenshot::ScreenshotEncode() {
  engine::RenderModule* render = renderOf(engine());
  if (render == nullptr) co_return;
  auto pixels = std::make_shared<engine::PixelBuffer>();
  // Holds the pass id and its state in one number: positive while the picture is still wanted,
  // negative once it is taken. An id of 7 becomes -7 after the read, later frames then return at
  // once, and std::abs gives 7 again for the removal. Both pointers are shared with the pass, so
  // the data stays valid for it even if this routine ends first.
  auto token = std::make_shared<int>(0);
  // A one-shot pass above every other overlay reads the finished frame before it is presented (a windowed
  // renderer keeps no picture after presenting).
  *token =
      render->addOverlayPass(std::numeric_limits<int>::max(), [pixels, token](engine::OverlayContext& ctx) {
        if (*token <= 0) return;
        // Draws still waiting in the batch are not in the device's picture yet, so they must be
        // sent before the read.
        ctx.batch.flush();
        *pixels = ctx.device.readPixels();
        *token = -*token;  // taken once
      });
  render->keepFrame();  // drawn even in a headless run that skips frames nobody sees
  co_yield engine::WaitForEndOfFrame{};
  render->removeOverlayPass(std::abs(*token));
  // If the pass did not run or read nothing, the routine ends before fileName, so no number is
  // used up.
  if (pixels->empty()) co_return;
  // The slow PNG encoding is left to the next frame; the pixels are already in memory.
  co_yield engine::NextFrame{};
  const std::string path = fileName(pixels->width, pixels->height);
  try {
    savePngRgb(*pixels, path);
    engine::Log::info(fmt::format("Took screenshot to: {0}", path), this);
  } catch (const std::exception& e) {
    engine::Log::error(e.what(), this);
  }
}

engine::Steps TakeScreenshot::ScreenshotMultiRes() {
  takingScreenshot = true;
  // Game time stands still across all sizes, so that each picture shows the same moment. The old
  // scale is put back after the loop.
  engine::Time& time = engine().time();
  const float timeScale = time.timeScale();
  time.setTimeScale(0);
  // A copy, because the loop spans many frames and a change to the public list in between would
  // invalidate its iterators.
  const std::vector<engine::Vector2> sizes = screenshotSizes;
  for (const engine::Vector2& size : sizes) {
    int w = static_cast<int>(std::lround(size.x)), h = static_cast<int>(std::lround(size.y));
    // In portrait 2208x1242 becomes 1242x2208, for the screen as well as for the file name.
    if (portrait) std::swap(w, h);
    if (w <= 0 || h <= 0) continue;
    if (engine::RenderModule* render = renderOf(engine())) render->resizeScreen(w, h);
    if (auto* input = engine().module<engine::InputModule>()) input->input().setScreenSize(w, h);
    // Gives the game one frame at the new size before the picture is drawn.
    co_yield engine::NextFrame{};
    co_yield std::shared_ptr<engine::StepSequence>(std::make_shared<engine::Steps>(ScreenshotEncodeV3(w, h)));
    // Undoes the step made by fileName so that the next size tries the same number: 3 is used,
    // startNumber becomes 4 and goes back to 3. ScreenshotEncodeV3 calls fileName before it can
    // return early, so the two stay paired.
    startNumber -= 1;
  }
  time.setTimeScale(timeScale);
  takingScreenshot = false;
}

engine::Steps TakeScreenshot::ScreenshotEncodeV3(int width, int height) {
  const std::string path = fileName(width, height);
  co_yield engine::WaitForEndOfFrame{};
  engine::RenderModule* render = renderOf(engine());
  if (render == nullptr) co_return;
  auto target = std::make_shared<engine::RenderTexture>(width, height, 24);
  engine::Texture2D texture(width, height, engine::TextureFormat::RGB24, false);
  std::vector<engine::Camera*> cameras = engine().live<engine::Camera>().members();
  // Lower depths are drawn first and higher ones over them. The stable sort keeps the list order
  // for equal depths: 0, -1, 0 gives -1, then the two zeros as they stood.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
  for (engine::Camera* camera : cameras) {
    camera->targetTexture = target;
    render->renderCamera(*camera);
    camera->targetTexture = nullptr;
  }
  // Queued draws must reach the target before its pixels are read.
  render->batch().flush();
  // readPixels is given no source; it reads the active target, which therefore has to be set
  // before the call and cleared after it.
  engine::RenderTexture::setActive(target);
  texture.readPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0, false);
  texture.apply();
  engine::RenderTexture::setActive(nullptr);
  // Gives up this routine's hold on the target before the wait, since the pixels now live in the
  // texture.
  target.reset();
  co_yield engine::NextFrame{};
  try {
    savePngRgb(texture.pixels(), path);
  } catch (const std::exception& e) {
    engine::Log::error(e.what(), this);
  }
}

void savePngRgb(const engine::PixelBuffer& pixels, const std::string& path) {
  if (pixels.empty()) throw std::runtime_error("cannot write an empty image to \"" + path + "\"");
  // The deleter frees the surface on every way out, including the throws below.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(
      SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 24, SDL_PIXELFORMAT_RGB24),
      SDL_FreeSurface);
  if (!s) throw std::runtime_error("cannot write \"" + path + "\": " + SDL_GetError());
  for (int y = 0; y < pixels.height; ++y) {
    // Rows are stepped by pitch and not by width * 3, because SDL may pad them: a row 5 pixels
    // wide holds 15 bytes of colour but can take up 16.
    auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < pixels.width; ++x) {
      const std::uint8_t* p = pixels.at(x, y);
      row[x * 3] = p[0];
      row[x * 3 + 1] = p[1];
      row[x * 3 + 2] = p[2];
    }
  }
  if (IMG_SavePNG(s.get(), path.c_str()) != 0)
    throw std::runtime_error("cannot write \"" + path + "\": " + IMG_GetError());
}

}  // namespace Assets::Code::LevelEffects
