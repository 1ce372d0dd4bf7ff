#include "engine/render/RenderModule.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/AssetStandIns.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/DataReport.hpp"
#include "engine/data/Resources.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/PicturePlaceholder.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/SpriteSheet.hpp"

namespace engine {

namespace {
// On the software renderer frames redraw only what changed (TriangleBatch::setRetainScreen);
// WREN_KEEP_SCREEN=0 draws every frame whole, to compare the two.
bool keepScreen() {
  const char* v = std::getenv("WREN_KEEP_SCREEN");
  return v == nullptr || std::string(v) != "0";
}
}  // namespace

void registerRenderComponents() {
  static const bool once = [] {
    // PNG and SVG files (an SVG rasterised at the size its root states) load as textures, or as a sprite over
    // the whole picture when a sprite is asked for. Screens name many pictures they do not show at once
    // (every world's level-select art): each is decoded when first drawn or read.
    const auto imageLoader = [](const AssetLoadContext& ctx) -> std::unique_ptr<Object> {
      try {
        auto texture = Texture2D::loadOnFirstUse(ctx.file.string());
        if (*ctx.type.info == typeid(Sprite)) {
          std::shared_ptr<Texture2D> shared = std::move(texture);
          auto sprite = std::make_unique<Sprite>(
              shared, Rect(0, 0, static_cast<float>(shared->width()), static_cast<float>(shared->height())));
          sprite->setName(shared->name());
          return sprite;
        }
        return texture;
      } catch (const std::exception& e) {
        ctx.report.add(DataIssue{ctx.dataPath, "", "", e.what()});
        return nullptr;
      }
    };
    Resources::instance().addLoader(".png", imageLoader);
    Resources::instance().addLoader(".svg", imageLoader);
    // A missing or broken picture: a checker the player can see is wrong, the scene around it still there.
    const auto placeholder = [](const AssetLoadContext& ctx) -> std::unique_ptr<Object> {
      std::unique_ptr<Texture2D> texture = makePicturePlaceholder(ctx.file.stem().string());
      if (*ctx.type.info != typeid(Sprite)) return texture;
      std::shared_ptr<Texture2D> shared = std::move(texture);
      const auto side = static_cast<float>(kPicturePlaceholderSize);
      auto sprite = std::make_unique<Sprite>(shared, Rect(0, 0, side, side));
      sprite->setName(shared->name());
      return sprite;
    };
    addAssetStandIn(".png", "a placeholder picture is shown in its place", placeholder);
    addAssetStandIn(".svg", "a placeholder picture is shown in its place", placeholder);
    registerDataAssetType<Material>("Material");
    registerDataAssetType<SpriteSheet>("SpriteSheet");
    return true;
  }();
  (void)once;
  registerComponentType<Camera>("Camera");
  registerComponentType<SpriteRenderer>("SpriteRenderer");
  registerComponentType<MeshFilter>("MeshFilter");
  registerComponentType<MeshRenderer>("MeshRenderer");
  registerComponentType<LineRenderer>("LineRenderer");
  registerComponentType<ParticleSystem>("ParticleSystem");
  registerComponentType<ParticleSystemRenderer>("ParticleSystemRenderer");
}

RenderModule::RenderModule(DeviceOptions options)
    : device_(std::make_unique<RenderDevice>(options)),
      batch_(std::make_unique<TriangleBatch>(device_->sdl())) {
  // Draws wait in the batch until the device needs them, so that layers hidden by later ones are dropped.
  batch_->setDeferred(true);
  batch_->setRetainScreen(keepScreen());
  device_->setPendingDraws([this] {
    if (batch_) batch_->submit();
  });
}

RenderModule::~RenderModule() {
  batch_.reset();
  device_->setPendingDraws({});
  RenderTexture::resetPool();
  Camera::setCurrent(nullptr);
}

void RenderModule::onAttach() {
  registerRenderComponents();
}

void RenderModule::onRender() {
  renderFrame();
}

void RenderModule::onShutdown() {
  RenderTexture::resetPool();
}

int RenderModule::addOverlayPass(int order, OverlayPass pass) {
  const int token = nextToken_++;
  passes_.push_back(Pass{order, token, std::move(pass)});
  std::stable_sort(passes_.begin(), passes_.end(),
                   [](const Pass& a, const Pass& b) { return a.order < b.order; });
  return token;
}

void RenderModule::removeOverlayPass(int token) {
  passes_.erase(
      std::remove_if(passes_.begin(), passes_.end(), [token](const Pass& p) { return p.token == token; }),
      passes_.end());
}

void RenderModule::resizeScreen(int width, int height) {
  batch_.reset();
  device_->resize(width, height);
  batch_ = std::make_unique<TriangleBatch>(device_->sdl());
  batch_->setDeferred(true);
  batch_->setRetainScreen(keepScreen());
}

void RenderModule::renderFrame() {
  stats_ = FrameStats{};
  batch_->submit();
  batch_->resetStats();
  // Nobody sees this frame: everything is walked as usual, but what it draws on the screen is dropped.
  const bool unseen = skipUnseen_ && !pendingScreenshot_ && !keepFrame_;
  keepFrame_ = false;
  batch_->setDiscardScreen(unseen);
  stats_.drawn = !unseen;
  batch_->beginScreenFrame();
  engine().live<Renderer>().forEach([](Renderer& r) { r.setVisible(false); });

  device_->setTarget(nullptr);

  std::vector<Camera*> cams;
  engine().live<Camera>().forEach([&](Camera& c) {
    if (c.isActiveAndEnabled()) cams.push_back(&c);
  });
  std::stable_sort(cams.begin(), cams.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // The first camera fills the whole screen with its opaque background anyway: clearing before it would
  // only paint every pixel twice.
  bool filledByFirstCamera = false;
  if (!cams.empty()) {
    const Camera& first = *cams.front();
    const bool solid =
        first.clearFlags == CameraClearFlags::SolidColor || first.clearFlags == CameraClearFlags::Skybox;
    if (solid && !first.targetTexture) {
      const Rect pr = CameraProjection(first.viewSettings(), device_->width(), device_->height()).pixelRect();
      // The same rectangle renderCamera fills.
      const long x = std::lround(pr.x), top = device_->height() - std::lround(pr.yMax());
      filledByFirstCamera = x <= 0 && top <= 0 && x + std::lround(pr.width) >= device_->width() &&
                            top + std::lround(pr.height) >= device_->height();
    }
  }
  if (!filledByFirstCamera) {
    SDL_RenderSetClipRect(device_->sdl(), nullptr);
    batch_->fillRect(SDL_Rect{0, 0, device_->width(), device_->height()}, SDL_Color{0, 0, 0, 255},
                     SDL_BLENDMODE_NONE);
  }
  for (Camera* c : cams) renderCamera(*c);

  device_->setTarget(nullptr);
  if (!passes_.empty()) {
    OverlayContext ctx{*this, *device_, *batch_, tints_, device_->width(), device_->height()};
    // A pass may remove passes; run over a copy.
    auto passes = passes_;
    for (auto& p : passes) {
      try {
        p.pass(ctx);
      } catch (const std::exception& e) {
        Log::exception(e);
      }
      batch_->flush();
    }
  }
  batch_->endScreenFrame();
  stats_.drawCalls = batch_->drawCalls();
  stats_.triangles = batch_->triangles();
  stats_.pixelsFilled = batch_->pixelsFilled();
  stats_.culled = batch_->culled();
  if (pendingScreenshot_) {
    try {
      device_->screenshot(*pendingScreenshot_);
      screenshotError_.clear();
    } catch (const std::exception& e) {
      screenshotError_ = e.what();
      Log::error(e.what());
    }
    pendingScreenshot_.reset();
  }
  if (!unseen) device_->present();
  batch_->setDiscardScreen(false);
}

void RenderModule::renderCamera(Camera& camera) {
  RenderDevice& d = *device_;
  SDL_Texture* keep = d.target();
  SDL_Texture* target = nullptr;
  if (camera.targetTexture) target = camera.targetTexture->deviceTexture();
  d.setTarget(target);
  const CameraProjection proj(camera.viewSettings(), d.targetWidth(), d.targetHeight());
  const Rect pr = proj.pixelRect();
  SDL_Rect clip{static_cast<int>(std::lround(pr.x)),
                d.targetHeight() - static_cast<int>(std::lround(pr.yMax())),
                static_cast<int>(std::lround(pr.width)), static_cast<int>(std::lround(pr.height))};
  if (clip.w <= 0 || clip.h <= 0) {
    d.setTarget(keep);
    return;
  }
  batch_->flush();
  SDL_RenderSetClipRect(d.sdl(), &clip);
  if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox) {
    const Color bg = camera.backgroundColor;
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // The screen has no use for transparency; a texture keeps the background's alpha. Queued like any draw,
    // so that a backdrop over all of it hides it.
    batch_->fillRect(clip, SDL_Color{byte(bg.r), byte(bg.g), byte(bg.b), target ? byte(bg.a) : Uint8{255}},
                     SDL_BLENDMODE_NONE);
  }

  struct Item {
    Renderer* r;
    int layer, order;
    float depth;
    std::uint64_t serial;
  };
  std::vector<Item> items;
  engine().live<Renderer>().forEach([&](Renderer& r) {
    if (!r.isActiveAndEnabled()) return;
    const int objLayer = r.sceneObject().layer();
    if ((camera.cullingMask & (1u << (objLayer & 31))) == 0) return;
    items.push_back(Item{&r, SortingLayer::getLayerValueFromID(r.sortingLayerID()), r.sortingOrder(),
                         camera.transparencySortKey(proj, r.sortingPosition()), r.enableSerial()});
  });
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.serial < b.serial;
  });

  Camera* previous = Camera::current();
  Camera::setCurrent(&camera);
  RenderContext ctx(d, *batch_, tints_, proj, &camera);
  for (const Item& it : items) {
    SceneObject& so = it.r->sceneObject();
    for (std::size_t i = 0; i < so.componentCount(); ++i) {
      if (auto* l = dynamic_cast<WillRenderObjectListener*>(&so.componentAt(i))) {
        engine().invokeHook(so.componentAt(i), "onWillRenderObject",
                            [&](Component&) { l->onWillRenderObject(camera); });
      }
    }
    if (!it.r->isActiveAndEnabled()) continue;
    try {
      it.r->render(ctx);
    } catch (const std::exception& e) {
      Log::exception(e, it.r);
    }
    it.r->setVisible(true);
    ++stats_.renderers;
  }
  batch_->flush();
  SDL_RenderSetClipRect(d.sdl(), nullptr);
  // A camera drawing into a texture outside the frame (on request) leaves its picture there at once.
  if (target != nullptr) batch_->submit();
  Camera::setCurrent(previous);
  ++stats_.cameras;
  d.setTarget(keep);
  engine().sendToComponents(camera.sceneObject(), "onPostRender", [](Component& c) { c.onPostRender(); });
}

PixelBuffer RenderModule::readScreen() {
  batch_->flush();
  SDL_Texture* keep = device_->target();
  device_->setTarget(nullptr);
  PixelBuffer p = device_->readPixels();
  device_->setTarget(keep);
  return p;
}

void RenderModule::screenshot(const std::string& path) {
  readScreen().savePng(path);
}

}  // namespace engine
