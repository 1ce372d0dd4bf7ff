/*
 * Sets up the long-lived play screen by moving the bundled Args into const members, which later
 * runs read but cannot replace. The main camera's sorting mode is set here once, before any run
 * uses it.
 */
#include "Assets/Code/Screens/PlayScreen/PlayScreenInit.hpp"

#include "engine/render/Camera.hpp"

namespace Assets::Code::Screens {

PlayScreen::Init::Init(Args args)
    : DefaultScreen(ScreensEnum::Play, ""),
      backing(args.backing),
      revivePopupOpt(std::move(args.revivePopupOpt)),
      mainCamera(args.mainCamera),
      canvasCamera(args.canvasCamera),
      levelCoinsDataOpt(std::move(args.levelCoinsDataOpt)),
      coinsModuleOpt(args.coinsModuleOpt),
      levelPremiumCurrencyDataOpt(std::move(args.levelPremiumCurrencyDataOpt)),
      premiumCurrencyModuleOpt(args.premiumCurrencyModuleOpt),
      emptySceneName(std::move(args.emptySceneName)),
      dialogFactory(std::move(args.dialogFactory)),
      weaponSelectSound(std::move(args.weaponSelectSound)) {
  // Level sprites overlap by their depth along the view, whatever the camera's projection.
  if (auto* camera = mainCamera.get())
    camera->transparencySortMode = engine::TransparencySortMode::Orthographic;
}

// The backing component is looked up on every call, so once its handle no longer resolves the
// caller gets an empty handle instead of a dangling one.
engine::Handle<engine::SceneObject> PlayScreen::Init::sceneObject() const {
  if (auto* b = backing.get()) return engine::Handle<engine::SceneObject>(&b->sceneObject());
  return {};
}

}  // namespace Assets::Code::Screens
