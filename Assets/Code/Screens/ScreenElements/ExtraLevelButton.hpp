// Extra-level buttons: the buttons of a world's bonus levels on the map level-select panel. The panel clones
// the template the world names, then asks the clone to build its run-time part (`create`), which follows
// the panel's refreshes.
//
// ExtraLevelButtonTumble: locked, unlocked with gems left, and all gems collected looks; the first refresh
// that finds the level unlocked with gems left stores that the unlock animation was shown, then flies the
// unlocked look in along `_newlyUnlocked` once per installation.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Models/ExtraLevelId.hpp"
#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/path/Vector3PathBehaviour.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::Code::Screens::ScreenElements {

class ExtraLevelButtonBase : public engine::Component {
 public:
  using RxBool = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>;
  using Refreshes = std::shared_ptr<
      com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>;

  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> _clickZone;
  const engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder>& clickZone() const {
    return _clickZone;
  }

  class Init {
   public:
    Init(ExtraLevelButtonBase& backing, RxBool levelIsUnlocked);
    virtual ~Init() = default;
    // Taps on the button, unfiltered (the panel lets them through only while the level is unlocked).
    std::shared_ptr<
        com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>
    onClick() const;

    const engine::Handle<ExtraLevelButtonBase> backing;
    const RxBool levelIsUnlocked;
  };

  // Builds this (cloned) button's run-time part. `storage` holds the button's stored flags.
  virtual std::shared_ptr<Init> create(ExtraLevelButtonBase& backing,
                                       com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker,
                                       Refreshes panelWasRefreshed, RxBool levelIsUnlocked,
                                       const Models::ExtraLevelId& extraLevelId, const std::string& worldId,
                                       const Models::Storage& storage) = 0;

  void fields(engine::FieldVisitor& v) override { v.field("_clickZone", _clickZone); }
};

class ExtraLevelButtonTumble : public ExtraLevelButtonBase {
 public:
  engine::Handle<engine::SceneObject> locked;
  engine::Handle<engine::SceneObject> unlockedAndHasGems;
  engine::Handle<engine::SceneObject> unlockedAndNoGemsLeft;
  engine::Handle<com::quillbeam::WrenLib::Tween::fun_tween::Vector3PathBehaviour> _newlyUnlocked;

  // "bonus-level-unlock-anim-shown-{0}" with the level's storage key.
  static std::string unlockAnimShownKey(const Models::ExtraLevelId& level);
  // The collected flag of one gem of a bonus level in a world.
  static std::string gemCollectedKey(const std::string& worldId, const Models::ExtraLevelId& level, int gem);

  class Init final : public ExtraLevelButtonBase::Init {
   public:
    Init(ExtraLevelButtonTumble& backing, com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker,
         Refreshes panelWasRefreshed, RxBool levelIsUnlocked, const Models::ExtraLevelId& extraLevelId,
         const std::string& worldId, const Models::Storage& storage);

    bool animating() const { return *animating_; }
    const Models::PrefValPtr<bool> unlockAnimShown;
    // Present when the level has gems: one flag per gem.
    const std::vector<Models::PrefValPtr<bool>> maybeGemPrefs;
    const bool hasGems;

   private:
    std::shared_ptr<bool> animating_ = std::make_shared<bool>(false);
  };

  std::shared_ptr<ExtraLevelButtonBase::Init> create(
      ExtraLevelButtonBase& backing, com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker,
      Refreshes panelWasRefreshed, RxBool levelIsUnlocked, const Models::ExtraLevelId& extraLevelId,
      const std::string& worldId, const Models::Storage& storage) override;

  void awake() override;
  // A flight cut short (the screen left mid-way) ends in its final look.
  void onDisable() override;
  void fields(engine::FieldVisitor& v) override {
    ExtraLevelButtonBase::fields(v);
    v.field("locked", locked);
    v.field("unlockedAndHasGems", unlockedAndHasGems);
    v.field("unlockedAndNoGemsLeft", unlockedAndNoGemsLeft);
    v.field("_newlyUnlocked", _newlyUnlocked);
  }

 private:
  friend class Init;
  std::shared_ptr<bool> flight_;
};

// The bonus-level button's template, by its root component; a map panel may have none (an empty handle).
using ExtraLevelButtonPrefab = engine::Handle<ExtraLevelButtonBase>;
using ExtraLevelButtonPrefabOption = ExtraLevelButtonPrefab;

}  // namespace Assets::Code::Screens::ScreenElements
