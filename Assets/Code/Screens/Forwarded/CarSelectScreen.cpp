/*
 * Runs the car select screen: it lays a world's playable cars out as pages of pooled buttons in a
 * carousel and adds an unlock page at the end while a car is on offer. Entering the screen
 * rebuilds the pages, and leaving returns buttons and grids to their pools. Clicks, arrows, dots
 * and swipes drive the carousel, whose page value in turn updates the dots and the visible car
 * sprites. A car's index in the list, its button's index and its page (index / itemsPerPage) must
 * stay in step. An unlock darkens the screen, blocks the controls, slides to the new car, grows
 * its button and then fades back.
 */
#include "Assets/Code/Screens/Forwarded/CarSelectScreen.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Screens::Forwarded {

namespace W = com::quillbeam::WrenLib;
using W::Functional::Unit;

namespace {
// Runs during static initialisation. The library types are looked up first because other code may
// have registered them already.
[[maybe_unused]] const bool registered = [] {
  // The library's parts of the template, which no other code of the game may have pulled in yet.
  auto& types = engine::TypeRegistry::instance();
  if (!types.find("Carousel")) engine::registerComponentType<W::Components::ui::Carousel<>>("Carousel");
  if (!types.find("SwipeBehaviour"))
    engine::registerComponentType<W::Components::SwipeBehaviour>("SwipeBehaviour");
  if (!types.find("BlockBarLegacy")) Assets::modules::legacy_block_bar::registerLegacyBlockBarTypes();
  engine::registerComponentType<CarButton>("CarButton");
  engine::registerComponentType<CarSelectScreen>("CarSelectScreen");
  return true;
}();

// Separate slots let the darkening and the growing of a button run side by side, while a new
// animation in the same slot replaces the old one.
constexpr std::size_t kDarkenSlot = 0, kGrowSlot = 1;

// The plain remainder keeps the sign of a, so -1 % 5 is -1; adding n and taking the remainder
// again gives 4, the last page. With no pages the result is 0 and no division by zero happens.
std::int32_t modPositive(std::int32_t a, std::int32_t n) {
  return n <= 0 ? 0 : ((a % n) + n) % n;
}

std::shared_ptr<W::Reactive::IRxVal<bool>> constant(bool b) {
  return W::Reactive::RxVal<bool>::a(b);
}
}  // namespace

// --- base -------------------------------------------------------------------------------------------------

void CarSelectScreenBase::Init::onEnter() {
  DefaultScreen::onEnter();
  enabled->setValue(true);
}

// The reverse order of onEnter: enabled turns false before the base class shuts down.
void CarSelectScreenBase::Init::disable() {
  enabled->setValue(false);
  DefaultScreen::disable();
}

// The count unlocks cars from the front of the world's list: with a count of 3, indexes 0, 1 and 2
// are unlocked.
bool CarSelectParallelCarUnlock::Init::isCarUnlocked(std::int32_t idxInWorld) const {
  return idxInWorld < world->binding->unlockedCarCount();
}
void CarSelectParallelCarUnlock::Init::playCarUnlockedSound() {
  if (auto* s = sound_.get()) s->play(1.0f, 0.0f);
}
std::shared_ptr<W::Reactive::IRxVal<bool>> CarSelectParallelCarUnlock::Init::coinsViewEnabled() const {
  return constant(true);
}
std::shared_ptr<W::Reactive::IRxVal<bool>> CarSelectParallelCarUnlock::Init::expViewEnabled() const {
  return constant(false);
}
std::shared_ptr<W::Reactive::IRxVal<bool>> CarSelectParallelCarUnlock::Init::premiumCurrencyViewEnabled()
    const {
  return constant(false);
}

// --- the template -----------------------------------------------------------------------------------------

void CarSelectScreen::fields(engine::FieldVisitor& v) {
  CarSelectScreenPaged::fields(v);
  v.field("gridPrefab", gridPrefab);
  v.field("buttonPrefab", buttonPrefab);
  v.field("nextButton", nextButton);
  v.field("prevButton", prevButton);
  v.field("pagination", pagination);
  v.field("carUnlockPrefab", carUnlockPrefab);
  v.field("darkenBackground", darkenBackground);
  v.field("darkenBackgroundTweenDurationS", darkenBackgroundTweenDurationS);
  v.field("leftArrow", leftArrow);
  v.field("rightArrow", rightArrow);
  v.field("swipe", swipe);
}

