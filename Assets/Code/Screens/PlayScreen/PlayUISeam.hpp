#pragma once
// What the level run needs of the HUD and of the revive popup, and no more: the HUD runtime it reads the
// car's input from every physics step, the kinds of HUD template it chooses between, the builders the HUD
// code registers for each kind, and the popup that offers a revive for a rewarded ad. The HUD code wraps
// its runtimes in an IPlayUIRuntime (PlayUIRuntime), its template components implement IPlayUITemplate,
// and its revive popup (RevivePopupBinding::Init) is an IRevivePopup.

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarInput.hpp"
#include "Assets/Code/LevelRun/RunStates.hpp"
#include "Assets/Code/Models/ExtraLevelId.hpp"
#include "Assets/Code/Models/LevelId.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfoOption.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/GraphicStyle.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Cars {
class BaseCar;
}
namespace Assets::Code::Weapons {
class WeaponModel;
}
namespace Assets::Code {
class Level;
}
namespace Assets::Code::Screens::Factories {
class DialogFactory;
}
namespace engine {
class Camera;
}

namespace Assets::Code::Screens::PlayUISeam {

template <class A>
using Option = com::quillbeam::WrenLib::Functional::Option<A>;
using Unit = com::quillbeam::WrenLib::Functional::Unit;

// The control-group and health-display states are the run's, shared with the level scripts.
using LevelRun::ButtonState;
using LevelRun::enumEntries;
using LevelRun::HealthBindingState;
using LevelRun::isEnabled;
using LevelRun::toString;
using LevelRun::operator<<;

// The HUD's own pause state.
enum class PauseState : std::uint8_t { PLAYING = 0, PAUSED = 1 };

// One definition of each state for the run and the HUD: their names in the data and in texts.
std::span<const engine::EnumEntry> enumEntries(PauseState);
const char* toString(PauseState s);
inline std::ostream& operator<<(std::ostream& o, PauseState s) {
  return o << toString(s);
}

// The kinds of HUD template, in the order the run tests them. Every kind is a standard HUD.
enum class PlayUIKind : std::uint8_t { Standard = 0, ORB = 1, Jump = 2, SeekingProjectile = 3, Tumble = 4 };
const char* toString(PlayUIKind k);

// On the root of a HUD template: which kind it is.
class IPlayUITemplate {
 public:
  virtual ~IPlayUITemplate() = default;
  virtual PlayUIKind playUIKind() const = 0;
  // The car a bonus level is driven with under this HUD, in place of the chosen car; none for most HUDs.
  virtual engine::Handle<engine::Template> bonusLevelCarTemplate() const { return {}; }
};

// The HUD runtime of one run.
class IPlayUIRuntime {
 public:
  virtual ~IPlayUIRuntime() = default;
  // The latest input of the controls.
  virtual Cars::CarInput carInput() = 0;
  // Completes when the race has started (at once for most HUDs).
  virtual com::quillbeam::WrenLib::Concurrent::Future<Unit> raceStarted() = 0;
  // True when the back key was consumed.
  virtual bool handleBack() = 0;
  virtual void completedLevel(float levelPlayTime) = 0;
  virtual void pause() = 0;
  virtual PauseState pauseState() const = 0;
  // The home button after its confirmation, and the restart button.
  virtual com::quillbeam::WrenLib::Reactive::IRxObservable<Unit>& home() = 0;
  virtual com::quillbeam::WrenLib::Reactive::IRxObservable<Unit>& restart() = 0;
  // The runner-hero HUD of brand levels (its results say so).
  virtual bool isRunnerHeroHud() const { return false; }
  // The runner hero dies by the HUD's word: starts its death (the run hears of it after the death delay).
  // False when this HUD has no such hero.
  virtual bool initiateHeroDeath() { return false; }
  // The run's camera and this HUD are both there: level objects may put their buttons on the HUD now.
  virtual void runStarted(engine::Camera& camera) { (void)camera; }
  // Ends the runtime's subscriptions; called once when the run ends.
  virtual void dispose() = 0;
};

// What the mode set-up hands a HUD builder.
struct StandardPlayUIParameters {
  engine::Handle<engine::SceneObject> templateCopy;  // the clone of the HUD template under the HUD parent
  Cars::BaseCar* car = nullptr;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<ButtonState>> goEnabled, tiltEnabled,
      actionsEnabled;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<HealthBindingState>> healthBindingEnabled;
  // Sets the go, tilt and action groups to one state (health: same as the go button).
  std::function<void(ButtonState)> enableControls;
  // The run's health, in worlds with hit points.
  Option<std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::uint32_t>>> hpOpt;
  // The dialogs for the home question.
  Factories::DialogFactory* dialogFactory = nullptr;
  // Given the HUD's race-place counter display when it has one (none otherwise).
  std::function<void(Option<engine::Handle<engine::Component>>)> finishCounterInit;
  // The world's text style of trick messages; none: the HUD shows no tricks.
  Option<engine::Handle<com::quillbeam::WrenLib::Utilities::GraphicStyle>> tricksGraphicStyleOpt;
  // The world's tint of the tilt buttons, when it uses one.
  bool tiltControlsColorsBeingUsed = false;
  engine::Color tiltControlsColor{1, 1, 1, 1};
  // The run's death handler, for HUDs whose car dies by the HUD's word (the runner hero).
  std::function<void()> onDeath;
  com::quillbeam::WrenLib::Functional::Either<Models::ExtraLevelId, Models::LevelId> levelId =
      com::quillbeam::WrenLib::Functional::Either<Models::ExtraLevelId, Models::LevelId>::Right(
          Models::LevelId{0});
  bool hasWeaponData = false;
  // The edition's weapons, in its order (empty without weapon data), and the sound of their picker.
  std::vector<std::shared_ptr<Weapons::WeaponModel>> weaponModels;
  Assets::modules::module_sounds::SoundInfoOption weaponSelectSound;
  // The level's settings object (the brand's controls tutorial level is one kind).
  Level* level = nullptr;
  // The level's camera (the seeking-projectile HUD places its target marker with it).
  engine::Camera* mainCamera = nullptr;
};

// Builds the runtime of one HUD kind, or none when the kind's needs are not met (the choice then falls
// back to the standard HUD). The HUD code registers one builder per kind it has.
using PlayUIBuilder = std::function<std::unique_ptr<IPlayUIRuntime>(const StandardPlayUIParameters&)>;
struct PlayUIBuilders {
  static PlayUIBuilder& of(PlayUIKind kind);
  static void resetForTests();
};

// The revive offer of a run. `showPopup` opens the popup and answers its future (true: revive granted)
// only when the rewarded ad of the revive placement is available; none otherwise.
class IRevivePopup {
 public:
  virtual ~IRevivePopup() = default;
  virtual Option<com::quillbeam::WrenLib::Concurrent::Future<bool>> showPopup() = 0;
  // True while the popup is open (it takes the back key as a decline).
  virtual bool handleBack() = 0;
  // The run ended while the popup was open: close it without an answer.
  virtual void close() {}
};

}  // namespace Assets::Code::Screens::PlayUISeam
