/*
 * Places level buttons on the anchors of a map and keeps them in step with the world's completed
 * count. init builds everything once, in an order that matters: tutorials and popup come first
 * because the extra-level buttons capture them, and the list that refresh walks is filled near the
 * end. Later changes arrive through streams derived from the completed count, and each refresh
 * leads to popIn. Finished tutorials and the last animated level are kept in storage rather than
 * in the panel.
 */
#include "Assets/Code/Screens/LevelSelect/LevelSelectPanelMap.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/data/Template.hpp"
#include "engine/log/Log.hpp"

namespace Assets::Code::Screens::LevelSelect {

namespace W = com::quillbeam::WrenLib;
namespace Ops = W::Reactive::ObservableOps;
namespace RxOps = W::Reactive::RxValOps;
using Models::ExtraLevelId;
using Models::LevelId;
using W::Functional::Unit;

namespace {

std::string notEnoughPositions(const std::string& what) {
  return fmt::format("Not enough {0} button positions for level select map", what);
}

// From nothing to the button's size, after half a second, with a slight overshoot.
engine::Steps popInRoutine(engine::Handle<LevelButtonBase> button, engine::Vector3 size) {
  // The button has already been scaled to zero by popIn, so it stays invisible during this wait.
  co_yield engine::WaitForSeconds{0.5f};
  float t = 0;
  while (t < 1) {
    co_yield engine::NextFrame{};
    // Looked up again after every yield, because the button can be destroyed between two frames.
    auto* b = button.get();
    if (!b) co_return;
    // Progress runs over 0.4 seconds: a frame of 0.1 s adds 0.25, so four of them finish it. The
    // clamp makes a long last frame land on the end of the curve instead of past it.
    t = std::min(1.0f, t + b->engine().time().deltaTime() / 0.4f);
    const float k = W::Tween::fun_tween::Eases::fn::backOut(t);
    b->transform().setLocalScale(size * k);
  }
}

}  // namespace

void LevelSelectPanelMap::fields(engine::FieldVisitor& v) {
  v.field("buttonPrefab", buttonPrefab);
  v.field("buttonPositions", buttonPositions);
  v.field("_extraButtonPrefabOpt", _extraButtonPrefabOpt);
  v.field("_extraLevelsButtonsPositions", _extraLevelsButtonsPositions);
  v.field("lastUnlockedLevelMarker", lastUnlockedLevelMarker);
  v.field("_popupOnExtraLevelSelectedOpt", _popupOnExtraLevelSelectedOpt);
  v.field("hideLockedLevels", hideLockedLevels);
  v.field("_tutorialOpt", _tutorialOpt);
}

// Puts up the tint with its hole at the button and moves the button under the tutorial's own
// parent until the first click. That click hides the tint, returns the button to buttonParent and
// marks the tutorial completed. Without a tint nothing happens and the tutorial stays uncompleted.
void LevelSelectPanelMapTutorial::Init::show(engine::RectTransform& button,
                                             engine::Handle<engine::Transform> buttonParent,
                                             std::shared_ptr<W::Reactive::IRxObservable<Unit>> clicked,
                                             W::Functional::IDisposableTracker& tracker) {
  auto* tint = backing._tint.get();
  if (!tint) return;
  tint->setActive(true);
  if (auto* hole = backing._holeTransform.get()) hole->setPosition(button.position());
  // Keeping the world position leaves the button at its place on the map although its parent
  // changes.
  if (auto* above = backing._buttonParent.get()) button.setParent(above, /*worldPositionStays*/ true);
  auto tintHandle = backing._tint;
  auto done = tutorialCompleted;
  engine::Handle<engine::RectTransform> b(button);
  Ops::subscribeForOneEvent(clicked, tracker, [tintHandle, done, b, buttonParent](const Unit&) {
    if (auto* t = tintHandle.get()) t->setActive(false);
    // If the button or its old parent is gone the move is skipped, but the tutorial still counts
    // as completed.
    if (auto* bb = b.get(); bb && buttonParent.get()) bb->setParent(buttonParent.get(), true);
    done->setValue(true);
  });
}

void LevelSelectPanelMap::init(const WorldPtr& w) {
  LevelSelectPanelBase::init(w);
  if (initialised_ || !w) return;
  initialised_ = true;
  auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject());
  const std::int32_t levels = w->binding->numberOfLevels();
  auto completed = w->levelsCompleted();

  // Both tutorials use the same tint and handles but separate stored flags, so finishing one
  // leaves the other pending. Without a tint both stay null, which the code below tests for.
  if (auto* tint = _tutorialOpt.tint()) {
    tint->setActive(false);
    levelTutorial = std::make_shared<LevelSelectPanelMapTutorial::Init>(
        _tutorialOpt, storage->boolean("level-select-map-level-tutorial-completed", false));
    extraLevelTutorial = std::make_shared<LevelSelectPanelMapTutorial::Init>(
        _tutorialOpt, storage->boolean("level-select-map-extra-level-tutorial-completed", false));
  }
  if (auto* popup = _popupOnExtraLevelSelectedOpt.get())
    popupOnExtraLevelSelectedOpt = std::make_shared<ScreenElements::PopupOnExtraLevelSelected::Init>(*popup);

