/*
 * Reaches the run's car and HUD through two replaceable lookup functions, which start out reading
 * the play screen. The HUD is wrapped in a small view, so callers depend only on the narrow
 * interface.
 */
#include "Assets/Code/Tumble/TumbleRunAccess.hpp"

#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreen.hpp"
#include "Assets/Code/Screens/PlayUI/PlayUIRuntime.hpp"
#include "Assets/Code/Screens/PlayUI/TumblePlayUI.hpp"

namespace Assets::Code::Tumble {

namespace {
// The hero HUD behind the runner objects' narrow view of it.
class HeroHudView final : public IRunnerHeroHud {
 public:
  explicit HeroHudView(Screens::TumblePlayUI::InitHero& h) : hud(h) {}
  void initiateDeath() override { hud.initiateDeath(); }
  // Not owned: the view must not be used after this HUD is gone.
  Screens::TumblePlayUI::InitHero& hud;
};

TumbleRunAccess::Option<Cars::BaseCar*> playScreenCar() {
  return Screens::PlayScreen::carInstance();
}

TumbleRunAccess::Option<IRunnerHeroHud*> playScreenHud() {
  auto run = Screens::PlayScreen::instance();
  if (run.isNone()) return TumbleRunAccess::Option<IRunnerHeroHud*>();
  return TumbleRunAccess::heroHudOf(run.get()->playUIInit());
}

TumbleRunAccess::CarLookup& carLookup() {
  static TumbleRunAccess::CarLookup f = playScreenCar;
  return f;
}
TumbleRunAccess::HudLookup& hudLookup() {
  static TumbleRunAccess::HudLookup f = playScreenHud;
  return f;
}
}  // namespace

TumbleRunAccess::Option<Cars::BaseCar*> TumbleRunAccess::car() {
  return carLookup()();
}

TumbleRunAccess::Option<IRunnerHeroHud*> TumbleRunAccess::heroHudOf(Screens::PlayUISeam::IPlayUIRuntime& r) {
  // Both casts must succeed. A failure gives a null pointer inside the option, which callers can
  // tell from the empty option of a missing run.
  auto* runtime = dynamic_cast<Screens::PlayUIRuntime*>(&r);
  auto* hero = runtime ? dynamic_cast<Screens::TumblePlayUI::InitHero*>(&runtime->init()) : nullptr;
  if (!hero) return Option<IRunnerHeroHud*>(nullptr);
  static std::unique_ptr<HeroHudView> view;
  // The option carries a raw pointer, so the static owns the view; replacing it here destroys the
  // one handed out before.
  view = std::make_unique<HeroHudView>(*hero);
  return Option<IRunnerHeroHud*>(view.get());
}

TumbleRunAccess::Option<IRunnerHeroHud*> TumbleRunAccess::hud() {
  return hudLookup()();
}

void TumbleRunAccess::installForTests(CarLookup car, HudLookup hud) {
  // Stays in place until resetForTests. An empty function here would make the next lookup throw
  // std::bad_function_call.
  carLookup() = std::move(car);
  hudLookup() = std::move(hud);
}

void TumbleRunAccess::resetForTests() {
  carLookup() = playScreenCar;
  hudLookup() = playScreenHud;
}

}  // namespace Assets::Code::Tumble
