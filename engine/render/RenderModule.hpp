#pragma once
// The renderer as an engine module: each frame it draws every enabled camera in depth order, then the
// overlay passes (the UI canvases, debug overlays) on the screen, then presents.
//
// Overlay passes plug in with addOverlayPass(order, pass): lower orders draw first, all after the cameras.
// A pass draws into the screen through its OverlayContext (the device, the shared triangle batch, the
// tint cache, the screen size), in screen pixels with a top-left origin. The batch holds draws back (to drop
// what later layers hide): a pass that draws on SDL itself calls `ctx.batch.submit()` first.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineModule.hpp"
#include "engine/render/PixelBuffer.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/TintCache.hpp"
#include "engine/render/TriangleBatch.hpp"

namespace engine {

class Camera;
class RenderModule;

struct OverlayContext {
  RenderModule& module;
  RenderDevice& device;
  TriangleBatch& batch;
  TintCache& tints;
  int width;  // screen pixels
  int height;
};

struct FrameStats {
  int cameras = 0;
  int renderers = 0;  // renderer draws, summed over cameras
  int drawCalls = 0;
  int triangles = 0;
  double pixelsFilled = 0;  // pixels drawn, after what cannot be seen was dropped
  int culled = 0;           // draws dropped as unseen
  bool drawn = true;        // false for a frame skipped as unseen (setSkipUnseenFrames)
};

class RenderModule : public EngineModule {
 public:
  explicit RenderModule(DeviceOptions options = {});
  ~RenderModule() override;

  RenderDevice& device() { return *device_; }
  TintCache& tints() { return tints_; }
  TriangleBatch& batch() { return *batch_; }

  using OverlayPass = std::function<void(OverlayContext&)>;
  // Returns a token for removeOverlayPass. Passes of equal order draw in the order they were added.
  int addOverlayPass(int order, OverlayPass pass);
  void removeOverlayPass(int token);

  // One frame: cameras, overlay passes, pending screenshot, present. onRender calls it.
  void renderFrame();
  // Draws one camera now into its target (the screen or its target texture).
  void renderCamera(Camera& camera);

  // Writes a PNG of the next frame once it is drawn, before it is presented.
  void requestScreenshot(std::string path) { pendingScreenshot_ = std::move(path); }
  // Why the last requested screenshot could not be written; empty when it was.
  const std::string& screenshotError() const { return screenshotError_; }
  // The screen as it is now.
  PixelBuffer readScreen();
  void screenshot(const std::string& path);

  const FrameStats& lastFrame() const { return stats_; }

  // Headless runs nobody watches: frames are still walked (renderers, hooks, texture uploads, text layout)
  // but drawn and presented only when a screenshot is requested for them or keepFrame() was called in them.
  void setSkipUnseenFrames(bool skip) { skipUnseen_ = skip; }
  bool skipsUnseenFrames() const { return skipUnseen_; }
  // The frame being built (or the next one, between frames) is read back: it is drawn even when unseen
  // frames are skipped.
  void keepFrame() { keepFrame_ = true; }
  // Headless only: changes the screen size.
  void resizeScreen(int width, int height);

  void onAttach() override;
  void onRender() override;
  void onShutdown() override;

 private:
  struct Pass {
    int order;
    int token;
    OverlayPass pass;
  };
  std::unique_ptr<RenderDevice> device_;
  std::unique_ptr<TriangleBatch> batch_;
  TintCache tints_;
  std::vector<Pass> passes_;
  int nextToken_ = 1;
  std::optional<std::string> pendingScreenshot_;
  std::string screenshotError_;
  FrameStats stats_;
  bool skipUnseen_ = false;
  bool keepFrame_ = false;
};

// Registers the render components by name (the module does it on attach; data loading without a module
// may call it first).
void registerRenderComponents();

}  // namespace engine
