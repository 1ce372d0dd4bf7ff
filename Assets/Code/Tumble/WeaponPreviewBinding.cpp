/*
 * Fills a menu with a car picture and hangs a weapon on it. show() sets the car and the name at
 * once, then polls frame by frame until the display has its car look, since the weapon needs that
 * look as a parent. placeWeapon() then swaps the previous weapon for a clone of the next level's
 * template. The pending wait and the spawned weapon both belong to Init and end in Dispose().
 */
#include "Assets/Code/Tumble/WeaponPreviewBinding.hpp"

#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Tumble {

namespace W = com::quillbeam::WrenLib;
namespace Events = modules::code_events::Events;

namespace {
void setLayerRecursively(engine::SceneObject& o, int layer) {
  o.setLayer(layer);
  for (std::size_t i = 0; i < o.transform().childCount(); ++i)
    setLayerRecursively(o.transform().child(i).sceneObject(), layer);
}
}  // namespace

Weapons::WeaponUpgradeBinding* spawnMenuWeapon(const engine::Template& prefab, engine::Transform& parent,
                                               bool invokeUiEvents) {
  engine::SceneObject* copy = prefab.instantiate(parent);
  if (!copy) return nullptr;
  auto* binding = copy->getComponent<Weapons::WeaponUpgradeBinding>();
  // Callers work only through the binding, so a clone without one is destroyed here and not left
  // behind under `parent`.
  if (!binding) {
    copy->destroy();
    return nullptr;
  }
  setLayerRecursively(*copy, kUiLayer);
  if (invokeUiEvents) Events::CodeEventExts::invoke(binding->onActivateUI);
  return binding;
}

WeaponPreviewBinding::Init::Init(WeaponPreviewBinding& backing_, Cars::CarMenuLooks looks,
                                 WeaponPlacement placement_)
    : backing(backing_), looks_(std::move(looks)), placement(std::move(placement_)) {}

WeaponPreviewBinding::Init::~Init() {
  Dispose();
}

// The option can be set while its handle yields null, when the weapon has already gone by another
// way; the option is cleared in either case.
void WeaponPreviewBinding::Init::destroyShown() {
  if (popupWeaponInstance.isSome())
    if (auto* shown = popupWeaponInstance.get().get()) shown->sceneObject().destroy();
  popupWeaponInstance = {};
}

void WeaponPreviewBinding::Init::show(const std::shared_ptr<Models::CarsSkinModel>& car,
                                      const std::shared_ptr<Weapons::WeaponModel>& weapon, float scale) {
  auto* b = backing.get();
  auto* display = b ? b->carSpritesDisplay.get() : nullptr;
  // Checked before anything is touched: without a display or weapon, the earlier picture and any
  // wait still pending stay as they are.
  if (!display || !weapon) return;
  display->showCarSprite->setValue(true);
  display->setCarWithCurrentParts(car, looks_, scale);
  if (auto* t = b->weaponName.get()) t->setText(weapon->data.label);

  // A newer show replaces a wait still pending. The wait runs on the game's helper: the popup is shown only
  // after its preview is asked for, and a hidden display runs nothing.
  waitTracker_.Dispose();
  const engine::Handle<Cars::CarSpritesDisplay> displayH(display);
  // Returning true polls again next frame, false ends the wait. The callback uses `this`, so the
  // wait must not outlive this Init; the destructor ends it through Dispose().
  waitTracker_.track(W::Concurrent::ASync::EveryFrame([this, displayH, weapon]() {
    auto* d = displayH.get();
    if (!d) return false;
    auto* sprites = d->carSprites();
    if (!sprites) return true;
    placeWeapon(*sprites, *weapon);
    return false;
  }));
}

void WeaponPreviewBinding::Init::placeWeapon(Cars::CarSprites& sprites, const Weapons::WeaponModel& weapon) {
  // The old weapon goes first, so a next level without a template leaves the car bare.
  destroyShown();
  auto* prefab = weapon.getNextLevelUpgrade().prefab.get();
  if (!prefab) return;
  engine::Transform* parent = placement ? placement(sprites, weapon.data) : nullptr;
  if (!parent) parent = &sprites.transform();
  if (auto* spawned = spawnMenuWeapon(*prefab, *parent, true))
    popupWeaponInstance = W::Functional::Option<engine::Handle<Weapons::WeaponUpgradeBinding>>(
        engine::Handle<Weapons::WeaponUpgradeBinding>(spawned));
}

void WeaponPreviewBinding::Init::Dispose() {
  // The wait ends before the weapon is destroyed; otherwise it could still place a new one
  // afterwards.
  waitTracker_.Dispose();
  tracker.Dispose();
  destroyShown();
}

}  // namespace Assets::Code::Tumble
