/*
 * Puts a promotion's textures into level scenes. initFor gathers the textures into an Init, while
 * the billboards and coins read class-wide lists. On awake each of them hands a callback to
 * PlayScreenSeam, which passes it to the hook or, without one, runs it at once. The callback leads
 * to pick, which draws one texture or calls onNoTexture. The lists must be filled before that,
 * since pick reads them once per awake.
 */
#include "Assets/Plugins/KelmarFeatures/GreedyGame/GreedyGamePromotion.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Extensions/SpriteExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Ads::GreedyGame {

namespace W = com::quillbeam::WrenLib;

Textures GreedyGameBillboard::textures;
Textures GreedyGameCoin::textures;

namespace {
// A function-local static is created on first use, so the hook can be set or read during static
// initialisation too.
std::function<void(Act<>)>& hook() {
  static std::function<void(Act<>)> h;
  return h;
}
}  // namespace

namespace {
// Works on its own copy of the list, so the asset stays unchanged and repeated initFor calls do
// not pile up textures. Pictures that are missing or have no texture are skipped.
Textures withPictures(Textures textures, const std::vector<engine::Handle<engine::Sprite>>& pictures) {
  for (const auto& picture : pictures)
    if (const auto* sprite = picture.get(); sprite && sprite->texture())
      textures.push_back(sprite->texture());
  return textures;
}
}  // namespace

W::Functional::Option<GreedyGamePromotion::Init> GreedyGamePromotion::initFor() const {
  return W::Functional::Option<Init>(Init{this, withPictures(billboardTextures, billboardPictures),
                                          withPictures(coinTextures, coinPictures)});
}

void GreedyGamePromotion::fields(engine::FieldVisitor& v) {
  v.field("logo", logo);
  // The data key is "billboardTextures", but it fills the picture list; withPictures later takes
  // the textures from there.
  v.field("billboardTextures", billboardPictures);
  v.field("coinTextures", coinPictures);
}

void GreedyGameNativeAd::fields(engine::FieldVisitor& v) {
  v.field("spriteToReplace", spriteToReplace);
}

void GreedyGameBillboard::fields(engine::FieldVisitor& v) {
  // Without the base call, spriteToReplace would not be visited for billboards.
  GreedyGameNativeAd::fields(v);
  static constexpr engine::EnumEntry modes[] = {
      {"DisableSceneObject", static_cast<std::int64_t>(NoFillMode::DisableSceneObject)},
      {"LeaveDefaultTexture", static_cast<std::int64_t>(NoFillMode::LeaveDefaultTexture)}};
  v.field("noFillMode", noFillMode, modes);
}

void registerPromotionTypes() {
  // The initialiser of a local static runs once, even with concurrent callers, which prevents a
  // second registration.
  static const bool done = [] {
    engine::registerDataAssetType<GreedyGamePromotion>(GreedyGamePromotion::assetName);
    engine::registerComponentType<GreedyGameBillboard>("GreedyGameBillboard");
    engine::registerComponentType<GreedyGameCoin>("GreedyGameCoin");
    engine::registerComponentType<GreedyGameEnableSceneObjectOnActivePromotion>(
        "GreedyGameEnableSceneObjectOnActivePromotion");
    return true;
  }();
  (void)done;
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
  // The callback may run much later, when the level run is built. The handle lets it find out that
  // the component is gone, where a raw pointer would dangle.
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
  // The empty list has already returned, so there is an index to draw. The upper bound has to be
  // exclusive: three textures allow 0, 1 and 2.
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
  // Only this mode falls back to the base behaviour of switching the object off; the other leaves
  // the sprite as authored.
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