// Replacing a running animation drops it without running its end callback. Slots below a new one
// that were never used stay null, which update skips.
void CarSelectScreen::animate(std::size_t slot, Anim anim) {
  if (anims_.size() <= slot) anims_.resize(slot + 1);
  anims_[slot] = std::make_unique<Anim>(std::move(anim));
}

// Recomputes scale and spacing from the current layout, so a change of screen width is picked up
// on the next frame. It needs pages in the carousel to measure and does nothing without them.
void CarSelectScreen::keepOtherPagesOffScreen() {
  auto* c = carousel.get();
  if (c == nullptr || c->elements.empty()) return;
  const auto* strip = dynamic_cast<const engine::RectTransform*>(&c->transform());
  if (strip == nullptr) return;
  // The carousel stands in the middle of the screen's rect; half of that is how far a page must go.
  const float half = strip->parentRect().width * 0.5f + std::abs(strip->anchoredPosition().x);
  // Widths are taken before scaling. With half 500, a widest page of 1200 and a tuned scale of 1,
  // the selected scale becomes (1000 - 32) / 1200, about 0.807. The limit is the tuned scale and
  // not the last result, so pages can grow again when the screen gets wider.
  float widest = 0;
  for (const auto& e : c->elements)
    if (const auto* o = e.sceneObject())
      if (const auto* r = dynamic_cast<const engine::RectTransform*>(&o->transform()))
        widest = std::max(widest, std::abs(r->rect().width));
  // A few units of slack, so that a card's rounded outline does not show as a sliver.
  constexpr float kSlack = 16;
  // A page wider than the screen shrinks to fit it, so that its outer cards are not cut either.
  if (widest > 0)
    c->SelectedPageItemsScale =
        std::min(tunedSelectedScale_, std::max(0.1f, (2 * half - 2 * kSlack) / widest));
  // The largest of the three scales is used for switching pages off, as a page may have that size
  // while it moves.
  const float largest =
      std::max({c->SelectedPageItemsScale, c->OtherPagesItemsScale, c->AdjacentToSelectedPageItemsScale});
  // Distances run between page centres, hence half a page is added. With half 500, widest 1200 and
  // an other-pages scale of 0.5 this gives 500 + 300 + 16 = 816, so the near edge of such a page
  // lies 16 units past the screen's edge.
  c->SpaceBetweenSelectedAndAdjacentPages =
      std::max(leastAdjacentSpacing_, half + widest * 0.5f * c->OtherPagesItemsScale + kSlack);
  // Only pages wholly past the edge are switched off, or one would pop in on its way onto the screen.
  c->disableDistantElements =
      W::Functional::Option<float>(std::max(leastDisableDistance_, half + widest * 0.5f * largest + kSlack));
}

void CarSelectScreen::update() {
  keepOtherPagesOffScreen();
  const float dt = engine().time().deltaTime();
  // Loops by index and reads the size again on each pass, because an end callback may start
  // another animation and so grow the vector.
  for (std::size_t i = 0; i < anims_.size(); ++i) {
    if (!anims_[i]) continue;
    Anim& a = *anims_[i];
    a.time += dt;
    // A duration of zero or less finishes on the first update, with one tick at 1.
    const float t = a.duration <= 0 ? 1.0f : std::min(1.0f, a.time / a.duration);
    if (a.tick) a.tick(t);
    if (t >= 1.0f) {
      // The end callback is moved out before the slot is emptied. Resetting destroys the Anim that
      // owns it, and emptying the slot first lets the callback start a new animation there without
      // losing it.
      auto done = std::move(a.done);
      anims_[i].reset();
      if (done) done();
    }
  }
}

// Keeps the cars that are unlocked themselves or fall within the unlocked count, in world order.
// The last chosen car is then brought to the last page of cars, beside the unlock page if there is
// one.
std::vector<CarPtr> CarSelectScreen::getPlayableCarList(const std::vector<CarPtr>& worldCars,
                                                        std::int32_t unlockedCarCount,
                                                        const std::string& lastUniqueId,
                                                        std::int32_t itemsPerPage) {
  std::vector<CarPtr> kept;
  for (std::size_t i = 0; i < worldCars.size(); ++i)
    if (worldCars[i]->isUnlocked->value() || static_cast<std::int32_t>(i) < unlockedCarCount)
      kept.push_back(worldCars[i]);
  if (kept.empty() || itemsPerPage <= 0) return kept;
  const auto it = std::find_if(kept.begin(), kept.end(), [&](const CarPtr& c) {
    return c->binding->uniqueIdentifier() == lastUniqueId;
  });
  if (it == kept.end()) return kept;
  const auto i = static_cast<std::int32_t>(it - kept.begin());
  const auto last = static_cast<std::int32_t>(kept.size()) - 1;
  // With 7 cars, 3 per page and the last choice at index 1, pages 0 and 2 differ, so the order
  // becomes 0, 2, 3, 4, 5, 6, 1. A car already on the last page stays where it is, so the cards
  // there do not shuffle.
  if (i / itemsPerPage != last / itemsPerPage) std::rotate(it, it + 1, kept.end());
  return kept;
}

