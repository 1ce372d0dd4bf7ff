// LevelSelectPanelBase: the part of a level select screen that holds one button per level of the world,
// keeps their looks up to date with the world's progress, and reports the player's choice. The screen reads
// only its two click streams. The panel is a world-bound element: `init` gives it the world once, when
// the world's screen is built; it refreshes every time it is enabled.
//
// LevelSelectPanelGrid: the levels on pages of a carousel (`levelsPerScreen` per page), with optional page
// arrows and page dots.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Code/Models/ExtraLevelId.hpp"
#include "Assets/Code/Models/LevelId.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Core/WorldBoundedScreen.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelButton.hpp"
#include "Assets/Plugins/modules/legacy-block-bar/BlockBarLegacy.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/Carousel.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace Assets::Code::Screens::LevelSelect {

using WorldPtr = std::shared_ptr<Models::WorldModel>;

class LevelSelectPanelBase : public engine::Component, public IWorldBoundedScreenElement<WorldPtr> {
 public:
  template <class A>
  using Stream = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<A>>;

  Stream<com::quillbeam::WrenLib::Functional::Unit> panelWasRefreshed() const { return _panelWasRefreshed; }
  Stream<Models::LevelId> levelButtonClick() const { return _levelButtonClick; }
  Stream<Models::ExtraLevelId> extraLevelButtonClicked() const { return _extraLevelButtonClicked; }

  // The button at position i stands for level i.
  std::vector<engine::Handle<LevelButtonBase>> buttons;
  WorldPtr world;

  void init(const WorldPtr& w) override { world = w; }
  // Every button's setWorld with the world and its position, then one value on panelWasRefreshed.
  void refresh();
  // Closes the panel's open popup, if it has one; true when it did.
  virtual bool closeOpenPopup() { return false; }

  void onEnable() override {
    if (world) refresh();
  }

 protected:
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
      _panelWasRefreshed =
          com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>::a();
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Models::LevelId>> _levelButtonClick =
      com::quillbeam::WrenLib::Reactive::Subject<Models::LevelId>::a();
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Models::ExtraLevelId>> _extraLevelButtonClicked =
      com::quillbeam::WrenLib::Reactive::Subject<Models::ExtraLevelId>::a();
};

class LevelSelectPanelGrid : public LevelSelectPanelBase {
 public:
  engine::Handle<engine::SceneObject> grid;  // one page's template
  engine::Handle<LevelButtonBase> button;    // one button's template
  std::int32_t levelsPerScreen = 12;
  engine::Handle<engine::SceneObject> prevPage;                                  // optional
  engine::Handle<engine::SceneObject> nextPage;                                  // optional
  engine::Handle<Assets::modules::legacy_block_bar::BlockBarLegacy> pagination;  // optional
  engine::Handle<com::quillbeam::WrenLib::Components::ui::Carousel<>> carousel;
  std::int32_t carouselOffset = 0;
  std::int32_t carouselMinDistance = 0;

  std::int32_t totalPages() const;
  // Builds the pages and buttons (once), hides the templates, refreshes, wires arrows and dots.
  void init(const WorldPtr& w) override;
  void onRectTransformDimensionsChange() override { updateSpacing(); }
  void fields(engine::FieldVisitor& v) override;

 private:
  void updateSpacing();
  bool initialised_ = false;
};

}  // namespace Assets::Code::Screens::LevelSelect
