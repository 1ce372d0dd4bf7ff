#pragma once
// PlayScreen::Init: the long-lived play screen (screen type Play). Made once, on first use, by the screen
// assembly; holds what every run shares: the cameras, the coin options and the revive popup. Each visit is
// one LevelInit.

#include <functional>
#include <memory>
#include <string>

#include "Assets/Code/Currency/CurrencyModule.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayUISeam.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfoOption.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::Code::Screens {

class LevelInit;

class PlayScreen::Init final : public DefaultScreen {
 public:
  using LevelInit = Screens::LevelInit;

  struct Args {
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<PlayScreen> backing;
    // The edition's revive popup, already placed under the component's `reviveParent`; none when the edition
    // has no revive-popup template.
    Option<std::shared_ptr<PlayUISeam::IRevivePopup>> revivePopupOpt;
    Option<Currency::LevelCoinsData> levelCoinsDataOpt;
    // The player's coins, where the edition has them (it outlives the play screen); with the coin data, runs
    // count their coins on an in-level counter.
    Currency::VirtualCurrencyModule::Init* coinsModuleOpt = nullptr;
    // The premium currency and its in-level counter settings, where the edition has them: brand runs count
    // the gems they pick up on a counter of their own.
    Option<Currency::LevelPremiumCurrencyData> levelPremiumCurrencyDataOpt;
    Currency::VirtualCurrencyModule::Init* premiumCurrencyModuleOpt = nullptr;
    engine::Handle<engine::Camera> canvasCamera;
    // The dialogs for the HUD's home question (the HUD cannot be built without them).
    std::function<Factories::DialogFactory*()> dialogFactory;
    // The scene loaded in place of all others when a run ends.
    std::string emptySceneName = "Empty";
    // Played when the brand HUD's weapon picker answers.
    Assets::modules::module_sounds::SoundInfoOption weaponSelectSound;
  };

  explicit Init(Args args);

  // Only towards the parental gate does the play screen stay in the history.
  bool recordInHistory(const IScreenT<ScreensEnum>& newScreen) const override {
    return newScreen.screenType() == ScreensEnum::ParentalGate;
  }
  bool backButtonEnabled() const override { return false; }
  bool useBackground() const override { return false; }
  engine::Handle<engine::SceneObject> sceneObject() const override;

  const engine::Handle<PlayScreen> backing;
  const Option<std::shared_ptr<PlayUISeam::IRevivePopup>> revivePopupOpt;
  const engine::Handle<engine::Camera> mainCamera;
  const engine::Handle<engine::Camera> canvasCamera;
  const Option<Currency::LevelCoinsData> levelCoinsDataOpt;
  Currency::VirtualCurrencyModule::Init* const coinsModuleOpt;
  const Option<Currency::LevelPremiumCurrencyData> levelPremiumCurrencyDataOpt;
  Currency::VirtualCurrencyModule::Init* const premiumCurrencyModuleOpt;
  const std::string emptySceneName;
  const std::function<Factories::DialogFactory*()> dialogFactory;
  const Assets::modules::module_sounds::SoundInfoOption weaponSelectSound;
};

}  // namespace Assets::Code::Screens