// The unlock controller is optional in the shared arguments but required by this screen, so its
// absence is reported before anything is built.
std::shared_ptr<CarSelectScreenBase::Init> CarSelectScreen::createScreen(const CreateArgs& args) {
  if (args.carUnlocksControllerOpt.isNone())
    throw std::invalid_argument(fmt::format("{0} needs to be some for {1}. Yay shitty design!",
                                            "carUnlocksControllerOpt", "CarSelectScreen"));
  auto controller = args.carUnlocksControllerOpt.get()->strict();
  return std::make_shared<Init>(*this, args, std::move(controller));
}

// --- pages ------------------------------------------------------------------------------------------------

CarSelectScreen::PageInstantiator::PageInstantiator(std::int32_t itemsPerPage_,
                                                    std::shared_ptr<GridPool> gridPool_,
                                                    std::shared_ptr<ButtonPool> buttonPool_,
                                                    engine::Transform& gridParent_,
                                                    std::function<void(std::int32_t)> buttonClicked_,
                                                    Cars::CarMenuLooks looks)
    : itemsPerPage(itemsPerPage_),
      gridPool(std::move(gridPool_)),
      buttonPool(std::move(buttonPool_)),
      gridParent(gridParent_),
      buttonClicked(std::move(buttonClicked_)),
      looks_(std::move(looks)) {}

// Appends one button and opens a new grid when the previous one is full: at 6 per page, cars 0, 6
// and 12 start a grid. itemsPerPage must be at least 1, which the screen's constructor ensures.
CarButton& CarSelectScreen::PageInstantiator::addNewCar(const CarPtr& car) {
  if (currentIndex % itemsPerPage == 0) {
    auto grid = gridPool->borrow();
    grids.push_back(grid);
    currentGrid = grid;
    grid->transform().setParent(gridParent.get(), false);
    grid->setActive(true);
  }
  auto button = buttonPool->borrow();
  CarButton& b = *button;
  b.transform().setLocalScale(carButtonSize(itemsPerPage));
  b.transform().setParent(&currentGrid->transform(), false);
  if (auto* g = b.greenTextBackground.get()) g->setActive(false);
  std::shared_ptr<W::Reactive::ISubscription> subscription;
  if (auto* click = b.click.get()) {
    // The index is copied now because currentIndex moves on. It is the car's position in the
    // screen's list, so cars must be added here in the same order as there.
    const std::int32_t index = currentIndex;
    auto clicked = buttonClicked;
    // No tracker owns this subscription; it is stored beside the button and ended by resetState or
    // the destructor.
    subscription = click->onClick()->subscribe(W::Functional::NoOpDisposableTracker::instance(),
                                               [clicked, index](const Unit&) { clicked(index); });
  }
  b.setCarWithCurrentParts(car, looks_, 30);
  // The subscription is null when the button has no click part, which both clean-up paths check.
  buttons.emplace_back(button, subscription);
  ++currentIndex;
  return b;
}

CarSelectScreen::PageInstantiator::~PageInstantiator() {
  for (auto& entry : buttons)
    if (entry.second) entry.second->unsubscribe();
}

// Makes the instantiator ready to start again at index 0. Clicks are unsubscribed before a button
// goes back to its pool, or a reused button would also report its old index. Buttons and grids
// that were destroyed meanwhile are forgotten instead of released.
void CarSelectScreen::PageInstantiator::resetState() {
  currentIndex = 0;
  for (auto& [button, subscription] : buttons) {
    if (subscription) subscription->unsubscribe();
    if (auto* b = button.get()) {
      b->showCarSprite->setValue(false);
      buttonPool->release(button);
    }
  }
  for (auto& g : grids)
    if (g.get()) gridPool->release(g);
  buttons.clear();
  grids.clear();
  currentGrid = {};
}

// --- the standard screen ----------------------------------------------------------------------------------

