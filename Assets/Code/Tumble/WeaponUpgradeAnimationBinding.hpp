#pragma once

// WeaponUpgradeAnimationBinding: the weapon screen's show of an upgrade. The screen darkens, the old
// weapon shrinks away on the car under a "before" effect, the new level grows in under an "after" effect,
// its menu events run, and the screen brightens again. Back presses are refused while it plays.

#include <functional>
#include <memory>

#include "Assets/Code/Weapons/WeaponUpgradeBinding.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/UnpooledDisposable.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Tumble {

class WeaponUpgradeAnimationBinding final : public engine::Component {
 public:
  static constexpr float kTintSeconds = 0.15f;

  engine::Handle<engine::SceneObject> beforeUpgrade, afterUpgrade;
  float scaleInAnimDuration = 0.3f;   // seconds the old weapon takes to shrink away
  float scaleOutAnimDuration = 0.3f;  // seconds the new one takes to grow in
  // Holds the car during the effect (above the tint).
  engine::Handle<engine::Transform> carHolder;
  engine::Handle<engine::Image> tint;

  void fields(engine::FieldVisitor& v) override;

  // What one play is given: the weapon shown now, the car's look, where the weapon sits on it, how to make
  // the new level's instance (its menu events not run yet), and who is told that back presses are off
  // (true) and on again (false).
  struct Play {
    engine::Handle<Weapons::WeaponUpgradeBinding> current;
    engine::Handle<engine::Transform> carSprites;
    engine::Handle<engine::Transform> weaponParent;
    std::function<Weapons::WeaponUpgradeBinding*()> spawnNew;
    Act<bool> setBackDisabled;
  };
  // Starts the show; the returned tracker's Dispose cuts it short (nothing is put back then but the
  // car and the tint, and back presses are on again).
  std::shared_ptr<com::quillbeam::WrenLib::Functional::DisposableTracker> play(Play p);
};

}  // namespace Assets::Code::Tumble
