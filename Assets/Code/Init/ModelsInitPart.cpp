/*
 * Builds the run's car, world and weapon models from the edition's definitions and connects them
 * to unlocking, analytics and the developer console. The constructor makes the models in its
 * initialisers; its body then unlocks the first world temporarily, subscribes to the unlock values
 * and adds the console pages. Subscriptions belong to `tracker` and console hooks to tokens, and
 * the destructor lets go of both while the models still exist. Linking each world to the next
 * relies on `wModels` keeping the definitions' order.
 */
#include "Assets/Code/Init/ModelsInitPart.hpp"

#include <functional>

#include <fmt/format.h>

#include <unordered_set>

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_WorldUnlock.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"

namespace Assets::Code::Init {

namespace L = com::quillbeam::WrenLib::Logger;
using com::quillbeam::WrenLib::Components::ITiming;
using com::quillbeam::WrenLib::Components::DebugConsole::DConsole;
using com::quillbeam::WrenLib::Components::DebugConsole::DConsoleRegistrar;

namespace {

ModelsInitPart::AllCars carModels(
    const std::vector<ModelsInitPart::WorldDefinition>& worlds,
    const com::quillbeam::WrenLib::Functional::Option<ModelsInitPart::CarDefinition>& promoted,
    const Models::CarsSkinModel::Factory& factory, ITiming& timing) {
  auto scope = timing.frameScope("car models");
  std::vector<ModelsInitPart::CarDefinition> cars;
  for (const auto& w : worlds)
    for (const auto& c : w->cars()) cars.push_back(c);
  if (promoted.isSome()) cars.push_back(promoted.unsafeGetValue());
  std::unordered_set<const Models::ICarDefinition*> seen;
  ModelsInitPart::AllCars all;
  for (const auto& c : cars) {
    // Duplicates are told by the definition object's address, not its content, and the first place
    // wins. Cars x and y in one world, y and z in the next and x promoted give three models: x, y,
    // z.
    if (!seen.insert(c.get()).second) continue;
    all.models.push_back(factory(c));
    timing.scopeIteration();
  }
  return all;
}

// Null stands both for no asset and for a setup that throws `std::invalid_argument`, so users of
// `weaponData` must check it. Other exceptions pass through and fail the construction of the whole
// part.
std::shared_ptr<Weapons::WeaponUpgradeData::Init> weaponDataOf(const Weapons::WeaponUpgradeData* asset,
                                                               ITiming& timing) {
  if (asset == nullptr) return nullptr;
  auto scope = timing.frameScope("weapon data");
  try {
    return std::make_shared<Weapons::WeaponUpgradeData::Init>(*asset);
  } catch (const std::invalid_argument& e) {
    // A broken weapon setup: the runs go on with the standard HUD.
    L::ILogExts::error(*L::Log::d(), e.what());
    return nullptr;
  }
}

}  // namespace

std::vector<std::shared_ptr<Models::WorldModel>> ModelsInitPart::createWorldModels(
    const std::vector<WorldDefinition>& worlds, const std::shared_ptr<Analytics>& analytics, ITiming& timing,
    const Models::CarsSkinModel::Factory& createModel, const Models::ModelServices& services) {
  std::vector<std::shared_ptr<Models::WorldModel>> out;
  for (const auto& w : worlds) {
    out.push_back(std::make_shared<Models::WorldModel>(w, analytics, createModel, services));
    timing.scopeIteration();
  }
  return out;
}

ModelsInitPart::ModelsInitPart(
    const std::vector<WorldDefinition>& worlds, std::shared_ptr<Analytics> analytics, ITiming& timing,
    com::quillbeam::WrenLib::Functional::Option<CarDefinition> promotedCar, UnlockedFeatures unlockedFeatures,
    const Models::CarsSkinModel::Factory& carSkinModelFactory, std::shared_ptr<Models::GamePrefs> gamePrefs_,
    Models::ModelServices services, bool developerConsolePages, const Weapons::WeaponUpgradeData* weapons,
    com::quillbeam::WrenLib::Functional::Option<CustomizationInitData> customization)
    : allCars(carModels(worlds, promotedCar, carSkinModelFactory, timing)),
      wModels([&] {
        // The lambda called on the spot gives the timing scope a block of its own, so it covers
        // only the world models.
        auto scope = timing.frameScope("world models");
        return createWorldModels(worlds, analytics, timing, carSkinModelFactory, services);
      }()),
      gamePrefs(std::move(gamePrefs_)),
      customizationInitData(std::move(customization)),
      weaponData(weaponDataOf(weapons, timing)) {
  if (weaponData && developerConsolePages) {
    weaponsOnShowToken_ = com::quillbeam::WrenLib::Functional::Option<std::uint64_t>(
        DConsole::instance().addOnShow([models = weaponData->weaponModels](DConsole& console) {
          registerWeaponPage(console.registrarFor("WeaponUpgradeData"), models);
        }));
  }
  auto scope = timing.frameScope("rest");
  // `front()` on an empty vector is undefined, hence the test. An empty list is only logged here;
  // the loops below then do nothing, and `MainControllerT::init` throws once its routine runs.
  if (wModels.empty())
    L::ILogExts::error(*L::Log::d(), "The edition data names no worlds: there is no first world to open.");
  else
    wModels.front()->unlockTemporary();

  // The models live as long as this part, which owns the tracker: the handlers hold them weakly all
  // the same, so a handler never outlives what it touches.
  std::vector<std::weak_ptr<Models::WorldModel>> worldsWeak(wModels.begin(), wModels.end());
  unlockedFeatures.unlockedAllWorlds->subscribe(tracker, [worldsWeak](const bool& all) {
    if (!all) return;
    for (const auto& w : worldsWeak)
      if (auto m = w.lock()) m->unlockTemporary();
  });
  // Unlocking follows any true value, but the event only a switch from off to on. `previous`
  // starts at the current value: true at the start reports nothing, false then true reports one
  // event per living world, and a repeated true nothing more.
  unlockedFeatures.unlockedAllWorlds->subscribeWithoutEmit(
      tracker, [worldsWeak, analytics,
                previous = unlockedFeatures.unlockedAllWorlds->value()](const bool& all) mutable {
        const bool turnedOn = all && !previous;
        previous = all;
        if (!turnedOn) return;
        for (const auto& w : worldsWeak)
          if (auto m = w.lock())
            analytics->report(AE_WorldUnlock(m->name(), AE_WorldUnlock::Type::UnlockEverything, true));
      });

  if (developerConsolePages) {
    std::vector<std::weak_ptr<Models::CarsSkinModel>> carsWeak(allCars.models.begin(), allCars.models.end());
    onShowToken_ = com::quillbeam::WrenLib::Functional::Option<std::uint64_t>(DConsole::instance().addOnShow(
        [worldsWeak, carsWeak,
         shared = customizationInitData.isSome() ? customizationInitData.unsafeGetValue().sharedCarPartModels
                                                 : Cars::CarPartModels{}](DConsole& console) {
          registerUnlockPage(console.registrarFor("Unlock stuff"), worldsWeak, carsWeak, shared);
        }));
  }

  if (unlockedFeatures.unlockNextWorldAfterCompletingAllLevels) {
    // The last world has no successor, so three worlds give two links, 0 to 1 and 1 to 2. The
    // bound is written `i + 1 < size()` because `size() - 1` would wrap to a huge number for an
    // empty list.
    for (std::size_t i = 0; i + 1 < wModels.size(); ++i) {
      std::weak_ptr<Models::WorldModel> next = wModels[i + 1];
      const std::int32_t levels = wModels[i]->binding->numberOfLevels();
      wModels[i]->levelsCompleted()->subscribe(
          tracker, [next, levels, analytics](const std::int32_t& completed) {
            auto n = next.lock();
            // With 20 levels, 19 completed does nothing and 20 opens the next world. The
            // permanent-unlock test keeps later changes from reporting the same unlock again; a
            // world unlocked only temporarily still passes and is made permanent.
            if (completed < levels || !n || n->isPermanentlyUnlocked()) return;
            analytics->report(AE_WorldUnlock(n->name(), AE_WorldUnlock::Type::Gameplay, true));
            n->unlockPermanently();
          });
    }
  }
}

ModelsInitPart::~ModelsInitPart() {
  // The console is reached through a shared instance that does not end with this part, so the show
  // handlers are taken out by token; a token exists only if its page was added.
  if (onShowToken_.isSome()) DConsole::instance().removeOnShow(onShowToken_.unsafeGetValue());
  if (weaponsOnShowToken_.isSome()) DConsole::instance().removeOnShow(weaponsOnShowToken_.unsafeGetValue());
  tracker.Dispose();
}

void ModelsInitPart::registerUnlockPage(const DConsoleRegistrar& r,
                                        const std::vector<std::weak_ptr<Models::WorldModel>>& worlds,
                                        const std::vector<std::weak_ptr<Models::CarsSkinModel>>& cars,
                                        const Cars::CarPartModels& sharedParts) {
  // The list is captured by copy because the commands run after the caller's vector may be gone;
  // its weak pointers keep the commands from holding the worlds alive.
  const auto each = [worlds](auto act) {
    for (const auto& w : worlds)
      if (auto m = w.lock()) act(*m);
  };
  // The returned handles are dropped on purpose: the commands stay for the rest of the run.
  r.register_("Unlock all levels", [each] {
    each([](Models::WorldModel& w) { w.levelsCompleted()->setValue(w.binding->numberOfLevels()); });
  });
  for (const auto& weak : worlds) {
    // The strong pointer serves only to read the name now; the command captures `weak` and looks
    // the world up again at each run.
    const auto w = weak.lock();
    if (!w) continue;
    r.register_(fmt::format("Unlock next level for {0}", w->name()), [weak] {
      const auto m = weak.lock();
      if (!m) return;
      const auto completed = m->levelsCompleted()->value();
      if (completed < m->binding->numberOfLevels()) m->levelsCompleted()->setValue(completed + 1);
    });
  }
  r.register_("Unlock all worlds", [each] { each([](Models::WorldModel& w) { w.unlockPermanently(); }); });
  r.register_("Unlock all cars", [cars] {
    for (const auto& c : cars)
      if (auto m = c.lock()) m->unlockPermanently();
  });
  r.register_("Unlock shared parts", [sharedParts] {
    // Saving one value flushes the whole store, so one save after the last part is enough.
    std::function<bool()> save;
    // Each part overwrites `save`, so the one left saves through the last part visited.
    // `std::function` hides the part's type, which lets one variable serve all three lists.
    const auto unlock = [&save](const auto& models) {
      for (const auto& p : models) {
        p->unlockPermanentlyForAllCars();
        save = [p] { return p->unlockedData()->save(); };
      }
    };
    unlock(sharedParts.wheelPartModels);
    unlock(sharedParts.accessoryPartModels);
    unlock(sharedParts.bodyPartModels);
    // With all three lists empty `save` was never set, and calling an empty `std::function`
    // throws.
    if (save) save();
  });
}

void ModelsInitPart::registerWeaponPage(const DConsoleRegistrar& r,
                                        const std::vector<std::shared_ptr<Weapons::WeaponModel>>& weapons) {
  // The weapon models live for the run (they are shared by every screen), so the commands hold them.
  for (const auto& w : weapons) {
    const std::string name = w->data.name();
    r.register_(fmt::format("{0} upgrade level?", name), [w] { return w->level(); });
    r.register_(fmt::format("{0} locked?", name),
                [w] { return std::string(w->isLocked() ? "True" : "False"); });
    r.register_(fmt::format("unlock {0}", name), [w] { w->unlock(); });
    // The level is read back after the change, so the command returns what the model now holds,
    // not an assumed plus one.
    r.register_(fmt::format("{0} level + 1", name), [w] {
      w->upgrade();
      return w->level();
    });
    r.register_(fmt::format("{0} level - 1", name), [w] {
      w->degrade();
      return w->level();
    });
  }
}

}  // namespace Assets::Code::Init