CarSelectScreen::Init::Init(CarSelectScreen& backing_, const CreateArgs& args,
                            std::shared_ptr<CarUnlocksController> controller)
    : backing(backing_),
      world(args.world),
      selectedCar(args.selectedCar),
      itemsPerPage(std::max<std::int32_t>(
          1, static_cast<std::int32_t>(std::min<std::uint32_t>(
                 Configuration::DefaultGameConfigs::voxs()->carSelectCfg().itemsPerPage,
                 static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))))),
      lastUniqueId(args.storage->str("lastCarSku|" + args.world->name(), "")),
      carToUnlockForWorld(args.storage->opt<std::string>("carToUnlockForWorld|" + args.world->name(), {},
                                                         W::Data::serialization::SerializedRW::str())) {
  // These parts are used later without a null check in several places, so a template lacking one
  // fails here. The arrows, their buttons and the swipe part are optional.
  if (!backing_.carousel.get() || !backing_.pagination.get() || !backing_.carUnlockPrefab.get() ||
      !backing_.gridPrefab.get() || !backing_.buttonPrefab.get() || !backing_.darkenBackground.get())
    throw std::runtime_error(
        "CarSelectScreen template: carousel, pagination, page, button, unlock page and "
        "darkening are required");
  // Starts hidden and fully transparent, so that the first darkening fades in from nothing.
  if (auto* d = backing_.darkenBackground.get()) {
    d->sceneObject().setActive(false);
    auto c = d->color();
    c.a = 0;
    d->setColor(c);
  }
  // Page and button templates wait inactive inside the screen's template.
  backing_.gridPrefab->setActive(false);
  backing_.buttonPrefab->sceneObject().setActive(false);
  backing_.carUnlockPrefab->sceneObject().setActive(false);

  engine::Handle<engine::SceneObject> gridTemplate(*backing_.gridPrefab);
  engine::Handle<CarButton> buttonTemplate(*backing_.buttonPrefab);
  // The pools capture this transform by reference and create their objects under it, so they must
  // not create anything after the screen's object is gone.
  auto& home = backing_.transform();
  gridPool_ = PageInstantiator::GridPool::a(PageInstantiator::GridPool::Init::withReparenting(
      "Grid pool",
      [gridTemplate, &home]() -> engine::Handle<engine::SceneObject> {
        return engine::Handle<engine::SceneObject>(engine::instantiate(*gridTemplate, &home));
      },
      {}, {}, false, &home));
  buttonPool_ = PageInstantiator::ButtonPool::a(PageInstantiator::ButtonPool::Init::withReparenting(
      "Car button pool",
      [buttonTemplate, &home]() -> engine::Handle<CarButton> {
        return engine::Handle<CarButton>(engine::instantiate(*buttonTemplate, &home));
      },
      {}, {}, false, &home));

  auto& carouselTransform = backing_.carousel->transform();
  unlockPage_ = engine::Handle<Cars::CarUnlockBinding>(
      engine::instantiate(*backing_.carUnlockPrefab, &carouselTransform));
  // The template was switched off above, and this copy is switched on. From then on
  // commitCarouselPages decides whether it shows.
  unlockPage_->sceneObject().setActive(true);

  const auto promotion = CarSelectScreen::greedyGameCarSelectData(args, backing_.transform());
  // The controller calls unlockedNewCar on this object, so it is disposed when the screen is.
  carUnlocksData_ = std::make_shared<WorldCarUnlocksController>(
      args.world->carsSkinModelsWithoutDefaultCars, carToUnlockForWorld, *unlockPage_, args.ads,
      baseScreenName(), [this](const CarPtr& car) { unlockedNewCar(car); }, args.analytics,
      std::move(controller), args.looks, promotion.map([](const CarSelectScreen::GreedyGameCarSelectData& d) {
        return d.promoCarData.carBinding();
      }),
      args.pick, args.clock, promotion);

  pageInstantiator_ = std::make_unique<PageInstantiator>(
      itemsPerPage, gridPool_, buttonPool_, carouselTransform, [this](std::int32_t i) { buttonClicked(i); },
      args.looks);

  // Inputs: the arrows and pagination move the pages unless the controls are off.
  if (auto* prev = backing_.prevButton.get())
    prev->onClick()->subscribe(tracker, [this](const Unit&) {
      if (!turnOffControls->value()) carousel().prevPage();
    });
  if (auto* next = backing_.nextButton.get())
    next->onClick()->subscribe(tracker, [this](const Unit&) {
      if (!turnOffControls->value()) carousel().nextPage();
    });
  // The dots count from 1 and the carousel from 0: dot 3 leads to page 2, and page 2 lights dot 3
  // in the subscription below.
  backing_.pagination->click().subscribe(tracker, [this](const std::int32_t& n) {
    if (!turnOffControls->value()) carousel().setPageAnimated(n - 1);
  });
  carousel().page()->subscribe(tracker, [this](const std::int32_t& p) {
    if (auto* bar = backing->pagination.get()) bar->setActiveActions(static_cast<float>(p + 1));
    refreshVisibleCars(p);
  });
  turnOffControls->subscribe(tracker, [this](const bool& off) { movementEnabled = !off; });
  if (auto* s = backing_.swipe.get())
    s->swipe()->subscribe(tracker, [this](const W::Components::SwipeDirection& d) {
      if (movementEnabled) carousel().handleCarouselSwipe(d);
    });

  // Two sources can ask for darkness, this screen's own flag and the unlock animation. The light
  // returns when both are off.
  W::Reactive::RxValOps::zip(darkenBackgroundActive, carUnlocksData_->isUnlockAnimating(),
                             [](const bool& a, const bool& b) { return a || b; })
      ->subscribe(tracker, [this](const bool& on) { darken(on); });

  pageCount->subscribe(tracker, [this](const std::int32_t& n) {
    if (auto* bar = backing->pagination.get()) {
      // At least one dot is configured even with no pages. The bar itself shows for 2 to 10 pages;
      // with 11 the arrows remain and the dots are hidden.
      bar->setMaxActions(std::max(1, n));
      bar->sceneObject().setActive(n >= 2 && n <= 10);
    }
    for (auto* arrow : {backing->leftArrow.get(), backing->rightArrow.get()})
      if (arrow) arrow->setActive(n > 1);
  });
}

