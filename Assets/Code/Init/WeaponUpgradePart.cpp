/*
 * Supplies the weapon screen through a builder that runs later, plus two helpers for start-up and
 * the weapon picker. The builder clones the template, gives WeaponUpgradeScreen::Init its
 * dependencies and wraps the result in WeaponScreen. From then on each visit pairs that one
 * backing screen with a new Refresh, while a subscription to the shared screen events turns a
 * request for gems into a message.
 */
#include "Assets/Code/Init/WeaponUpgradePart.hpp"

#include <stdexcept>
#include <utility>

#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/LevelScripts/SoundModule.hpp"
#include "Assets/Code/Screens/Core/ForwardedScreen.hpp"
#include "Assets/Code/Screens/Events/ScreenEventNeedMorePremiumCurrency.hpp"
#include "Assets/Code/Screens/WeaponUpgrade/WeaponUpgradeScreen.hpp"
#include "Assets/Code/Screens/WeaponUpgrade/WeaponUpgradeVisit.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Init {

namespace F = com::quillbeam::WrenLib::Functional;
using Weapons::WeaponUpgradeScreen;

namespace {

// The long-lived screen as the screens part sees it: each visit is one for the chosen car.
class WeaponScreen final : public Screens::ForwardedScreen<WeaponUpgradeScreen::Init>,
                           public ScreensPart::IWeaponUpgradeScreen {
 public:
  WeaponScreen(std::shared_ptr<WeaponUpgradeScreen::Init> screen, const WeaponUpgradePartArgs& args)
      : ForwardedScreen(std::move(screen)), looks_(args.looks) {
    // Without an event stream or a way to show text there is nothing to connect; the screen itself
    // still works.
    if (!args.screenEvents || !args.showInfo) return;
    // The handler captures a copy of showInfo and not the wrapper, and the tracker holds the
    // subscription so that it can be ended.
    args.screenEvents->subscribe(tracker, [show = args.showInfo](const Screens::Events::ScreenEventPtr& e) {
      if (dynamic_cast<const Screens::Events::ScreenEventNeedMorePremiumCurrency*>(e.get()))
        show("Not enough gems.");
    });
  }
  // Ends the subscription also when the wrapper is dropped without Dispose(). The backing screen
  // is shared, so it is left alone here.
  ~WeaponScreen() override { tracker.Dispose(); }
  F::Option<Screens::IScreenWithCoinsView*> asScreenWithCoinsView() override {
    return backing->asScreenWithCoinsView();
  }
  void Dispose() override {
    tracker.Dispose();
    backing->Dispose();
  }
  std::string screenText() const override { return backing->screenText(); }
  ScreensPart::Screen visit(const ScreensPart::CarPtr& car, Act<> play) override {
    WeaponUpgradeScreen::Init::Refresh::CarVisit carVisit;
    // Without a car or looks, carVisit stays default-constructed and the visit has no car part.
    // Otherwise both are captured by value, so they stay valid after visit() returns.
    if (car && looks_)
      carVisit = [car, looks = looks_](WeaponUpgradeScreen::Init& s, bool& backIsDisabled) {
        Tumble::WeaponUpgradeVisit::Car c;
        c.car = car;
        c.looks = looks;
        c.placement = [](Cars::CarSprites& sprites, const Weapons::Weapon& w) {
          return sprites.getWeaponPosition(w);
        };
        return std::make_unique<Tumble::WeaponUpgradeVisit>(s, std::move(c), backIsDisabled);
      };
    return std::make_shared<WeaponUpgradeScreen::Init::Refresh>(backing, std::move(play),
                                                                std::move(carVisit));
  }

 private:
  Cars::CarMenuLooks looks_;
  F::DisposableTracker tracker;
};

}  // namespace

F::Option<Fn<std::shared_ptr<ScreensPart::IWeaponUpgradeScreen>>> weaponUpgradeScreenBuilder(
    WeaponUpgradePartArgs args) {
  using Builder = Fn<std::shared_ptr<ScreensPart::IWeaponUpgradeScreen>>;
  // Checked before anything is cloned, so a caller that receives a builder knows the weapons,
  // gems, clone function and template were there.
  if (!args.weapons || args.gems == nullptr || !args.clone || !args.weapons->weaponUpgradeScreen.get())
    return {};
  // Each call clones the template again and returns a new screen, so a caller that wants one
  // long-lived screen has to keep the result.
  return F::Option<Builder>(Builder([args]() -> std::shared_ptr<ScreensPart::IWeaponUpgradeScreen> {
    auto& o = args.clone(args.weapons->weaponUpgradeScreen.get());
    auto* backing = o.getComponent<WeaponUpgradeScreen>();
    if (!backing) throw std::runtime_error("The weapon screen template has no WeaponUpgradeScreen");
    WeaponUpgradeScreen::Init::Deps d;
    d.weapons = args.weapons->weaponModels;
    d.gems = args.gems;
    d.showInfo = args.showInfo;
    d.screenEvents = args.screenEvents;
    d.ads = args.ads;
    auto screen = std::make_shared<WeaponUpgradeScreen::Init>(*backing, std::move(d));
    o.setActive(false);
    return std::make_shared<WeaponScreen>(screen, args);
  }));
}

void unlockWeaponsWithoutLevelUp(const Weapons::WeaponUpgradeData::Init& weapons) {
  for (const auto& w : weapons.weaponModels)
    if (w->isLocked()) w->unlock();
}

// Gives no sound for a null edition, an edition without a voice-over, or a voice-over that is not
// a SoundModule. The raw pointer is borrowed from `voice`, which stays in scope until the sound
// has been fetched.
modules::module_sounds::SoundInfoOption weaponSelectSound(const GameType::DataForGameType* edition) {
  if (!edition) return {};
  const auto voice = edition->voiceOver();
  if (voice.isNone()) return {};
  const auto* sounds = dynamic_cast<const LevelScripts::SoundModule*>(voice.get().get());
  return sounds ? sounds->weaponSelectSound() : modules::module_sounds::SoundInfoOption();
}

}  // namespace Assets::Code::Init