  const std::size_t extraCount = w->binding->extraLevels().size();
  // All or nothing: with 3 extra levels and 2 anchors no extra button is made. makeExtraButtons
  // relies on this check when it indexes the anchors by level.
  if (_extraLevelsButtonsPositions.size() < extraCount)
    engine::Log::error(notEnoughPositions("extra"), this);
  else if (!extraButtonPrefabOpt().get()) {
    if (extraCount > 0)
      engine::Log::error(fmt::format("World contains extra levels, but {0} is none", "extraButtonPrefabOpt"),
                         this);
  } else {
    makeExtraButtons(tracker);
  }

  // Unlike the extra levels, a shortage here is only logged: with 10 anchors and 12 levels the
  // first 10 levels still get buttons.
  if (static_cast<std::int64_t>(buttonPositions.size()) < levels)
    engine::Log::error(notEnoughPositions(""), this);
  auto* prefab = buttonPrefab.get();
  if (!prefab)
    throw std::invalid_argument("LevelSelectPanelMap on '" + sceneObject().name() + "' has no button");
  auto clicks = _levelButtonClick;
  for (std::size_t k = 0; k < buttonPositions.size() && static_cast<std::int64_t>(k) < levels; ++k) {
    auto* anchor = buttonPositions[k].get();
    if (!anchor) continue;
    auto* b = engine::instantiate(*prefab, anchor);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&b->transform())) rt->setAnchoredPosition({0, 0});
    b->transform().setLocalPosition({0, 0, 0});
    const int id = static_cast<int>(k);
    // The next level counts as unlocked too: with 3 completed, ids 0 to 3 are on.
    auto unlocked = RxOps::map(completed, [id](const std::int32_t& c) { return c >= id; });
    engine::Handle<engine::SceneObject> object(b->sceneObject());
    const bool hide = hideLockedLevels;
    unlocked->subscribe(tracker, [object, hide](const bool& on) {
      // Without hideLockedLevels the object stays active whatever the progress is.
      if (auto* o = object.get()) o->setActive(!hide || on);
    });
    b->onClick()->subscribe(tracker, [clicks](const LevelId& l) { clicks->push(l); });
    levelButtons.push_back(MapLevelButton{engine::Handle<LevelButtonBase>(*b), id, unlocked});
  }
  prefab->sceneObject().setActive(false);

  if (levelTutorial && !levelTutorial->tutorialCompleted->value()) {
    // Walks from the highest id down and stops at the first unlocked button: with 3 of 10 levels
    // completed that is id 3, with all 10 completed id 9.
    for (auto it = levelButtons.rbegin(); it != levelButtons.rend(); ++it) {
      auto* b = it->buttonBase.get();
      if (!b || !it->isUnlocked->value()) continue;
      // The reference cast throws std::bad_cast if the button has no RectTransform.
      auto& rt = dynamic_cast<engine::RectTransform&>(b->transform());
      engine::Handle<engine::Transform> parent(b->transform().parent());
      levelTutorial->show(rt, parent, W::Extensions::UIExts::uiClick(*b), tracker);
      break;
    }
  }

  if (auto* marker = lastUnlockedLevelMarker.get()) {
    engine::Handle<engine::Transform> m(*marker);
    completed->subscribe(tracker, [this, m, levels](const std::int32_t& c) {
      auto* mk = m.get();
      if (!mk) return;
      // Once every level is completed there is no next button, so the marker is hidden without an
      // error; at any other count a missing button is logged.
      const bool all = c == levels;
      LevelButtonBase* button = nullptr;
      for (auto& lb : levelButtons)
        if (lb.id == c) button = lb.buttonBase.get();
      mk->sceneObject().setActive(!all && button != nullptr);
      if (button) {
        mk->setParent(&button->transform(), false);
        // Puts the marker ahead of the label among the siblings, so the number is drawn over it. A
        // label at index 2 gives 1; without a label the -1 becomes -2 and is raised to 0.
        mk->setSiblingIndex(std::max(0, button->getLabelSiblingIndex() - 1));
        mk->setLocalPosition({0, 0, 0});
      } else if (!all) {
        engine::Log::error(notEnoughPositions(""), this);
      }
    });
  }

  // Unlike the grid panel, this init does not refresh by itself: numbers and looks are written at
  // the next refresh call.
  for (auto& lb : levelButtons) buttons.push_back(lb.buttonBase);
  // The default of -1 matches no level, so the first level can be animated as well.
  lastAnimated_ = storage->integer("last-animated-level-button", -1);
  panelWasRefreshed()->subscribe(tracker, [this](const Unit&) { popIn(); });
}