// Running animations live in the template object and call back into this one, so they are dropped
// first, without their end callbacks. The template may already be gone.
CarSelectScreen::Init::~Init() {
  if (auto* b = backing.get()) b->anims_.clear();
  presentationTracker_.Dispose();
  tracker.Dispose();
  if (carUnlocksData_) carUnlocksData_->Dispose();
}

engine::Handle<engine::SceneObject> CarSelectScreen::Init::sceneObject() const {
  if (const auto* b = backing.get()) return engine::Handle<engine::SceneObject>(b->sceneObject());
  return {};
}

std::shared_ptr<W::Reactive::IRxVal<bool>> CarSelectScreen::Init::coinsViewEnabled() const {
  return constant(true);
}
std::shared_ptr<W::Reactive::IRxVal<bool>> CarSelectScreen::Init::expViewEnabled() const {
  return constant(false);
}
std::shared_ptr<W::Reactive::IRxVal<bool>> CarSelectScreen::Init::premiumCurrencyViewEnabled() const {
  return constant(false);
}

void CarSelectScreen::Init::disposeWorldBoundedScreen() {
  // The darkening and the presentation call back into this screen.
  if (auto* b = backing.get()) b->anims_.clear();
  presentationTracker_.Dispose();
  if (pageInstantiator_) pageInstantiator_->resetState();
  CarSelectScreenPaged::Init::disposeWorldBoundedScreen();
  if (carUnlocksData_) carUnlocksData_->Dispose();
}

// Rebuilds list, buttons and pages from scratch. The order matters: the list before the buttons,
// the buttons before the carousel's pages, and the pages before measuring and choosing the opening
// one.
void CarSelectScreen::Init::initPages() {
  pageInstantiator_->resetState();
  cars = getPlayableCarList(world->carsSkinModels, world->binding->unlockedCarCount(), lastUniqueId->value(),
                            itemsPerPage);

  const auto cfg = Configuration::DefaultGameConfigs::voxs()->carSelectCfg();
  auto& c = carousel();
  // These three values are the limits that keepOtherPagesOffScreen works from: it may widen the
  // two distances and lower the scale, but not the other way round.
  backing->leastAdjacentSpacing_ = static_cast<float>(cfg.spaceBetweenSelectedAndAdjacentPages);
  backing->leastDisableDistance_ = 1300.0f;
  backing->tunedSelectedScale_ = cfg.selectedPageItemsScale;
  c.SpaceBetweenOtherPages = cfg.spaceBetweenOtherPages;
  c.SelectedPageItemsScale = cfg.selectedPageItemsScale;
  c.OtherPagesItemsScale = cfg.otherPagesItemsScale;
  c.AdjacentToSelectedPageItemsScale = cfg.adjacentToSelectedPageItemsScale;
  c.wrapCarouselAround = cfg.wrapCarouselAround;

  const bool offers = carUnlocksData_->currentUnlockableCar().isSome();
  // If the last chosen car is not in the list, the start is the last car when an unlock is on
  // offer and the first car otherwise. An empty list can give -1, which is raised to 0 below.
  std::int32_t initial = offers ? static_cast<std::int32_t>(cars.size()) - 1 : 0;
  for (std::size_t i = 0; i < cars.size(); ++i)
    if (cars[i]->binding->uniqueIdentifier() == lastUniqueId->value()) {
      initial = static_cast<std::int32_t>(i);
      break;
    }
  for (const auto& car : cars) pageInstantiator_->addNewCar(car);
  const std::int32_t n = commitCarouselPages();
  backing->keepOtherPagesOffScreen();
  // Someone who left from the unlock page returns to the last page. Otherwise the car's index
  // gives the page: index 7 at 3 per page opens page 2, held within the existing pages.
  const std::int32_t opening = whenLeavingScreenWasOnCarUnlockPage
                                   ? n - 1
                                   : std::clamp(std::max(initial, 0) / itemsPerPage, 0, std::max(0, n - 1));
  c.setPageInstantly(opening);
  c.forceUpdate();
  // Called directly because the buttons are new even when the page number is the same as before.
  refreshVisibleCars(c.page()->value());
  if (carUnlocksData_->shouldForceUnlock()) forceUnlock();
}

