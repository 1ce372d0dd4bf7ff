/*
 * Loads the brand HUD template's fields and runs the runner hero's controls. Construction shows
 * the hero's objects in place of the car's, makes the jump button and, until the stored flag is
 * set, holds the hero in place for a tutorial. The button's subscriptions and the delayed death
 * notice hang on the run's tracker, so they end with the run.
 */
#include "Assets/Code/Screens/PlayUI/TumblePlayUI.hpp"

#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/InputController.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;
using W::Functional::Unit;

namespace {
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<TumblePlayUI>("TumblePlayUI");
  Weapons::WeaponSelectPanel::registerType();
  return true;
}();

// The value goes out to a local and comes back, so the same code serves a visitor that reads the
// field and one that fills it in.
void durationField(engine::FieldVisitor& v, const char* name, W::Data::Duration& d) {
  std::int32_t millis = d.millis();  // milliseconds in the data
  v.field(name, millis);
  d = W::Data::Duration(millis);
}

void setAll(const std::vector<engine::Handle<engine::SceneObject>>& objects, bool active) {
  for (const auto& o : objects)
    if (auto* so = o.get()) so->setActive(active);
}
}  // namespace

void TumblePlayUI::fields(engine::FieldVisitor& v) {
  standardFields(v);
  v.field("_heroCarPrefab", _heroCarPrefab);
  v.field("jumpClick", jumpClick);
  v.field("heroSpecificUI", heroSpecificUI);
  v.field("carSpecificUI", carSpecificUI);
  v.field("weaponPanel", weaponPanel);
  v.field("weaponButton", weaponButton);
  v.field("_runnerTutorial", _runnerTutorial);
  v.field("_weaponSwitchPointer", _weaponSwitchPointer);
  v.field("_goPointer", _goPointer);
  durationField(v, "deathDelay", deathDelay);
  durationField(v, "weaponScaleDuration", weaponScaleDuration);
  durationField(v, "weaponSwapCoooldown", weaponSwapCoooldown);
}

TumblePlayUI::InitHero::InitHero(TumblePlayUI& backing_, const StandardPlayUIParameters& p,
                                 Tumble::TumbleHeroCar& car_, Act<> onDeath_, Models::Storage storage)
    : StandardPlayUI::Init(backing_, p),
      tumbleBacking(backing_),
      car(car_),
      onDeath(std::move(onDeath_)),
      tutorialCompleted(storage->boolean("runner-tutorial-completed", false)) {
  setAll(backing_.heroSpecificUI, true);
  setAll(backing_.carSpecificUI, false);
  if (auto* o = backing_.weaponPanel.get()) o->sceneObject().setActive(false);
  if (auto* o = backing_._runnerTutorial.get()) o->setActive(false);

  std::vector<engine::SceneObject*> objects;
  if (backing_.jumpClick) objects.push_back(&backing_.jumpClick->sceneObject());
  jumpButton = PlayUIButton::create(
      backing_, objects,
      {&com::quillbeam::WrenGame::Components::Controller::InputController::instance().playerActions->x});
  // The callbacks capture this handle instead of the runtime itself, so a press after the hero is
  // destroyed does nothing.
  auto hero = car;
  jumpButton->onDown()->subscribe(tracker, [hero](const Unit&) {
    if (auto* h = hero.get()) h->jump();
  });

  overrideControlsState(ButtonState::Disabled, ButtonState::Disabled, ButtonState::Disabled,
                        HealthBindingState::Disabled);

  // Everything below is for the tutorial only; setup that each run needs must stay above this
  // return.
  if (tutorialCompleted->value()) return;
  *car_.stayInPlace() = true;
  if (auto* o = backing_._runnerTutorial.get()) o->setActive(true);
  // The first whole tap (its press already made the hero jump) ends the tutorial.
  auto done = std::make_shared<bool>(false);
  auto flag = tutorialCompleted;
  auto tutorial = backing_._runnerTutorial;
  // The press jumps through onDown, while the tutorial waits for onClick. This subscription
  // outlives the tutorial, so the shared flag makes later taps return at once instead of storing
  // the value again.
  jumpButton->onClick()->subscribe(tracker, [done, flag, hero, tutorial](const Unit&) {
    if (*done) return;
    *done = true;
    if (auto* h = hero.get()) *h->stayInPlace() = false;
    if (auto* o = tutorial.get()) o->setActive(false);
    flag->setValue(true);
  });
}

void TumblePlayUI::InitHero::initiateDeath() {
  if (auto* h = car.get()) h->initiateDeath();
  if (!tumbleBacking) return;
  // On the run's tracker: a run that ends first never hears of this death.
  auto death = onDeath;
  // With the default deathDelay of 1000 the handler runs 1.0 second after the hero's death. It
  // captures its own copy of the handler, not the runtime.
  tracker.track(W::Concurrent::ASync::WithDelay(
      tumbleBacking->deathDelay.seconds(),
      [death] {
        if (death) death();
      },
      W::Concurrent::ASync::Host(engine::Handle<engine::Component>(tumbleBacking.get()))));
}

}  // namespace Assets::Code::Screens