// Animates the next level's button once per level: after 3 completed levels button 3 grows in and
// 3 is stored, so further refreshes leave it alone. With all levels completed no button has the
// matching id and nothing happens.
void LevelSelectPanelMap::popIn() {
  if (!world) return;
  const int c = world->levelsCompleted()->value();
  LevelButtonBase* button = nullptr;
  for (auto& lb : levelButtons)
    if (lb.id == c) button = lb.buttonBase.get();
  if (!button || c == lastAnimated_->value()) return;
  // Read before the scale is set to zero, as the routine needs the full size as its target.
  const engine::Vector3 size = button->transform().localScale();
  button->transform().setLocalScale({0, 0, 0});
  // An inactive button gets its size back at once instead of starting a routine. The level is
  // recorded as animated either way, when the animation starts and not when it ends.
  if (button->sceneObject().activeInHierarchy())
    button->startRoutine(popInRoutine(engine::Handle<LevelButtonBase>(*button), size));
  else
    button->transform().setLocalScale(size);
  lastAnimated_->setValue(c);
}

// Relies on init having checked that the prefab exists and that there is an anchor for each extra
// level, and having created the popup and tutorials.
void LevelSelectPanelMap::makeExtraButtons(W::Functional::IDisposableTracker& tracker) {
  std::vector<ExtraLevelId> ordered = world->binding->extraLevels();
  // Anchors are handed out in unlock order: levels unlocked after 9, 2 and 5 take anchors 2, 0 and
  // 1. The stable sort keeps the world's order among equal ones.
  std::stable_sort(ordered.begin(), ordered.end(), [](const ExtraLevelId& a, const ExtraLevelId& b) {
    return a.unlockedAfter.value() < b.unlockedAfter.value();
  });
  auto completed = world->levelsCompleted();
  auto extraClicks = _extraLevelButtonClicked;
  auto popup = popupOnExtraLevelSelectedOpt;
  for (std::size_t k = 0; k < ordered.size(); ++k) {
    const ExtraLevelId level = ordered[k];
    const int after = level.unlockedAfter.value();
    // Strictly greater, because the count must include the 0-based level itself: a bonus level
    // unlocked after id 3 needs 4 completed levels.
    auto unlocked = RxOps::map(completed, [after](const std::int32_t& c) { return c > after; });
    auto* anchor = _extraLevelsButtonsPositions[k].get();
    if (!anchor) continue;
    auto* copy = engine::instantiate(*_extraButtonPrefabOpt, anchor);
    copy->sceneObject().setActive(true);
    auto button =
        copy->create(*copy, tracker, panelWasRefreshed(), unlocked, level, world->binding->prefix(), storage);
    extraButtons.push_back(button);
    button->onClick()->subscribe(tracker, [unlocked, popup, extraClicks, level](const Unit&) {
      // Checked at the moment of the click, so a locked button ignores taps and starts to react
      // once its level unlocks.
      if (!unlocked->value()) return;
      if (popup) {
        W::Functional::Option<TextWithColor> name;
        if (level.levelNameOpt.isSome())
          name = W::Functional::Option<TextWithColor>(TextWithColor{level.levelNameOpt.get()});
        // With a popup the level is reported only when the popup runs this callback; without one
        // the tap reports it directly.
        popup->show([extraClicks, level] { extraClicks->push(level); }, name);
      } else {
        extraClicks->push(level);
      }
    });
  }
  _extraButtonPrefabOpt->sceneObject().setActive(false);
  // The bonus tutorial waits for the level tutorial, then for the first bonus level to unlock.
  if (!extraLevelTutorial || extraLevelTutorial->tutorialCompleted->value() || extraButtons.empty()) return;
  // The list follows the sorted order, so its front is the extra button that unlocks earliest.
  auto first = extraButtons.front();
  auto tutorial = extraLevelTutorial;
  // Without a level tutorial a constant true takes its place, and the unlock alone decides.
  auto levelDone = levelTutorial
                       ? std::shared_ptr<W::Reactive::IRxVal<bool>>(levelTutorial->tutorialCompleted)
                       : std::shared_ptr<W::Reactive::IRxVal<bool>>(W::Reactive::RxRef<bool>::a(true));
  auto ready = RxOps::zip(levelDone, first->levelIsUnlocked, [](bool a, bool b) { return a && b; });
  // The stream can report true again while the tutorial still waits for its click. A second show
  // would then take the tutorial's own parent for the button's original one.
  auto shownOnce = std::make_shared<bool>(false);
  auto* trackerPtr = &tracker;
  ready->subscribe(tracker, [first, tutorial, shownOnce, trackerPtr](const bool& go) {
    if (!go || *shownOnce || tutorial->tutorialCompleted->value()) return;
    auto* b = first->backing.get();
    // Leaves before the flag is set, so a missing button does not use up the single showing.
    if (!b) return;
    *shownOnce = true;
    auto& rt = dynamic_cast<engine::RectTransform&>(b->transform());
    tutorial->show(rt, engine::Handle<engine::Transform>(b->transform().parent()), first->onClick(),
                   *trackerPtr);
  });
}

bool LevelSelectPanelMap::closeOpenPopup() {
  // The popup is optional, so the pointer is tested before its state; a popup that exists but is
  // not active gives false.
  if (popupOnExtraLevelSelectedOpt && popupOnExtraLevelSelectedOpt->isActive()->value()) {
    popupOnExtraLevelSelectedOpt->closePopup();
    return true;
  }
  return false;
}

}  // namespace Assets::Code::Screens::LevelSelect