// Lists the car grids first and the unlock page last, so a car's page stays index / itemsPerPage.
// 7 cars at 3 per page give 3 grids, or 4 pages with the unlock page. The offer is read afresh, so
// after an unlock the page goes away if nothing more is on offer.
std::int32_t CarSelectScreen::Init::commitCarouselPages() {
  auto& c = carousel();
  const bool listUnlockPage = carUnlocksData_->currentUnlockableCar().isSome();
  c.editElements(
      [&](std::vector<W::Components::ui::CarouselSceneObject>& elements) {
        elements.clear();
        for (auto& g : pageInstantiator_->grids)
          if (auto* o = g.get()) elements.emplace_back(*o);
        if (listUnlockPage) elements.emplace_back(unlockPage_->sceneObject());
      },
      false);
  if (auto* page = unlockPage_.get()) page->sceneObject().setActive(listUnlockPage);
  c.forceUpdate();
  pageCount->setValue(c.elementsCount());
  return c.elementsCount();
}

// Shows the sprites of the given page and its two neighbours, wrapping at the ends, so they are
// present when a slide begins. With 5 pages and page 0 these are pages 0, 1 and 4. The unlock page
// counts towards n but has no buttons here.
void CarSelectScreen::Init::refreshVisibleCars(std::int32_t a) {
  if (!pageInstantiator_) return;
  const std::int32_t n = pageCount->value();
  for (std::size_t i = 0; i < pageInstantiator_->buttons.size(); ++i) {
    auto* b = pageInstantiator_->buttons[i].first.get();
    if (!b) continue;
    const std::int32_t p = static_cast<std::int32_t>(i) / itemsPerPage;
    b->highPriority->setValue(p == a);
    b->showCarSprite->setValue(p == a || p == modPositive(a + 1, n) || p == modPositive(a - 1, n));
  }
}

void CarSelectScreen::Init::buttonClicked(std::int32_t index) {
  if (turnOffControls->value()) return;
  if (index < 0 || static_cast<std::size_t>(index) >= cars.size()) return;
  const std::int32_t page = index / itemsPerPage;
  // A click on a card of a neighbouring page brings that page to the middle and chooses nothing; a
  // further click then picks the car.
  if (page != carousel().page()->value()) {
    carousel().setPageAnimated(page);
    return;
  }
  // Holds its own copy of the pointer, since listeners to the click may cause the list to be
  // rebuilt.
  const CarPtr car = cars[static_cast<std::size_t>(index)];
  lastUniqueId->setValue(car->binding->uniqueIdentifier());
  _carClick->push(car);
  if (selectedCar) selectedCar->setValue(W::Functional::Option<CarPtr>(car));
}

