#pragma once

// WeaponSelectPanel: the race's weapon picker. A car carries two weapons in a race; with exactly two
// unlocked weapons the pair is answered at once and the panel never shows. With more, the panel shows one
// button per weapon of the edition, the player marks two (a third mark drops the oldest), and play answers
// with them; play with fewer than two marked first fills the pair at random and waits for a second press.
// A weapon that never went into a race shows a "new" badge until it is first confirmed in a pair.
//
// Stored keys: "{sku}-isNew" (bool; false for the first two weapons of the list, true for later ones).

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Code/Weapons/WeaponButton.hpp"
#include "Assets/Code/Weapons/WeaponModel.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfoOption.hpp"
#include "Assets/Vendor/WrenLib/Binding/ToggleBinding.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Data/Rng.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Weapons {

class WeaponSelectPanel final : public engine::Component {
 public:
  engine::Handle<W::Binding::ToggleBinding> playButton;
  engine::Handle<engine::Template> buttonPrefab;  // a WeaponButton on its root
  engine::Handle<engine::Transform> buttonsParent;
  engine::Handle<engine::Template> newSelected;  // badge of a new weapon while it is marked
  engine::Handle<engine::Template> newUnlocked;  // badge of a new weapon while it is not marked

  void fields(engine::FieldVisitor& v) override {
    v.field("playButton", playButton);
    v.field("buttonPrefab", buttonPrefab);
    v.field("buttonsParent", buttonsParent);
    v.field("newSelected", newSelected);
    v.field("newUnlocked", newUnlocked);
  }

  static void registerType();

  class Init;
};

class WeaponSelectPanel::Init final : public ::IDisposable {
 public:
  using Model = std::shared_ptr<WeaponModel>;
  // (A, B): B is the weapon marked first; the HUD makes it the active one.
  using Pair = ::Tpl<Model, Model>;

  struct ButtonWithNewTag {
    std::shared_ptr<WeaponButton::Init> weaponButtonInit;
    Models::PrefValPtr<bool> isNewPref;
    engine::Handle<engine::SceneObject> newSelected, newUnlocked;

    const Model& model() const { return weaponButtonInit->model; }
    // The same four objects.
    friend bool operator==(const ButtonWithNewTag& a, const ButtonWithNewTag& b) {
      return a.weaponButtonInit == b.weaponButtonInit && a.isNewPref == b.isNewPref &&
             a.newSelected == b.newSelected && a.newUnlocked == b.newUnlocked;
    }
  };

  static std::string isNewKey(const std::string& sku) { return sku + "-isNew"; }

  // `weapons`: the edition's weapon list, in order. The generator is seeded now unless a seed is given.
  Init(WeaponSelectPanel& backing, std::vector<Model> weapons,
       const modules::module_sounds::SoundInfoOption& weaponSelectSound,
       Models::Storage storage = Models::StoredValues::player(), W::Data::Rng::Seed seed = {});
  ~Init() override { Dispose(); }
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  // Ends every button and play subscription.
  void Dispose() override { dt.Dispose(); }

  const engine::Handle<WeaponSelectPanel> backing;
  // Completes once; never, when fewer than two weapons are unlocked.
  W::Concurrent::Future<Pair> onWeaponsSelected;

  const std::vector<ButtonWithNewTag>& buttons() const { return buttons_; }
  // Oldest mark first.
  const std::vector<std::size_t>& selectedButtons() const { return selected_; }

  // The steps a click on a weapon button or on play runs (public for the HUD's gamepad and for tests).
  void toggle(std::size_t index);
  void playPressed();

 private:
  void refresh();
  bool isSelected(std::size_t index) const;

  W::Functional::DisposableTracker dt;
  std::vector<ButtonWithNewTag> buttons_;
  std::vector<std::size_t> selected_;
  W::Data::Rng rng_;
  std::shared_ptr<W::Concurrent::Promise<Pair>> promise_;
};

}  // namespace Assets::Code::Weapons
