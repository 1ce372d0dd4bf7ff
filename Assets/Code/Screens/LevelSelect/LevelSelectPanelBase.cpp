/*
 * Passes the world's progress to the level buttons on refresh, and builds the paged grid of
 * levels. The grid's init creates pages and buttons inside the carousel's edit callback, refreshes
 * them once, and then connects arrows, dots and spacing. Button clicks flow into the panel's own
 * click subject; arrows and dots turn the carousel, whose page stream in turn sets the dots. The
 * subscriptions are registered with the tracker of the panel's scene object.
 */
#include "Assets/Code/Screens/LevelSelect/LevelSelectPanelBase.hpp"

#include <algorithm>

#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIExts.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Screens::LevelSelect {

namespace W = com::quillbeam::WrenLib;
using Models::LevelId;

void LevelSelectPanelBase::refresh() {
  if (!world) return;
  // The position in the list is the level id, so the order of buttons matters; an empty handle is
  // skipped without shifting the ones after it.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (auto* b = buttons[i].get()) b->setWorld(*world, LevelId(static_cast<std::int32_t>(i)));
  // Pushed after the loop, so subscribers find the buttons already up to date.
  _panelWasRefreshed->push(W::Functional::Unit{});
}

void LevelSelectPanelGrid::fields(engine::FieldVisitor& v) {
  v.field("grid", grid);
  v.field("button", button);
  v.field("levelsPerScreen", levelsPerScreen);
  v.field("prevPage", prevPage);
  v.field("nextPage", nextPage);
  v.field("pagination", pagination);
  v.field("carousel", carousel);
  v.field("carouselOffset", carouselOffset);
  v.field("carouselMinDistance", carouselMinDistance);
}

std::int32_t LevelSelectPanelGrid::totalPages() const {
  const auto* c = carousel.get();
  // Counts the pages the carousel holds now, so the number is meaningful only after init has
  // filled it.
  return c ? static_cast<std::int32_t>(c->elements.size()) : 0;
}

void LevelSelectPanelGrid::init(const WorldPtr& w) {
  LevelSelectPanelBase::init(w);
  // A repeated call still replaces the stored world, but builds nothing and does not refresh.
  if (initialised_ || !w) return;
  initialised_ = true;
  auto* pageTemplate = grid.get();
  auto* buttonTemplate = button.get();
  auto* view = carousel.get();
  if (!pageTemplate || !buttonTemplate || !view)
    throw std::invalid_argument("LevelSelectPanelGrid on '" + sceneObject().name() +
                                "' needs its page and button templates and its carousel");
  auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject());
  // A setting of 0 or less counts as 1, so that free starts positive and counts down to exactly 0.
  const std::int32_t perPage = std::max(1, levelsPerScreen);
  const std::int32_t count = w->binding->numberOfLevels();
  auto clicks = _levelButtonClick;
  view->editElements(
      [&](std::vector<W::Components::ui::CarouselSceneObject>& pages) {
        engine::SceneObject* page = nullptr;
        std::int32_t free = 0;
        for (std::int32_t i = 0; i < count; ++i) {
          // A page is opened only when a level needs it: 25 levels at 12 per page give pages of
          // 12, 12 and 1, and a world without levels gives none.
          if (!page || free == 0) {
            page = engine::instantiate(*pageTemplate, &view->sceneObject().transform());
            page->setActive(true);
            pages.emplace_back(*page);
            free = perPage;
          }
          auto* b = engine::instantiate(*buttonTemplate, &page->transform());
          b->sceneObject().setActive(true);
          b->onClick()->subscribe(tracker, [clicks](const LevelId& id) { clicks->push(id); });
          buttons.emplace_back(b);
          --free;
        }
      },
      /*animate*/ false);
  buttonTemplate->sceneObject().setActive(false);
  pageTemplate->setActive(false);
  refresh();
  // The handlers hold a handle and look it up on every click, so they do nothing once the carousel
  // is gone.
  auto pages = engine::Handle<W::Components::ui::Carousel<>>(*view);
  // With one page the arrows and the dot turn nothing: a child's tap on them would go unanswered.
  const bool paged = totalPages() > 1;
  for (auto* o : {prevPage.get(), nextPage.get()})
    if (o) o->setActive(paged);
  if (auto* dots = pagination.get()) dots->sceneObject().setActive(paged);
  if (auto* prev = prevPage.get())
    W::Extensions::UIExts::uiClick(*prev)->subscribe(tracker, [pages](const W::Functional::Unit&) {
      if (auto* c = pages.get()) c->prevPage();
    });
  if (auto* next = nextPage.get())
    W::Extensions::UIExts::uiClick(*next)->subscribe(tracker, [pages](const W::Functional::Unit&) {
      if (auto* c = pages.get()) c->nextPage();
    });
  if (auto* dots = pagination.get()) {
    dots->click().subscribe(tracker, [pages](const std::int32_t& n) {
      // Dots count from 1 and pages from 0: a tap on dot 3 turns to page 2, and the page
      // subscription below adds the 1 back.
      if (auto* c = pages.get()) c->setPageAnimated(n - 1);
    });
    // Has to follow the building of the pages, as it reads their number.
    dots->setMaxActions(totalPages());
    auto bar = pagination;
    view->page()->subscribe(tracker, [bar](const std::int32_t& page) {
      if (auto* b = bar.get()) b->setActiveActions(static_cast<float>(page + 1));
    });
  }
  updateSpacing();
}

void LevelSelectPanelGrid::updateSpacing() {
  auto* view = carousel.get();
  auto* rt = dynamic_cast<engine::RectTransform*>(&transform());
  if (!view || !rt) return;
  // Half the panel's width plus the offset, but never below the minimum. With offset 50 and
  // minimum 300, a width of 800 gives 450, while a width of 400 gives 250 and is raised to 300.
  const float spacing = std::max(static_cast<float>(carouselMinDistance),
                                 rt->rect().width * 0.5f + static_cast<float>(carouselOffset));
  view->SpaceBetweenSelectedAndAdjacentPages = spacing;
  view->SpaceBetweenOtherPages = spacing;
}

}  // namespace Assets::Code::Screens::LevelSelect
