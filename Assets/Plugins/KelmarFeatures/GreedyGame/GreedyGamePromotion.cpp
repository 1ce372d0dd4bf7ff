#include "Assets/Plugins/KelmarFeatures/GreedyGame/GreedyGamePromotion.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Extensions/SpriteExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Ads::GreedyGame {

namespace W = com::quillbeam::WrenLib;

Textures GreedyGameBillboard::textures;
Textures GreedyGameCoin::textures;

namespace {
std::function<void(Act<>)>& hook() {
  static std::function<void(Act<>)> h;
  return h;
}
}  // namespace

W::Functional::Option<GreedyGamePromotion::Init> GreedyGamePromotion::initFor() const {
  return W::Functional::Option<Init>(Init{this, billboardTextures, coinTextures});
}

void PlayScreenSeam::onPlayScreenInitialized(Act<> callback) {
  if (hook()) {
    hook()(std::move(callback));
  } else {
    callback();
  }
}

void PlayScreenSeam::setHook(std::function<void(Act<>)> h) {
  hook() = std::move(h);
}

void PlayScreenSeam::resetForTests() {
  hook() = nullptr;
}

bool GreedyGameNativeAd::shouldLog() {
  return W::Logger::ILogExts::isVerbose(W::Logger::Log::d());
}

void GreedyGameNativeAd::log(const std::string& o) const {
  W::Logger::ILogExts::verbose(*W::Logger::Log::d(),
                               fmt::format("[{0}|{1}] {2}", "GreedyGameNativeAd", sceneObject().name(), o));
}

void GreedyGameNativeAd::awake() {
  engine::Handle<GreedyGameNativeAd> self(*this);
  PlayScreenSeam::onPlayScreenInitialized([self] {
    if (auto* ad = self.get()) ad->pick();
  });
}

void GreedyGameNativeAd::pick() {
  const auto& source = textureSource();
  if (source.empty()) {
    onNoTexture();
    return;
  }
  const auto& texture = source[static_cast<std::size_t>(
      engine::Random::global().range(0, static_cast<std::int32_t>(source.size())))];
  if (auto* renderer = spriteToReplace.get())
    W::Extensions::SpriteExts::replaceSpriteTexture(*renderer, texture);
  if (shouldLog())
    log(fmt::format("Replaced texture with {0}", texture ? texture->name() : std::string("null")));
}

void GreedyGameNativeAd::onNoTexture() {
  sceneObject().setActive(false);
  if (shouldLog()) log("No texture, disabling scene object.");
}

void GreedyGameBillboard::onNoTexture() {
  if (noFillMode == NoFillMode::DisableSceneObject) {
    GreedyGameNativeAd::onNoTexture();
    return;
  }
  if (shouldLog()) log("No texture, leaving default for scene object");
}

W::Data::ActiveInstanceTracker<GreedyGameEnableSceneObjectOnActivePromotion*>&
GreedyGameEnableSceneObjectOnActivePromotion::instances() {
  static W::Data::ActiveInstanceTracker<GreedyGameEnableSceneObjectOnActivePromotion*> t;
  return t;
}

void GreedyGameEnableSceneObjectOnActivePromotion::setActive(bool active) {
  sceneObject().setActive(active);
}

}  // namespace Assets::Code::Ads::GreedyGame
