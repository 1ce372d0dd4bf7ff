// LevelSelectPanelMap: the levels as points on a map. The template places one anchor per level and one per
// bonus level; the panel puts a level button on each anchor, hides locked levels when asked, marks the next
// level to play, pops the newly reached level's button in, adds the world's bonus-level buttons (with an
// optional confirmation popup), and runs a two-step tutorial overlay: first over the next level, later over
// the first bonus level.
//
// Level i is unlocked when the world's completed count c >= i; a bonus level when c > its unlockedAfter.
#pragma once

#include <memory>
#include <vector>

#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelSelectPanelBase.hpp"
#include "Assets/Code/Screens/ScreenElements/ExtraLevelButton.hpp"
#include "Assets/Code/Screens/ScreenElements/PopupOnExtraLevelSelected.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Screens::LevelSelect {

// The map's tutorial overlay: a tint with a hole over the pointed button, and a parent above the tint
// where that button waits for its first click.
struct LevelSelectPanelMapTutorial {
  engine::Handle<engine::RectTransform> _holeTransform;
  engine::Handle<engine::RectTransform> _buttonParent;
  engine::Handle<engine::SceneObject> _tint;

  engine::RectTransform* holeTransform() const { return _holeTransform.get(); }
  engine::RectTransform* buttonParent() const { return _buttonParent.get(); }
  engine::SceneObject* tint() const { return _tint.get(); }

  void fields(engine::FieldVisitor& v) {
    v.field("_holeTransform", _holeTransform);
    v.field("_buttonParent", _buttonParent);
    v.field("_tint", _tint);
  }

  // One tutorial step over the shared overlay, with its own completed flag.
  class Init;
};

class LevelSelectPanelMapTutorial::Init {
 public:
  Init(const LevelSelectPanelMapTutorial& backing, Models::PrefValPtr<bool> tutorialCompleted)
      : backing(backing), tutorialCompleted(std::move(tutorialCompleted)) {}
  // Lifts the button above the tint (keeping where it is) until its first click.
  void show(engine::RectTransform& button, engine::Handle<engine::Transform> buttonParent,
            std::shared_ptr<
                com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>
                clicked,
            com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker);
  const LevelSelectPanelMapTutorial backing;
  const Models::PrefValPtr<bool> tutorialCompleted;
};

// The editor's optional overlay: it is set when its tint is (the stored form has no flag of its own).
struct LevelSelectPanelMapTutorialOpt : LevelSelectPanelMapTutorial {
  com::quillbeam::WrenLib::Functional::Option<LevelSelectPanelMapTutorial> value() const {
    if (!_tint.get()) return {};
    return com::quillbeam::WrenLib::Functional::Option<LevelSelectPanelMapTutorial>(
        static_cast<const LevelSelectPanelMapTutorial&>(*this));
  }
};

class LevelSelectPanelMap : public LevelSelectPanelBase {
 public:
  struct MapLevelButton {
    engine::Handle<LevelButtonBase> buttonBase;
    int id = 0;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> isUnlocked;
  };

  engine::Handle<LevelButtonBase> buttonPrefab;
  std::vector<engine::Handle<engine::RectTransform>> buttonPositions;
  ScreenElements::ExtraLevelButtonPrefabOption _extraButtonPrefabOpt;
  std::vector<engine::Handle<engine::RectTransform>> _extraLevelsButtonsPositions;
  engine::Handle<engine::Transform> lastUnlockedLevelMarker;  // optional
  ScreenElements::PopupOnExtraLevelSelectedOption _popupOnExtraLevelSelectedOpt;
  bool hideLockedLevels = false;
  LevelSelectPanelMapTutorialOpt _tutorialOpt;

  // Where the panel's stored flags live (the player's store unless a test gives another).
  Models::Storage storage = Models::StoredValues::player();

  std::shared_ptr<ScreenElements::PopupOnExtraLevelSelected::Init> popupOnExtraLevelSelectedOpt;
  std::vector<MapLevelButton> levelButtons;
  std::vector<std::shared_ptr<ScreenElements::ExtraLevelButtonBase::Init>> extraButtons;
  std::shared_ptr<LevelSelectPanelMapTutorial::Init> levelTutorial, extraLevelTutorial;

  const ScreenElements::ExtraLevelButtonPrefabOption& extraButtonPrefabOpt() const {
    return _extraButtonPrefabOpt;
  }

  void init(const WorldPtr& w) override;
  bool closeOpenPopup() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  void makeExtraButtons(com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker);
  void popIn();
  bool initialised_ = false;
  Models::PrefValPtr<std::int32_t> lastAnimated_;
};

}  // namespace Assets::Code::Screens::LevelSelect
