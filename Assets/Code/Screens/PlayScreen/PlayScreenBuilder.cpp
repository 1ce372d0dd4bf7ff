// The play screen's builder: the long-lived play screen over the "Screens/PlayScreen" template, whose
// editor settings the runs read (the HUD and revive-offer parents, the coin sound, the distance read-out);
// each level start makes one level run over it, with the level scene's camera, the edition's revive
// offer, the player's coins and gems, and the weapon picker's sound.
#include <stdexcept>
#include <vector>

#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Code/Init/CarCustomizationPart.hpp"
#include "Assets/Code/Init/RevivePopupPart.hpp"
#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Code/Init/WeaponUpgradePart.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Code/Screens/Factories/DialogFactory.hpp"
#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreenInit.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::Code::Init {

namespace S = Assets::Code::Screens;
using ScreensPart::Option;
using ScreensPart::Screen;

namespace {

// The demo cars' physics and looks by car id (stands in for the per-car asset loading).
Option<Cars::BaseCar::CarInitData> carLook(const Models::ICarDefinition& car) {
  return CarCustomization::look(car);
}

// The engine sound of the run's car: its own where its assets name one, else the shared default; no
// default, no engine sound.
Option<Cars::BaseCar::CarInitData> withDriveSound(Option<Cars::BaseCar::CarInitData> look,
                                                  const Models::ICarDefinition& car,
                                                  const engine::Handle<Cars::CarAudioDataSO>& carAudio) {
  if (look.isNone() || !carAudio) return look;
  Cars::BaseCar::CarInitData data = look.get();
  Cars::BaseCar::PlayerCarSpecificInitData specific = data.specificInitData.isSome()
                                                          ? data.specificInitData.get()
                                                          : Cars::BaseCar::PlayerCarSpecificInitData{};
  specific.maybeDefaultCarDriveAudio = carAudio;
  // The binding loads its assets lazily on first use; the definition is otherwise left as it is.
  if (auto* binding = dynamic_cast<const Cars::CarBinding*>(&car))
    if (auto* assets = const_cast<Cars::CarBinding*>(binding)->assetLoader())
      if (assets->maybeCustomCarAudio) specific.maybeCustomCarAudio = assets->maybeCustomCarAudio;
  data.specificInitData = Option<Cars::BaseCar::PlayerCarSpecificInitData>(specific);
  return Option<Cars::BaseCar::CarInitData>(data);
}

// The screens part's record of a run, as the run reads it.
S::LevelInitParams runParams(const LevelInitParams& p) {
  S::LevelInitParams r;
  r.toPlay = p.toPlay;
  if (const auto& car = p.toPlay.car) r.carInitData = withDriveSound(carLook(*car), *car, p.carAudio);
  r.backgroundScale = p.backgroundScale;
  auto events = p.eventStream;
  r.eventStream = [events](S::Events::ScreenEventPtr e) {
    if (events) events->push(e);
  };
  if (p.worldParams) r.worldParams = *p.worldParams;
  r.playerAdvantage = p.playerAdvantage;
  r.finishPlaceData = p.finishPlaceData;
  const auto& n = p.levelInitParams;
  r.levelInitParams.blockLevelLoadDataOpt = n.blockLevelLoadDataOpt;
  r.levelInitParams.carPrefab = n.carPrefab;
  r.levelInitParams.playUI = n.playUI;
  r.levelInitParams.maybePlayerHp = n.maybePlayerHp;
  if (n.weaponData.isSome())
    if (auto* w = dynamic_cast<const EditionWeapons*>(n.weaponData.get().get()))
      r.levelInitParams.weaponModels = w->data->weaponModels;
  return r;
}

// The run's camera is the only one of the level's scenes that draws: another camera a level or block scene
// carries would draw the level from where it was left over the run's view, and be taken for the main
// camera by the props that follow it. The cameras kept over scene loads (the menus' own) are left alone.
void keepOneLevelCamera(engine::Engine& e, engine::Camera* runCamera) {
  if (runCamera == nullptr) return;
  std::vector<engine::Camera*> others;
  e.live<engine::Camera>().forEach([&](engine::Camera& c) {
    if (&c != runCamera && !c.sceneObject().survivesSceneLoads()) others.push_back(&c);
  });
  for (auto* c : others) c->setEnabled(false);
}

// The long-lived play screen; each level start makes one run over it, with the level scene's camera.
class PlayScreenPart final : public ScreensPart::IPlayScreen {
 public:
  PlayScreenPart(engine::SceneObject& object, S::PlayScreen::Init::Args runArgs)
      : object_(&object), runArgs_(std::move(runArgs)) {}
  engine::Handle<engine::SceneObject> sceneObject() const override { return object_; }
  Screen createLevelRun(const LevelInitParams& params) override {
    auto* o = object_.get();
    if (!o) throw std::runtime_error("Can't initialize level: the play screen is gone");
    S::PlayScreen::Init::Args args = runArgs_;
    args.backing = engine::Handle<S::PlayScreen>(o->getComponent<S::PlayScreen>());
    if (auto* e = engine::Engine::current()) {
      if (auto* scene = e->scenes().activeScene())
        if (auto* cam = scene->findObject("/Main Camera", true))
          args.mainCamera = engine::Handle<engine::Camera>(cam->getComponent<engine::Camera>());
      keepOneLevelCamera(*e, args.mainCamera.get());
    }
    auto screen = std::make_shared<S::PlayScreen::Init>(args);
    return std::make_shared<S::LevelInit>(screen, runParams(params));
  }

 private:
  engine::Handle<engine::SceneObject> object_;
  // What every run of this play screen shares.
  const S::PlayScreen::Init::Args runArgs_;
};

}  // namespace

void Builders::playScreen(const std::shared_ptr<ScreenBuildContext>& st, ScreenBuilderSlots& slots) {
  slots.args.screens.play = [st]() -> std::shared_ptr<ScreensPart::IPlayScreen> {
    // The template carries the run's editor settings: the HUD and revive-offer parents (the offer lies over
    // the HUD), the coin sound of worlds without one and the editor's distance read-out.
    auto& o = st->clone("Screens/PlayScreen");
    auto* backing = o.getComponent<S::PlayScreen>();
    if (!backing || !backing->playUIParent || !backing->reviveParent)
      throw std::runtime_error(
          "GameScreensPart: the play screen template needs a PlayScreen with its HUD and revive parents");
    auto popup = createRevivePopup(st->edition(), *backing, st->ads ? st->ads->rewardedAds : nullptr);
    o.setActive(false);
    S::PlayScreen::Init::Args args;
    args.canvasCamera = st->canvasCamera;
    // None where the edition cannot make dialogs (the HUD then reports it).
    auto lazy = st->args.dialogFactory;
    args.dialogFactory = [lazy]() -> S::Factories::DialogFactory* {
      try {
        return lazy ? lazy->strict().get() : nullptr;
      } catch (const std::exception&) {
        return nullptr;
      }
    };
    args.revivePopupOpt = popup;
    if (auto coins = st->coins) {
      args.levelCoinsDataOpt = Option<Currency::LevelCoinsData>(coins->levelCoinsData());
      args.coinsModuleOpt = &coins->module();
      args.levelPremiumCurrencyDataOpt = coins->levelPremiumData();
      args.premiumCurrencyModuleOpt = coins->premiumModule();
    }
    // The sound of the weapon picker before a race, where the edition's cars carry weapons.
    args.weaponSelectSound = weaponSelectSound(st->edition());
    return std::make_shared<PlayScreenPart>(o, std::move(args));
  };
}

}  // namespace Assets::Code::Init