// Switching on blocks the controls at once; they come back when the fade-out has ended. Both fades
// share a slot, so darkening again during a fade-out also discards its end callback, which would
// otherwise release the controls too early.
void CarSelectScreen::Init::darken(bool on) {
  auto* b = backing.get();
  auto* image = b ? b->darkenBackground.get() : nullptr;
  if (!image) return;
  const float duration = b->darkenBackgroundTweenDurationS;
  engine::Handle<engine::Image> img(*image);
  // Makes a tick that moves the alpha linearly to its target: from 0 to 0.7 it is 0.35 halfway. A
  // fade that is turned round midway continues from the alpha reached so far.
  auto fadeTo = [img](float alpha) {
    auto from = std::make_shared<W::Functional::Option<engine::Color>>();
    return [img, alpha, from](float t) {
      auto* i = img.get();
      if (!i) return;
      // The fade starts from the colour at its first frame, so a colour set right after it began counts.
      if (from->isNone()) *from = W::Functional::Option<engine::Color>(i->color());
      const engine::Color f = from->get();
      i->setColor(engine::Color{0, 0, 0, f.a + (alpha - f.a) * t});
    };
  };
  // The arrows and dots go behind the darkening while it is on, and back in front of the pages after.
  auto arrowsBehind = [b](bool behind) {
    auto* dark = b->darkenBackground.get();
    auto* pages = b->carousel.get();
    if (!dark || !pages) return;
    for (engine::SceneObject* o : {b->leftArrow.get(), b->rightArrow.get(),
                                   b->pagination.get() ? &b->pagination->sceneObject() : nullptr}) {
      // Sibling positions can be compared only under one parent, so a part placed elsewhere in the
      // template is left alone.
      if (!o || o->parent() != dark->sceneObject().parent() || o->parent() != pages->sceneObject().parent())
        continue;
      // Positions are read again for each part, because moving the previous one shifts its
      // siblings.
      const auto darkIndex = dark->transform().siblingIndex();
      const auto pagesIndex = pages->transform().siblingIndex();
      const auto index = o->transform().siblingIndex();
      // With the darkening at 5 and an arrow at 7, the arrow takes place 5 and the darkening moves
      // up to 6, in front of it.
      if (behind && index > darkIndex) o->transform().setSiblingIndex(darkIndex);
      if (!behind && index < pagesIndex) o->transform().setSiblingIndex(pagesIndex);
    }
  };
  if (on) {
    darkened_ = true;
    arrowsBehind(true);
    image->sceneObject().setActive(true);
    turnOffControls->setValue(true);
    b->animate(kDarkenSlot, {duration, 0, fadeTo(0.7f), {}});
  } else if (darkened_ && image->sceneObject().activeInHierarchy()) {
    // Clearing the flag makes a repeated off signal do nothing, as does an off signal that comes
    // before any darkening.
    darkened_ = false;
    b->animate(kDarkenSlot, {duration, 0, fadeTo(0.0f), [this, img, arrowsBehind] {
                               arrowsBehind(false);
                               // The controls and the hidden image are settled before the event
                               // goes out, so listeners see the screen in its normal state.
                               turnOffControls->setValue(false);
                               if (auto* i = img.get()) i->sceneObject().setActive(false);
                               onDarkenFadeOut->push(Unit{});
                             }});
  }
}

// Presents a newly unlocked car. The car and its button are appended together to keep their
// indexes equal, and the pages are committed before any movement so that the carousel knows a
// newly opened grid.
void CarSelectScreen::Init::unlockedNewCar(const CarPtr& newCar) {
  cars.push_back(newCar);
  CarButton& button = pageInstantiator_->addNewCar(newCar);
  // Lifts the button to another layer for the presentation; it returns to the "Car" layer once the
  // darkening has faded out.
  button.layerOffsetRef->setValue({"Foreground", 300});
  button.showCarSprite->setValue(true);
  const std::int32_t n = commitCarouselPages();
  darkenBackgroundActive->setValue(true);

  engine::Handle<CarButton> handle(button);
  // addNewCar has already given the button its full size, so it is shrunk to nothing here and
  // grown back later.
  button.transform().setLocalScale({0, 0, 0});
  const engine::Vector3 size = carButtonSize(itemsPerPage);

  auto& c = carousel();
  // Jumps to the last page and slides from there to the car. With the 7th car at 3 per page and
  // another unlock on offer there are 4 pages, so it slides from page 3 to page 2. Without another
  // offer it is already on page 2.
  c.setPageInstantly(std::max(0, n - 1));
  const auto it = std::find(cars.begin(), cars.end(), newCar);
  const std::int32_t index = it == cars.end() ? n : static_cast<std::int32_t>(it - cars.begin());
  c.setPageAnimated(index / itemsPerPage);
  turnOffControls->setValue(true);

  auto grow = [this, handle, size] {
    auto* b = backing.get();
    if (!b) return;
    b->animate(kGrowSlot, {1.0f, 0,
                           [handle, size](float t) {
                             if (auto* btn = handle.get()) btn->transform().setLocalScale(size * t);
                           },
                           [this, handle] {
                             // Lets the light return now that the button has its full size. The
                             // darkening's slot comes before this one in update, so the fade
                             // cannot end before the subscription below is in place.
                             darkenBackgroundActive->setValue(false);
                             if (auto* btn = handle.get())
                               if (auto* g = btn->greenTextBackground.get()) g->setActive(true);
                             // The subscription stays until the presentation tracker is disposed,
                             // so the flag keeps later fades from touching this button again.
                             auto once = std::make_shared<bool>(false);
                             onDarkenFadeOut->subscribe(presentationTracker_, [handle, once](const Unit&) {
                               if (*once) return;
                               *once = true;
                               if (auto* btn = handle.get()) btn->layerOffsetRef->setValue({"Car", 0});
                             });
                           }});
  };
  // Growing waits for the slide to end. If the carousel is already within the threshold and at
  // rest, there is no movement to wait for, and the growing starts straight away.
  const float distance = std::abs(c.currentPosition().pages - static_cast<float>(c.targetPageValue()));
  if (distance >= c.moveCompletedEventThreshold || c.isMoving()) {
    auto once = std::make_shared<bool>(false);
    c.movementComplete()->subscribe(presentationTracker_, [grow, once](const Unit&) {
      if (*once) return;
      *once = true;
      grow();
    });
  } else {
    grow();
  }
}

