/*
 * Reaches the backing component through a handle checked on each call, so a missing one yields an
 * empty handle or no change.
 */
#include "Assets/Code/Screens/Unlock/ItemUnlockScreen.hpp"

namespace Assets::Code::Screens::Unlock {

ItemUnlockScreen::Init::Init(ItemUnlockScreen& backing_, ScreensEnum screenType, std::string nameSuffix)
    : DefaultScreen(screenType, std::move(nameSuffix)), backing(backing_) {}

engine::Handle<engine::SceneObject> ItemUnlockScreen::Init::sceneObject() const {
  if (const auto* b = backing.get()) return engine::Handle<engine::SceneObject>(b->sceneObject());
  return {};
}

void ItemUnlockScreen::Init::disableNoAds() {
  const auto* b = backing.get();
  if (!b) return;
  for (const auto& o : b->noAdsObjectsToEnable)
    if (auto* x = o.get()) x->setActive(true);
  // Runs second, so an object listed in both ends hidden; empty handles are skipped.
  for (const auto& o : b->noAdsObjectsToDisable)
    if (auto* x = o.get()) x->setActive(false);
}

}  // namespace Assets::Code::Screens::Unlock
