// ItemUnlockScreen: the base of the screens that offer to unlock something (a world). It shows buttons and
// raises events only; the unlock flows that answer them attach from outside. Built once and reused for
// every offer.
#pragma once

#include <vector>

#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/ScreenBehaviour.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Screens::Unlock {

class ItemUnlockScreen : public ScreenBehaviour {
 public:
  // Shown, and hidden, when the game runs without advertisements.
  std::vector<engine::Handle<engine::SceneObject>> noAdsObjectsToEnable;
  std::vector<engine::Handle<engine::SceneObject>> noAdsObjectsToDisable;

  void fields(engine::FieldVisitor& v) override {
    v.field("noAdsObjectsToEnable", noAdsObjectsToEnable);
    v.field("noAdsObjectsToDisable", noAdsObjectsToDisable);
  }

  class Init : public DefaultScreen, public virtual GameUsableScreen {
   public:
    engine::Handle<engine::SceneObject> sceneObject() const override;
    void Dispose() override {}
    // Whether the screen has anything to offer now.
    virtual bool hasActiveButtons() { return false; }
    // The ad-free look.
    void disableNoAds();

    const engine::Handle<ItemUnlockScreen> backing;

   protected:
    Init(ItemUnlockScreen& backing, ScreensEnum screenType, std::string nameSuffix);
  };
};

}  // namespace Assets::Code::Screens::Unlock
