#pragma once

// MainController: the last link of start-up. `init` is a frame-stepped routine that runs the four main
// stages one frame apart:
//   frame 1  MainInitAds started;
//   frame 2  the ads part is made and initialised; MainInitAds finished, MainInitScreens started;
//   frame 3  the screens part is made and initialised; MainInitScreens finished, MainInitPurchases started;
//   frame 4  the unlock-flows part is made and initialised; MainInitPurchases finished, MainInitRest started;
//   frame 5  the rest: the gyroscope switch (off on the play and customisation screens and in worlds
//            without the gyroscope background), the menu background's tint and scale per world and
//            screen, the music kept for the run, the finish action that shows the start screen;
//            MainInitRest finished; the routine ends.
// Each making and initialising runs in the timing scopes "create" and "init"; the wait after the ads
// stage in the scope "yield". No step catches failures: an exception ends the routine with its timing
// scope closed. The parts live as long as `tracker` (the main scene's Main object) does.

#include <memory>
#include <vector>

#include "Assets/Code/Init/IScreensInitPart.hpp"
#include "Assets/Code/Init/MainControllerCommonArgs.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Worlds/WorldMusic.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/core/Routine.hpp"

namespace Assets::Code::Init {

class MainController {
 public:
  virtual ~MainController() = default;

  // Keeps a part alive until its tracker is disposed.
  class HeldForRun final : public ::IDisposable {
   public:
    explicit HeldForRun(std::shared_ptr<void> held) : held(std::move(held)) {}
    void Dispose() override { held.reset(); }

   private:
    std::shared_ptr<void> held;
  };

 protected:
  // Closes the innermost timing scope when it goes out of scope (also when the routine is dropped).
  class ScopeGuard final {
   public:
    ScopeGuard(com::quillbeam::WrenLib::Components::ITiming& t, const std::string& name) : t(&t) {
      t.openScope(name);
    }
    ~ScopeGuard() {
      if (t) t->closeScope();
    }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

   private:
    com::quillbeam::WrenLib::Components::ITiming* t;
  };
};

// The menu side of MainInitRest, for every game's main controller.
void setUpBackground(
    const MainControllerCommonArgs& commonArgs, const std::shared_ptr<GameScreenController>& sc,
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::shared_ptr<Models::WorldModel>>>&
        selectedWorld,
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<float>>& cameraBackgroundScale);

template <class AdsPart, class ScreensPart, class PurchasesPart>
class MainControllerT : public MainController {
 public:
  using SelectedWorld =
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::shared_ptr<Models::WorldModel>>>;
  using CreateAdsPart = ::Fn<std::shared_ptr<AdsPart>>;
  using CreateScreensPart = ::Fn<SelectedWorld, std::shared_ptr<AdsPart>, std::shared_ptr<ScreensPart>>;
  using CreatePurchasesPart = ::Fn<std::shared_ptr<ScreensPart>, std::shared_ptr<PurchasesPart>>;

  // The routine, not yet started.
  static engine::Steps init(MainControllerCommonArgs commonArgs, CreateAdsPart createAdsPart,
                            CreateScreensPart createScreensPart, CreatePurchasesPart createPurchasesPart) {
    auto& timing = *commonArgs.timing;
    auto& tracker = *commonArgs.tracker;
    const auto& report = commonArgs.stageReporting;
    namespace Rx = com::quillbeam::WrenLib::Reactive;

    const auto& worlds = commonArgs.modelsInitPart->wModels;
    if (worlds.empty()) throw std::logic_error("MainController: the edition has no world");
    SelectedWorld selectedWorld = Rx::RxRef<std::shared_ptr<Models::WorldModel>>::a(worlds.front());
    report.start(InitStageName::MainInitAds);
    co_yield engine::NextFrame{};

    std::shared_ptr<AdsPart> ads;
    {
      ScopeGuard s(timing, "create");
      ads = createAdsPart();
    }
    {
      ScopeGuard s(timing, "init");
      ads->init();
    }
    tracker.track(std::make_shared<HeldForRun>(ads));
    report.finish(InitStageName::MainInitAds);
    report.start(InitStageName::MainInitScreens);
    {
      ScopeGuard s(timing, "yield");
      co_yield engine::NextFrame{};
    }

    std::shared_ptr<ScreensPart> screensPart;
    {
      ScopeGuard s(timing, "create");
      screensPart = createScreensPart(selectedWorld, ads);
    }
    auto cameraBackgroundScale = Rx::RxRef<float>::a(1.0f);
    {
      ScopeGuard s(timing, "init");
      screensPart->init(ScreensInitPartInitArgs{commonArgs.canvasCamera, commonArgs.cmcInScreens,
                                                commonArgs.screenDataP, &timing, cameraBackgroundScale});
    }
    tracker.track(std::make_shared<HeldForRun>(screensPart));
    auto sc = screensPart->sc();
    auto start = screensPart->startScreen();
    report.finish(InitStageName::MainInitScreens);
    report.start(InitStageName::MainInitPurchases);
    co_yield engine::NextFrame{};

    auto purchases = createPurchasesPart(screensPart);
    purchases->init();
    tracker.track(std::make_shared<HeldForRun>(purchases));
    report.finish(InitStageName::MainInitPurchases);
    report.start(InitStageName::MainInitRest);
    co_yield engine::NextFrame{};

    tracker.track(std::make_shared<HeldForRun>(selectedWorld));
    tracker.track(std::make_shared<HeldForRun>(cameraBackgroundScale));
    setUpBackground(commonArgs, sc, selectedWorld, cameraBackgroundScale);
    if (commonArgs.backgroundMusicPlayer) tracker.track(commonArgs.backgroundMusicPlayer);
    // A bonus level on screen may have music of its own.
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> bonusLevelPlaying;
    if (sc) {
      std::weak_ptr<ScreensPart> weakPart = screensPart;
      bonusLevelPlaying = com::quillbeam::WrenLib::Reactive::RxValOps::map(
          sc->active(), [weakPart](const std::shared_ptr<Screens::GameUsableScreen>& s) {
            auto part = weakPart.lock();
            return s && part && s->screenType() == Screens::ScreensEnum::Play && part->bonusLevelSelected();
          });
      tracker.track(std::make_shared<HeldForRun>(bonusLevelPlaying));
    }
    followWorldMusic(selectedWorld, commonArgs.backgroundMusicPlayer, tracker, bonusLevelPlaying);
    std::weak_ptr<GameScreenController> weakSc = sc;
    commonArgs.onInitializationFinishedP->complete([weakSc, start] {
      if (auto c = weakSc.lock()) c->goToNextScreen(start);
    });
    report.finish(InitStageName::MainInitRest);
  }
};

}  // namespace Assets::Code::Init
