// The weapon upgrade screen's builder: for cars with weapons, the weapon screen after the car select, paid
// with gems, which it shows. Without a level-up module every weapon is open.
#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Code/Init/WeaponUpgradePart.hpp"

namespace Assets::Code::Init {

using ScreensPart::Option;

void Builders::weaponUpgradeScreen(const std::shared_ptr<ScreenBuildContext>& st, ScreenBuilderSlots& slots) {
  auto& a = slots.args;
  if (a.weaponUpgradeData.isNone()) return;
  auto* w = dynamic_cast<const EditionWeapons*>(a.weaponUpgradeData.get().get());
  if (!w) return;
  if (st->edition()->maybeLevelUpModule().isNone()) unlockWeaponsWithoutLevelUp(*w->data);
  WeaponUpgradePartArgs wa;
  wa.weapons = w->data;
  wa.clone = [st](engine::Template* t) -> engine::SceneObject& { return st->clone(t, "the weapon screen"); };
  wa.gems = st->coins && st->coins->premiumModule() ? &st->coins->premiumModule()->model : nullptr;
  auto dialogs = a.dialogs;
  wa.showInfo = [dialogs](const std::string& text) { dialogs->shortInfo(text, "Close"); };
  wa.screenEvents = st->args.eventStream;
  wa.ads = st->ads ? st->ads->rewardedAds.get() : nullptr;
  wa.looks = menuLooks();
  slots.vox.weaponUpgradeScreen = weaponUpgradeScreenBuilder(std::move(wa));
  // The weapon screen shows the gems it is paid with.
  if (auto* gems = st->coins ? st->coins->premiumModule() : nullptr)
    slots.vox.showPremiumCounter = Option<Act<bool>>([gems](bool show) {
      if (auto view = gems->view->strict()) view->setActive(show);
    });
}

}  // namespace Assets::Code::Init
