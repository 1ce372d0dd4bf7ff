/*
 * Supplies the shared lookups and steps that screen builders use: loading and cloning templates,
 * describing cars for the menus, and finding the edition's weapons, coin module and shop. What an
 * edition lacks mostly comes back as null or an empty option, so callers must test for it, whereas
 * a missing main scene or a template that cannot be cloned throws. The purchases part is the one
 * piece made here on demand and then kept in the context.
 */
#include "Assets/Code/Init/ScreenBuildContext.hpp"

#include <stdexcept>

#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Code/Init/CarCustomizationPart.hpp"
#include "Assets/Code/LevelEffects/TestingShortcuts.hpp"
#include "Assets/Code/Screens/Core/WorldBoundedScreen.hpp"
#include "Assets/Code/Screens/Factories/DialogFactory.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/Resources.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;
using ScreensPart::Option;

engine::Template* loadTemplate(const std::string& path) {
  return engine::Resources::instance().load<engine::Template>(path);
}

// The returned function keeps no state and reads the car's binding on each call, so it reflects
// the parts chosen at that moment. A car without a binding gets an empty look.
Cars::CarMenuLooks menuLooks() {
  return [](const Models::CarsSkinModel& car) {
    Cars::CarMenuLook look;
    if (!car.binding) return look;
    look.title = CarCustomization::title(*car.binding);
    look.picture = CarCustomization::picture(*car.binding);
    // The car drawn from its parts in their colours, as in a level.
    CarCustomization::look(*car.binding)
        .voidFold([] {},
                  [&look](const Cars::BaseCar::CarInitData& data) {
                    look.prefab = data.carSpritesPrefab;
                    look.spawnParts = data.spawnCarParts;
                  });
    return look;
  };
}

// Only std::invalid_argument counts as a broken setup and gives none; an exception of another type
// reaches the caller.
Option<std::shared_ptr<ScreensPart::IWeaponUpgradeData>> editionWeapons(const GameType::DataForGameType* ed) {
  if (!ed) return {};
  const auto asset = ed->maybeWeaponUpgrade();
  if (asset.isNone() || !asset.get()) return {};
  try {
    return Option<std::shared_ptr<ScreensPart::IWeaponUpgradeData>>(
        std::make_shared<EditionWeapons>(std::make_shared<Weapons::WeaponUpgradeData::Init>(*asset.get())));
  } catch (const std::invalid_argument& e) {
    // A broken weapon setup: the runs go on with the standard HUD.
    W::Logger::ILogExts::error(*W::Logger::Log::d(), e.what());
    return {};
  }
}

void ScreenBuildContext::goToSelectedWorldCarSelect() const {
  if (!part) return;
  auto& sc = part->sc();
  const auto active = sc.active()->value();
  // Any other active screen, or none, leaves the navigation as it is, so a late unlock does not
  // pull the player off a different screen.
  if (!active || active->screenType() != Screens::ScreensEnum::WorldUnlock) return;
  sc.back();
  sc.goToNextScreen(part->onWorldSelectClickChangeScreen());
}

// Made on the first call and returned again on later ones. An edition without coins gets null each
// time, and callers must check for that.
PurchasesInitPartVOXs* ScreenBuildContext::purchasesPart() {
  if (!coins) return nullptr;
  if (!purchases) {
    PurchasesInitPartArgs p;
    p.analytics = args.analytics;
    auto dialogs = args.dialogFactory;
    // The factory is fetched when the function is called, not while the part is being set up.
    p.dialogFactory = [dialogs]() -> Screens::Factories::DialogFactory& { return *dialogs->strict(); };
    p.selectedWorld = selectedWorld;
    // Holds a bare `this`, so the context must stay at the same address once the part exists. The
    // context owns the part.
    p.goToSelectedWorldCarSelect = [this] { goToSelectedWorldCarSelect(); };
    p.carSelectScreen = carSelectScreen;
    // A developer run keeps a world its video opened for 600 s.
    p.developerShortcuts = LevelEffects::TestingShortcuts::enabled();
    purchases = std::make_unique<PurchasesInitPartVOXs>(
        std::move(p), Configuration::DefaultGameConfigs::voxs(), coins->model());
    // The pointer is stored before `init` runs, so a call back into `purchasesPart` from there
    // would find this part and not make a second one.
    purchases->init();
  }
  return purchases.get();
}

// The handle is checked on each call because the scene's object can go away while the context is
// still kept.
Main& ScreenBuildContext::main() const {
  auto* m = args.main.get();
  if (!m) throw std::logic_error("GameScreensPart: the main scene's Main is gone");
  return *m;
}

engine::Scene& ScreenBuildContext::scene() const {
  return main().sceneObject().scene();
}

// `what` only names the screen in the error text. The reference belongs to the scene, not to the
// caller.
engine::SceneObject& ScreenBuildContext::clone(engine::Template* t, const std::string& what) const {
  if (!t) throw std::runtime_error("GameScreensPart: no template for " + what);
  engine::DataReport report;
  auto* o = t->instantiate(scene(), canvas(), report);
  if (!o) throw std::runtime_error("GameScreensPart: " + what + " did not build: " + report.text());
  return *o;
}

void ScreenBuildContext::initWorldBound(engine::SceneObject& o, const WorldPtr& world) {
  for (auto* element : o.getComponentsInChildren<Screens::IWorldBoundedScreenElement<WorldPtr>>(true))
    element->init(world);
}

engine::Template* ScreenBuildContext::either(const engine::Handle<engine::Template>& edition,
                                             const std::string& path) {
  // The path is loaded only when the edition's handle is empty.
  if (auto* t = edition.get()) return t;
  return loadTemplate(path);
}

const Currency::CurrencyModule* ScreenBuildContext::economy() const {
  // The cast gives null both for a null edition and for one of another type, so neither needs its
  // own check.
  const auto* vox = dynamic_cast<const GameType::DataForGameTypeVOX*>(edition());
  return vox ? vox->currencyModule().get() : nullptr;
}

bool ScreenBuildContext::hasShop() const {
  const auto* e = economy();
  // All four must be present: with a shop screen but no shop dialog, for example, the answer is
  // false.
  return coins && e && e->_shopScreen.get() && e->_shopDialog.get();
}

Option<engine::Handle<engine::Template>> ScreenBuildContext::shopButton() const {
  if (!hasShop()) return {};
  const auto* vox = dynamic_cast<const GameType::DataForGameTypeVOX*>(edition());
  return vox ? vox->shopButtonOpt() : Option<engine::Handle<engine::Template>>();
}

}  // namespace Assets::Code::Init