// Leads the player to the unlock page on the dark background. The controls are off by then, but
// the carousel is moved directly, which that block does not affect. The darkness requested here
// ends when unlockedNewCar has finished growing the new button.
void CarSelectScreen::Init::forceUnlock() {
  darkenBackgroundActive->setValue(true);
  auto& page = carUnlocksData_->carUnlockBinding();
  page.setActiveFingerAnimations(true);
  // The fade reads its starting colour on its first tick, so this makes it begin from fully
  // transparent.
  if (auto* d = backing->darkenBackground.get()) d->setColor(engine::Color{0, 0, 0, 0});
  carousel().setPageAnimated(carousel().elementsCount() - 1);
  auto once = std::make_shared<bool>(false);
  auto* binding = &page;
  page.unlockClicked()->subscribe(presentationTracker_, [binding, once](const Unit&) {
    if (*once) return;
    *once = true;
    binding->setActiveFingerAnimations(false);
  });
}

void CarSelectScreen::Init::onEnter() {
  CarSelectScreenPaged::Init::onEnter();
  if (auto* preview = carUnlocksData_->carUnlockBinding().nextUnlockableCar())
    preview->showCarSprite->setValue(true);
  // Comes after the base class has entered, and rebuilds the pages on every visit, since onLeave
  // gave the buttons back.
  initPages();
  // The car buttons are made here: they are named "Car <id>" for scripted clicks.
  auto& buttons = pageInstantiator_->buttons;
  for (std::size_t i = 0; i < buttons.size() && i < cars.size(); ++i)
    if (auto* b = buttons[i].first.get())
      b->sceneObject().setName("Car " + cars[i]->binding->uniqueIdentifier());
}

void CarSelectScreen::Init::onLeave() {
  pageInstantiator_->resetState();
  auto& c = carousel();
  // Remembered for the next initPages. The unlock page is the last element, so with 4 pages this
  // is true on page 3, provided a car is on offer. The carousel still lists its pages here,
  // although the buttons have gone back to the pool.
  whenLeavingScreenWasOnCarUnlockPage =
      carUnlocksData_->currentUnlockableCar().isSome() && c.page()->value() == c.elementsCount() - 1;
  if (auto* preview = carUnlocksData_->carUnlockBinding().nextUnlockableCar())
    preview->showCarSprite->setValue(false);
  CarSelectScreenPaged::Init::onLeave();
}

// While the controls are off the back key is swallowed, so an unlock presentation cannot be left
// halfway.
bool CarSelectScreen::Init::handleBack() {
  if (turnOffControls->value()) return true;
  return CarSelectScreenPaged::Init::handleBack();
}

// Pairs the promoted car with the screen's transform, or returns an empty option when the
// arguments carry no promotion.
W::Functional::Option<CarSelectScreen::GreedyGameCarSelectData> CarSelectScreen::greedyGameCarSelectData(
    const CreateArgs& args, engine::Transform& backing) {
  if (args.promoCarData.isNone()) return {};
  return W::Functional::Option<GreedyGameCarSelectData>(
      GreedyGameCarSelectData{args.promoCarData.get(), engine::Handle<engine::Transform>(&backing)});
}

}  // namespace Assets::Code::Screens::Forwarded
