/*
 * Resolves the run that the level effects read: an installed view wins, otherwise the play
 * screen's instance is wrapped in one static adapter. The playState() and car() shortcuts go
 * through get() each time, so a change of run or of installed view shows on their next call. The
 * view pointer is borrowed, and callers must not delete it.
 */
#include "Assets/Code/LevelEffects/CurrentRun.hpp"

#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreenInit.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::Code::LevelEffects {

namespace {

// The play screen's run as a view. Re-aimed at the current run on every read, so it never keeps a run.
class LevelInitView final : public IRunView {
 public:
  Screens::LevelInit* run = nullptr;
  Screens::PlayScreen::PlayState playState() const override { return run->playState(); }
  Cars::BaseCar* car() const override { return run->car(); }
  bool playUiEnabled() const override {
    const engine::Camera* c = canvasCamera();
    return c != nullptr && c->enabled();
  }
  void setPlayUiEnabled(bool enabled) override {
    if (engine::Camera* c = canvasCamera()) c->setEnabled(enabled);
  }

 private:
  // Null without a backing or a live camera; the HUD then reads as hidden and writes to it are
  // dropped.
  engine::Camera* canvasCamera() const { return run->backing ? run->backing->canvasCamera.get() : nullptr; }
};

void resetInstalled();

IRunView*& installed() {
  static IRunView* view = nullptr;
  // Runs once, on the first call, so the reset is registered before a view can be stored.
  static const bool joined = engine::ResetRegistry::join(&resetInstalled);
  (void)joined;
  return view;
}

void resetInstalled() {
  installed() = nullptr;
}

}  // namespace

void CurrentRun::install(IRunView* view) {
  installed() = view;
}

CurrentRun::Option<IRunView*> CurrentRun::get() {
  if (IRunView* v = installed()) return Option<IRunView*>(v);
  auto run = Screens::PlayScreen::instance();
  if (run.isNone() || run.get() == nullptr) return {};
  // One adapter serves all callers: a later get() also re-aims pointers handed out earlier.
  static LevelInitView view;
  view.run = run.get();
  return Option<IRunView*>(&view);
}

CurrentRun::Option<Screens::PlayScreen::PlayState> CurrentRun::playState() {
  auto v = get();
  return v.isSome() ? Option<Screens::PlayScreen::PlayState>(v.get()->playState())
                    : Option<Screens::PlayScreen::PlayState>();
}

Cars::BaseCar* CurrentRun::car() {
  auto v = get();
  return v.isSome() ? v.get()->car() : nullptr;
}

}  // namespace Assets::Code::LevelEffects
