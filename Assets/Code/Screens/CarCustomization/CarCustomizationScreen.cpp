// Sections, in order:
//   the part list's tiles          CarPartListItemSelect / Remove: their looks, picture loading, reset
//   the screen's editor fields     CarCustomizationScreen::fields
//   the screen                     CarCustomizationScreen::Init: its tab buttons
//   one visit (RefreshInit)        the tutorial steps, the opening animations, the tab panels, placing the
//                                  part tiles and their pictures, refreshing them, and disposal
#include "Assets/Code/Screens/CarCustomization/CarCustomizationScreen.hpp"

#include "Assets/Code/Screens/CarCustomization/NpcCarPartInitializer.hpp"
#include "Assets/Code/Screens/CarCustomization/TutorialVeil.hpp"
#include "Assets/Code/UI/RectScaleHelpers.hpp"
#include "engine/log/Log.hpp"

#include <stdexcept>

#include "Assets/Vendor/WrenLib/Data/RngSeeder.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenCallback.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Screens::CarCustomization {

namespace W = com::quillbeam::WrenLib;
using W::Functional::Unit;

namespace {
// The lambda runs during static initialisation, before any screen is built, and its result exists
// only to make that happen. A component type added to this screen needs its own line here to be
// found by name.
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<CarCustomizationScreen>("CarCustomizationScreen");
  engine::registerComponentType<CarPartListItemSelect>("CarPartListItemSelect");
  engine::registerComponentType<CarPartListItemRemove>("CarPartListItemRemove");
  engine::registerComponentType<VerticalLayoutSeparator>("VerticalLayoutSeparator");
  engine::registerComponentType<CarCustomizationGarageBinding>("CarCustomizationGarageBinding");
  engine::registerComponentType<NpcCarPartInitializer>("NpcCarPartInitializer");
  engine::registerComponentType<TutorialVeil>("TutorialVeil");
  return true;
}();

// Picks the flat colour a tile shows until its picture is placed. A part with no colour gets light
// blue, a two-colour part shows its primary colour, and any other kind of colour data ends up
// white.
engine::Color partSwatchColor(const Cars::CarPartModel<>& part) {
  if (part.colorOpt().isNone()) return engine::Color(0.55f, 0.75f, 1.0f, 1);
  const Cars::ColorData* c = part.colorOpt().get();
  // A tint is either an overlay or a multiply colour: the swatch shows the one that is there.
  auto shown = [](const Cars::MaterialColorData& m) {
    return m.overlay().a > 0 ? m.overlay() : m.multiply();
  };
  if (const auto* s = dynamic_cast<const Cars::SingleColorData*>(c)) return shown(s->color());
  if (const auto* d = dynamic_cast<const Cars::DoubleColorData*>(c)) return shown(d->primaryColor());
  return engine::Color::white();
}

// Both overloads ignore a missing target, so optional editor fields can be passed straight in
// without a check at the call.
void setActive(engine::RectTransform* r, bool on) {
  if (r != nullptr) r->sceneObject().setActive(on);
}
void setActive(const engine::Handle<engine::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->setActive(on);
}
}  // namespace

// The select and remove tiles call this first from their own fields(), so a field added here
// reaches both kinds of tile.
void CarPartListItemBase::fields(engine::FieldVisitor& v) {
  v.field("baseRect", baseRect);
  v.field("setPartGO", setPartGO);
  v.field("coloredBackgroundGO", coloredBackgroundGO);
  v.field("selectedScale", selectedScale);
}

// Applies the part of a look that both tile kinds share. It sets the scale on every call, so a
// tile that loses the selection goes back to 1 at the next refresh.
void CarPartListItemBase::applyLook(const TileLook& look) {
  setActive(setPartGO, look.setPartGO);
  setActive(coloredBackgroundGO, look.coloredBackgroundGO);
  if (auto* r = baseRect.get()) {
    // The last sibling is drawn over the others, so the enlarged tile is not covered by its
    // neighbours.
    if (look.onTop) r->setAsLastSibling();
    const float s = look.onTop ? selectedScale : 1.0f;
    r->setLocalScale({s, s, 1});
  }
}

void CarPartListItemSelect::fields(engine::FieldVisitor& v) {
  CarPartListItemBase::fields(v);
  v.field("lockedGO", lockedGO);
  v.field("lockedSelectedGO", lockedSelectedGO);
  v.field("_unlockWithAdGO", _unlockWithAdGO);
  v.field("_visualsParentShadowed", _visualsParentShadowed);
  v.field("_visualsParentBig", _visualsParentBig);
  v.field("_selectClick", _selectClick);
  v.field("_unlockWithCoins", _unlockWithCoins);
  v.field("_unlockWithAd", _unlockWithAd);
  v.field("priceText", priceText);
}

// Both the loader and the colour pointer may be null. A Some holding a null pointer prints as
// None, the same way tryInitElement treats it.
std::string toString(const CarPartListItemSelect::LoaderData& d) {
  const std::string loader = d.loader ? d.loader->ToString() : std::string("null");
  const std::string color = d.maybeColorData.isSome() && d.maybeColorData.get() != nullptr
                                ? "Some(" + d.maybeColorData.get()->name() + ")"
                                : std::string("None");
  return "LoaderData(loader: " + loader + ", maybeColorData: " + color + ")";
}

// Destroys the picture's whole object, not just the sprites component. The handle is cleared so
// that a later call finds nothing to destroy.
void CarPartListItemSelect::destroyPicture() {
  if (auto* p = currentSprites_.get()) p->sceneObject().destroy();
  currentSprites_ = nullptr;
}

// Drops the old picture and loads the template of the new one, but does not create the copy: that
// is left to tryInitElement, which the late frame calls. With no data, no loader or a failed load,
// no template is left waiting and the tile stays without a picture.
void CarPartListItemSelect::setLoader(const W::Functional::Option<LoaderData>& data,
                                      Cars::ICarMaterialFactory* materialFactory) {
  materialFactory_ = materialFactory;
  currentLoader_ = data;
  destroyPicture();
  spritesPrefabToInitialize_ = nullptr;
  if (data.isNone() || !data.get().loader) return;
  try {
    spritesPrefabToInitialize_ = data.get().loader->loadSync();
  } catch (const std::exception& e) {
    // A part without a picture keeps the tile's swatch.
    engine::Log::error(std::string("no picture for a part tile: ") + e.what());
  }
}

// Turns the waiting template into a picture inside the tile. False means only that nothing was
// waiting. True means the template was used up, even if no picture came of it, so the caller must
// look at currentSprites() to learn whether one is there.
bool CarPartListItemSelect::tryInitElement() {
  const engine::Template* templ = spritesPrefabToInitialize_.get();
  if (templ == nullptr) return false;
  // Cleared before any of the early returns, so a template that cannot be placed is tried once and
  // not again on every frame.
  spritesPrefabToInitialize_ = nullptr;
  engine::RectTransform* shadowed = _visualsParentShadowed.get();
  engine::RectTransform* big = _visualsParentBig.get();
  // The template's own flag picks the place; the copy is made first to read it.
  engine::RectTransform* parent = big != nullptr ? big : shadowed;
  if (parent == nullptr) return true;
  engine::SceneObject* copy = templ->instantiate(*parent);
  auto* sprites = copy != nullptr ? copy->getComponent<Cars::CarPartSpritesBase>() : nullptr;
  // A copy without the sprites component cannot be measured or coloured, so it is destroyed here
  // rather than left in the tile.
  if (sprites == nullptr) {
    if (copy != nullptr) copy->destroy();
    return true;
  }
  // The copy starts under the big parent and moves only if it asks for a shadow and a separate
  // shadowed parent exists. With just one parent present, it stays there whatever the flag says.
  if (sprites->enableUiShadow() && shadowed != nullptr && shadowed != parent) {
    copy->transform().setParent(shadowed, false);
    parent = shadowed;
  }
  // Only the parent that holds the picture is shown. This comes after the possible move above,
  // since parent may have changed there.
  if (shadowed != nullptr) shadowed->sceneObject().setActive(parent == shadowed);
  if (big != nullptr) big->sceneObject().setActive(parent == big);
  copy->setActive(true);
  copy->forEachInTree([](engine::SceneObject& x) { x.setLayer(5); });
  copy->transform().setLocalPosition({0, 0, 0});
  // Fitting needs the final parent, whose rect is the space to fill, so it has to follow the
  // choice of parent.
  RectScaleHelpers::fitRescaleUIElement(parent->rect(), sprites->uiPositioningRect(), *copy,
                                        RectScaleHelpers::Alignment::Center);
  // The colour goes on this copy's sprites. Without a colour the picture keeps the template's
  // look, and without a factory of its own the tile uses the standard one.
  if (currentLoader_.isSome() && currentLoader_.get().maybeColorData.isSome() &&
      currentLoader_.get().maybeColorData.get() != nullptr)
    Cars::applyTo(*currentLoader_.get().maybeColorData.get(), *sprites,
                  materialFactory_ != nullptr ? *materialFactory_ : Cars::CarMaterialFactory::standard());
  // Set last, so every early return above leaves it null, which showPartPicture reads as a reason
  // to keep the swatch.
  currentSprites_ = sprites;
  return true;
}

// Forgets both the picture on show and one still waiting to be placed, so a queued placement that
// runs later finds no template and does nothing.
void CarPartListItemSelect::reset() {
  currentLoader_ = {};
  spritesPrefabToInitialize_ = nullptr;
  destroyPicture();
  if (auto* r = baseRect.get()) r->setLocalScale({1, 1, 0});
}

void CarPartListItemRemove::fields(engine::FieldVisitor& v) {
  CarPartListItemBase::fields(v);
  v.field("_selectButton", _selectButton);
}

void VerticalLayoutSeparator::fields(engine::FieldVisitor& v) {
  v.field("baseTransform", baseTransform);
  v.field("text", text);
}

void CarCustomizationScreen::fields(engine::FieldVisitor& v) {
  v.field("confirmButton", confirmButton);
  v.field("playButton", playButton);
  v.field("resetButton", resetButton);
  v.field("randomizeButton", randomizeButton);
  v.field("accessoriesButton", accessoriesButton);
  v.field("wheelsButton", wheelsButton);
  v.field("bodyButton", bodyButton);
  v.field("characterButton", characterButton);
  v.field("visualEffectsButton", visualEffectsButton);
  v.field("partLayoutItemPrefab", partLayoutItemPrefab);
  v.field("removeLayoutItemPrefab", removeLayoutItemPrefab);
  v.field("separatorPrefab", separatorPrefab);
  v.field("partsLayout", partsLayout);
  v.field("_carTitleOpt", _carTitleOpt);
  v.field("carDisplayParent", carDisplayParent);
  v.field("bgParent", bgParent);
  v.field("loadingSpinner", loadingSpinner);
  v.field("_carShadow", _carShadow);
  v.field("mainPanel", mainPanel);
  v.field("bottomButtonsParent", bottomButtonsParent);
  v.field("tint", tint);
  v.field("resetButtonToggle", resetButtonToggle);
  v.field("_tutorialHandPrefab", _tutorialHandPrefab);
  v.field("_tutorialHole1", _tutorialHole1);
  v.field("_tutorialHole2", _tutorialHole2);
  v.field("partsScroll", partsScroll);
  v.field("rowUnit", rowUnit);
}

// Prepares what stays the same between visits. A configuration is required: None throws before any
// of the scene is touched.
CarCustomizationScreen::Init::Init(CarCustomizationScreen& backing_,
                                   W::Functional::Option<CarCustomizationCfg> cfg_)
    : DefaultScreen(ScreensEnum::CarCustomization, ""),
      backing(backing_),
      cfg(cfg_.isSome() ? cfg_.get() : throw std::logic_error("#get on None!")) {
  // These objects serve as templates for the list. They are hidden here, and placeEntries switches
  // on each copy it makes.
  for (auto* p : std::initializer_list<engine::Component*>{backing_.partLayoutItemPrefab.get(),
                                                           backing_.removeLayoutItemPrefab.get(),
                                                           backing_.separatorPrefab.get()})
    if (p != nullptr) p->sceneObject().setActive(false);
  if (auto* h = backing_._tutorialHandPrefab.get()) h->setActive(false);
  for (auto* h : {backing_._tutorialHole1.get(), backing_._tutorialHole2.get()})
    if (h != nullptr) h->sceneObject().setActive(false);
  // The veil receives handles to the two holes once. The tutorial afterwards only moves, scales
  // and toggles those same objects.
  if (auto* t = backing_.tint.get())
    if (auto* veil = t->getComponent<TutorialVeil>())
      veil->setHoles({backing_._tutorialHole1, backing_._tutorialHole2});
}

CarCustomizationScreen::Init::~Init() = default;

// Gives an empty handle once the screen component is gone, so callers can ask at any time.
engine::Handle<engine::SceneObject> CarCustomizationScreen::Init::sceneObject() const {
  auto* b = backing.get();
  return b ? engine::Handle<engine::SceneObject>(&b->sceneObject()) : engine::Handle<engine::SceneObject>();
}

// Entries may be null where a button is not set in the editor, so whoever walks the list has to
// check each one.
std::vector<Bindings::AnimatedToggleBinding*> CarCustomizationScreen::Init::allToggleButtons() const {
  auto& b = *backing;
  return {b.accessoriesButton.get(), b.bodyButton.get(), b.wheelsButton.get(), b.characterButton.get(),
          b.visualEffectsButton.get()};
}

void CarCustomizationScreen::Init::disableAllTabButtons() {
  for (auto* t : allToggleButtons())
    if (t != nullptr) t->sceneObject().setActive(false);
}

// Shared by all visits and never set back here. The constructor raises it before the animations
// run, so the first visit reads 1 and plays the garage intro, while the second reads 2 and skips
// it.
int CarCustomizationScreen::Init::RefreshInit::refreshCount = 0;

// Sets up one visit from its arguments: background, title, model, buttons, and then either the
// tutorial or the normal panels. Several arguments are moved into the visit, so each of those must
// not be read after that point.
CarCustomizationScreen::Init::RefreshInit::RefreshInit(std::shared_ptr<CarCustomizationScreen::Init> screen,
                                                       Args args)
    : ForwardedScreen<CarCustomizationScreen::Init>(std::move(screen)), showCar_(std::move(args.showCar)) {
  ++refreshCount;
  auto& b = *backing->backing;
  setActive(b.tint, false);
  const auto garage = args.backgroundData.customizationScreenBackground();
  if (garage.isSome() && garage.get().alive()) {
    // Without a background parent the garage goes directly under the screen.
    engine::Transform* parent = b.bgParent.get() ? b.bgParent.get() : &b.transform();
    if (auto* o = garage.get()->instantiate(*parent)) {
      o->setActive(true);
      garageBg_ =
          engine::Handle<CarCustomizationGarageBinding>(o->getComponent<CarCustomizationGarageBinding>());
      // The background lives as long as the visit.
      garageObject_ = engine::Handle<engine::SceneObject>(o);
    }
  }
  setActive(b._carShadow, args.backgroundData.showCustomizationShadow());
  const auto title = b._carTitleOpt.value();
  if (title.isSome())
    if (auto* t = title.get().text()) t->setText(args.carTitle);
  visit_ = std::make_unique<CarCustomizationVisit>(
      args.carId, backing->cfg, std::move(args.fitting), std::move(args.initialParts),
      std::move(args.defaultParts), args.hasRightWheels, args.hasLeftWheels,
      std::move(args.everythingUnlocked), std::move(args.services), W::Data::RngSeeder::global()->nextRng());
  // The buttons must be bound before the tutorial or initPanels runs, because both reach the tab
  // buttons through boundButton. A tab whose button is null is skipped by the tutorial and gets no
  // click handler in initPanels.
  visit_->bindButton(CarPartSelectionTab::Accessories, b.accessoriesButton.get());
  visit_->bindButton(CarPartSelectionTab::Wheels, b.wheelsButton.get());
  visit_->bindButton(CarPartSelectionTab::Body, b.bodyButton.get());
  visit_->bindButton(CarPartSelectionTab::Character, b.characterButton.get());
  visit_->bindButton(CarPartSelectionTab::VisualEffects, b.visualEffectsButton.get());

  // The car for the current choice, at once and on every change.
  visit_->selectedCarParts->subscribe(dt, [this](const PartModelsForSingleCar& parts) {
    auto& bb = *backing->backing;
    if (showCar_ && bb.carDisplayParent.get()) showCar_(parts, *bb.carDisplayParent);
    if (auto* t = bb.resetButtonToggle.get()) t->setEnabled(visit_->resetButtonEnabled());
  });
  // Confirm and play are subscribed before the tutorial starts and stay subscribed through it, so
  // each click checks the flag and does nothing until endTutorial clears it.
  if (auto* f = b.confirmButton.get())
    f->onClick()->subscribe(dt, [this](const Unit&) {
      if (!tutorialRunning_) visit_->confirm();
    });
  if (auto* f = b.playButton.get())
    f->onClick()->subscribe(dt, [this](const Unit&) {
      if (!tutorialRunning_) visit_->play();
    });
  // Tiles hold no state of their own, so whenever the visit recalculates they have to be read
  // again.
  visit_->onReevaluated = [this] { refreshTiles(); };
  // Part pictures are placed in the late frame, within a time budget.
  b.onLateUpdate->subscribe(dt, [this](const Unit&) { placedPartItemContainers_.onLateUpdate(); });
  tutorialWatched_ = std::move(args.tutorialWatched);
  // The pointer is tested first, so value() is not reached without it. A visit with no watched
  // flag runs no tutorial, even when one is forced.
  const bool tutorial =
      tutorialWatched_ &&
      tutorialRuns(args.devForceTutorial, backing->cfg.showCustomizationTutorial, tutorialWatched_->value());
  // runTutorial returns false when there is no item to unlock, and the panels then open at once.
  // When it returns true, endTutorial makes these two calls later, so they must not also be made
  // here.
  if (!tutorial || !runTutorial()) {
    initPanels();
    runAnimations();
  }
}

// Chooses up to two items, darkens the screen around them and starts the first step. If no first
// item is found it returns before changing anything, so the caller can go on as though no tutorial
// had been asked for.
bool CarCustomizationScreen::Init::RefreshInit::runTutorial() {
  auto& b = *backing->backing;
  std::vector<const TabData*> tabs = visit_->tabInits();
  auto first = visit_->collectItemToUnlock(tabs);
  if (!first) return false;
  tutorialSteps_.push_back(*first);
  // The first item's tab is taken out before the second search, so the two steps use different
  // tabs. If the other tabs offer nothing, the tutorial has a single step.
  std::erase(tabs, first->tab);
  if (auto second = visit_->collectItemToUnlock(tabs)) tutorialSteps_.push_back(*second);
  tutorialRunning_ = true;
  // The visit's flag and the reactive value are set as a pair here and in runAnimations. Changing
  // one alone would let the visit and the observers of the value disagree.
  visit_->coinsAndBackPressEnabled = false;
  coinsAndBackPressEnabled_->setValue(false);
  setActive(b.mainPanel, false);
  setActive(b.tint, true);
  if (auto* t = b.tint.get())
    if (auto* g = t->getComponent<engine::Graphic>()) {
      // The original alpha is kept for endTutorial, which puts it back before the tint is used
      // again.
      tintAlpha_ = g->color().a;
      auto c = g->color();
      c.a = 0.75f;
      g->setColor(c);
    }
  // Hidden rather than scaled to nothing: a zero-scale row would stop the pointer reaching the other buttons.
  setActive(b.bottomButtonsParent, false);
  backing->disableAllTabButtons();
  // The hand, and the holes: both start on the car; the car hole closes in on it from far outside the screen.
  if (auto* prefab = b._tutorialHandPrefab.get()) {
    auto* hand = engine::instantiate(*prefab, &b.transform());
    hand->setActive(false);
    handScale_ = hand->transform().localScale();
    tutorialHand_ = engine::Handle<engine::SceneObject>(hand);
  }
  if (auto* car = b.carDisplayParent.get()) {
    const engine::Vector3 at = car->position();
    for (auto* h : {b._tutorialHole1.get(), b._tutorialHole2.get()})
      if (h != nullptr) h->setPosition(at);
  }
  // The second hole stays hidden until animateHoleAndHand sends it to the first target.
  setActive(b._tutorialHole2.get(), false);
  if (auto* h = b._tutorialHole1.get()) {
    h->sceneObject().setActive(true);
    namespace FT = W::Tween::fun_tween;
    const engine::Handle<engine::Transform> hole(*h);
    // The hole shrinks from 20 times its size to its normal size in 2 seconds, so the opening
    // seems to close in on the car.
    carHoleTween_ = FT::TweenManagerExts::managed(
        FT::TweenTimeline::builder()
            .insert(0, FT::Tweener<>::tweenScale(hole, {20, 20, 1}, {1, 1, 1}, FT::Eases::cubicOut, 2.0f))
            .build(),
        FT::TweenTime::OnUpdate);
    carHoleTween_->play(true);
  }
  tutorialStep(0);
  return true;
}

// Shows the hand at a world position and lets it spring from nothing to its remembered size in
// half a second. It does nothing if the hand template was not set.
void CarCustomizationScreen::Init::RefreshInit::createHandAnimation(engine::Vector3 world) {
  namespace FT = W::Tween::fun_tween;
  auto* hand = tutorialHand_.get();
  if (hand == nullptr) return;
  // Placed once active: a rect transform settles its place when it first wakes.
  hand->setActive(true);
  hand->transform().setPosition(world);
  const engine::Handle<engine::Transform> h(hand->transform());
  // Held in a member so that Dispose can stop it if the visit ends while the hand is still
  // growing.
  handTween_ = FT::TweenManagerExts::managed(
      FT::TweenTimeline::builder()
          .insert(0, FT::Tweener<>::tweenScale(h, {0, 0, 1}, handScale_, FT::Eases::elasticOut, 0.5f))
          .build(),
      FT::TweenTime::OnUpdate);
  handTween_->play(true);
}

// Moves the second hole to a target in half a second and then shows the hand there. The target is
// passed as a function, not a point, because it is asked for again on each update. Without a hole
// the hand appears at the target directly.
void CarCustomizationScreen::Init::RefreshInit::animateHoleAndHand(std::function<engine::Vector3()> where) {
  namespace FT = W::Tween::fun_tween;
  auto& b = *backing->backing;
  setActive(tutorialHand_, false);
  auto* hole = b._tutorialHole2.get();
  if (hole == nullptr) {
    createHandAnimation(where());
    return;
  }
  hole->sceneObject().setActive(true);
  // The target is read as the hole moves: a list still settling its scroll moves the tile meanwhile.
  const engine::Handle<engine::Transform> h(*hole);
  const engine::Vector3 from = hole->position();
  // The path is mixed from the fixed start and the current target. From x = 100 towards 300, t =
  // 0.5 gives 200; if the target has moved to 340 by t = 1, the hole still ends exactly at 340.
  // The callback at 0.5 s reads the target once more for the hand.
  holeTween_ = FT::TweenManagerExts::managed(
      FT::TweenTimeline::builder()
          .insert(0, FT::Tweener<>::tweenFloat(0, 1, FT::Eases::quadInOut, 0.5f,
                                               [h, from, where](float t) {
                                                 if (auto* tr = h.get())
                                                   tr->setPosition(from + (where() - from) * t);
                                               }))
          .insert(0.5f, std::make_shared<FT::TweenCallback>([this, where](const FT::TweenCallback::Event& e) {
                    if (e.playingForwards) createHandAnimation(where());
                  }))
          .build(),
      FT::TweenTime::OnUpdate);
  holeTween_->play(true);
}

// Scrolls the parts list so that the item is centred in the view, or as near to it as the ends of
// the list allow. The item must already be placed, since its world corners are measured.
void CarCustomizationScreen::Init::RefreshInit::centerScrollRectToItem(engine::RectTransform& item) {
  auto& b = *backing->backing;
  auto* scroll = b.partsScroll.get();
  auto* content = b.partsLayout.get();
  if (scroll == nullptr || content == nullptr) return;
  const engine::RectTransform* view = scroll->viewport.get()
                                          ? scroll->viewport.get()
                                          : dynamic_cast<const engine::RectTransform*>(&scroll->transform());
  if (view == nullptr) return;
  // Corners 0 and 2 lie opposite each other, so their midpoint is the item's centre wherever its
  // pivot is.
  const auto corners = item.worldCorners();
  const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  const float fromTop = content->rect().yMax() - content->inverseTransformPoint(centre).y;
  const float slack = content->rect().height - view->rect().height;
  // A list no taller than the view has nowhere to scroll, and the division below needs a slack
  // above zero.
  if (slack <= 0) return;
  // With content 1000 high, a view of 400 and an item centre 500 from the top, slack is 600 and
  // top is 300, which gives position 0.5. A centre at 100 would give -100, which is clamped to 0
  // and gives position 1, the top of the list.
  const float top = std::clamp(fromTop - view->rect().height / 2, 0.0f, slack);
  scroll->setVerticalNormalizedPosition(1 - top / slack);
}

// Runs one step: show a single tab, wait for its tap, list its parts, and wait for two taps on the
// item to unlock. It first drops the previous step's subscription and tiles, then calls itself
// with the next index until the steps run out.
void CarCustomizationScreen::Init::RefreshInit::tutorialStep(std::size_t index) {
  auto& b = *backing->backing;
  tutorialDt_.Dispose();
  clearList();
  setActive(b.mainPanel, false);
  if (index >= tutorialSteps_.size()) {
    endTutorial();
    return;
  }
  const TutorialItem step = tutorialSteps_[index];
  auto* toggle = step.tab->boundButton;
  // A tab without a button cannot be tapped, so the step is passed over instead of leaving the
  // player stuck.
  if (toggle == nullptr) {
    tutorialStep(index + 1);
    return;
  }
  backing->disableAllTabButtons();
  toggle->sceneObject().setActive(true);
  toggle->setEnabled(false);
  {
    // The tab pops up; once the row has laid it out the hole and the hand go to it.
    namespace FT = W::Tween::fun_tween;
    const engine::Handle<engine::Transform> t(toggle->transform());
    // The tab takes 0.2 s to grow, and only then does the callback send the hole and the hand to
    // it. The button is held by handle, so if it is gone by that time nothing is started.
    holeTween_ = FT::TweenManagerExts::managed(
        FT::TweenTimeline::builder()
            .insert(0, FT::Tweener<>::tweenScale(t, {0, 0, 1}, {1, 1, 1}, FT::Eases::bounceOut, 0.2f))
            .insert(0.2f, std::make_shared<FT::TweenCallback>([this, t](const FT::TweenCallback::Event& e) {
                      if (e.playingForwards && t.get())
                        animateHoleAndHand([t] { return t.get() ? t->position() : engine::Vector3{}; });
                    }))
            .build(),
        FT::TweenTime::OnUpdate);
    holeTween_->play(true);
  }
  toggle->uiClick()->subscribe(tutorialDt_, [this, step, index, toggle](const Unit&) {
    // Further taps on the same tab are ignored. Without this each tap would rebuild the list and
    // start the tap count again from zero.
    if (tutorialListShown_) return;
    tutorialListShown_ = true;
    setActive(tutorialHand_, false);
    toggle->setEnabled(true);
    setActive(backing->backing->mainPanel, true);
    // Shared by the item's state function and its click handler, which are both copied into the
    // list entry and have to see the same count. Each step makes a new counter.
    auto taps = std::make_shared<std::uint32_t>(0);
    // The tutorial's tiles follow its own tap counter instead of the visit's selection.
    const CarPartLayoutDataGroup* group = nullptr;
    std::vector<PanelEntry> entries;
    entries.push_back({SeparatorItem{step.type->partTitle()}});
    const bool special = step.type->isSpecial();
    // The other parts are there to be seen: their state is fixed and their click handler is empty,
    // so tapping one changes nothing.
    for (const auto* d : step.others)
      entries.push_back({CarPartItem{d, group,
                                     [] {
                                       return ButtonStateData{false, false, true};
                                     },
                                     nullptr, [](ButtonAction) {}, 0, special}});
    // This entry goes in last because the code below and its own click handler find the tile
    // through tiles_.back(). Adding entries after it would send the scrolling and the hand to the
    // wrong tile.
    entries.push_back({CarPartItem{step.item, group, [taps] { return tutorialTileState(*taps); }, nullptr,
                                   [this, step, taps, index](ButtonAction) {
                                     ++*taps;
                                     if (!tiles_.empty() && tiles_.back().object != nullptr)
                                       if (auto* r = dynamic_cast<engine::RectTransform*>(
                                               &tiles_.back().object->transform()))
                                         centerScrollRectToItem(*r);
                                     refreshTiles();
                                     // The first counted tap only scrolls to the tile and changes
                                     // its look. The second unlocks the item and moves on. The
                                     // exact comparison keeps the unlock from happening twice.
                                     if (*taps == 2) {
                                       visit_->unlockTutorialItem(*step.item);
                                       // Cleared before the next step, whose tab would otherwise
                                       // ignore its tap.
                                       tutorialListShown_ = false;
                                       tutorialStep(index + 1);
                                     }
                                   },
                                   0, special}});
    placeEntries(entries);
    refreshTiles();
    // The tutorial tile is the list's last one.
    if (!tiles_.empty() && tiles_.back().entry.kind() == PanelEntry::Kind::PartTile &&
        tiles_.back().object != nullptr) {
      if (auto* r = dynamic_cast<engine::RectTransform*>(&tiles_.back().object->transform())) {
        const engine::Handle<engine::RectTransform> tile(*r);
        animateHoleAndHand([tile] {
          if (auto* t = tile.get()) {
            const auto corners = t->worldCorners();
            return (corners[0] + corners[2]) * 0.5f;
          }
          return engine::Vector3{};
        });
      }
    } else {
      engine::Log::error("Could not find tutorial item.");
    }
  });
}

// Undoes what runTutorial did to the screen and then opens it as a normal visit would. The panels
// come before the animations, because runAnimations only animates tabs that are already active.
void CarCustomizationScreen::Init::RefreshInit::endTutorial() {
  auto& b = *backing->backing;
  tutorialDt_.Dispose();
  clearList();
  tutorialRunning_ = false;
  setActive(tutorialHand_, false);
  for (auto* h : {b._tutorialHole1.get(), b._tutorialHole2.get()}) setActive(h, false);
  if (auto* t = b.tint.get())
    if (auto* g = t->getComponent<engine::Graphic>()) {
      // The alpha goes back before the tint is hidden, since the entrance may show the same tint
      // again for the garage intro.
      auto c = g->color();
      c.a = tintAlpha_;
      g->setColor(c);
    }
  setActive(b.tint, false);
  setActive(b.bottomButtonsParent, true);
  // Once the buttons are back the hand points at play, until the visit ends.
  handAtPlay_ = true;
  // Written only after the last step, so a visit that ends in the middle of the tutorial does not
  // mark it as watched.
  if (tutorialWatched_) tutorialWatched_->setValue(true);
  initPanels();
  runAnimations();
}

// Hides or shrinks the controls, asks entranceSchedule when each should appear, and builds
// everything into one timeline. The back key and the coins view are off from the start until
// schedule.end.
void CarCustomizationScreen::Init::RefreshInit::runAnimations() {
  namespace FT = W::Tween::fun_tween;
  using T = EntranceStep::Target;
  auto& b = *backing->backing;
  const auto setBack = [this](bool on) {
    visit_->coinsAndBackPressEnabled = on;
    coinsAndBackPressEnabled_->setValue(on);
  };
  setBack(false);
  const auto title = b._carTitleOpt.value();
  engine::Text* titleText = title.isSome() ? title.get().text() : nullptr;
  if (titleText != nullptr) titleText->sceneObject().setActive(false);
  setActive(b.mainPanel, false);
  // Only active buttons are collected. The schedule is made from the sizes of these two lists and
  // its step.index points back into them, so neither may change between here and the loop.
  std::vector<engine::Transform*> tabs, buttons;
  for (auto* t : {b.wheelsButton.get(), b.accessoriesButton.get(), b.characterButton.get(),
                  b.visualEffectsButton.get(), b.bodyButton.get()})
    if (t != nullptr && t->sceneObject().activeSelf()) tabs.push_back(&t->transform());
  for (auto* f : {b.resetButton.get(), b.randomizeButton.get()})
    if (f != nullptr && f->sceneObject().activeSelf()) buttons.push_back(&f->transform());
  engine::Transform* bottom = b.bottomButtonsParent.get() ? &b.bottomButtonsParent->transform() : nullptr;
  // The setter holds a handle instead of the raw pointer, so a button destroyed during the
  // entrance is simply skipped.
  const auto scaleOf = [](engine::Transform* t) {
    const engine::Handle<engine::Transform> h(*t);
    return [h](float v) {
      if (auto* tr = h.get()) tr->setLocalScale({v, v, 1});
    };
  };
  // Shrunk right away, so that nothing shows at full size while it waits for its own step to
  // start.
  for (auto* t : tabs) t->setLocalScale({0, 0, 1});
  for (auto* t : buttons) t->setLocalScale({0, 0, 1});
  if (bottom != nullptr) bottom->setLocalScale({0, 0, 1});

  // The garage swings in only on the first visit of the run.
  const bool garageIntro = refreshCount <= 1 && garageBg_.get() != nullptr;
  if (garageIntro) setActive(b.tint, true);
  const EntranceSchedule schedule = entranceSchedule(tabs.size(), buttons.size(), garageIntro);
  auto timeline = FT::TweenTimeline::builder();
  for (const auto& step : schedule.steps) {
    switch (step.target) {
      case T::TabButton:
        timeline.insert(step.start, FT::Tweener<>::tweenFloat(0, 1, FT::Eases::bounceOut, step.duration,
                                                              scaleOf(tabs[step.index])));
        break;
      case T::Button:
        timeline.insert(step.start, FT::Tweener<>::tweenFloat(0, 1, FT::Eases::bounceOut, step.duration,
                                                              scaleOf(buttons[step.index])));
        break;
      case T::BottomRow:
        if (bottom != nullptr)
          timeline.insert(step.start, FT::Tweener<>::tweenFloat(0, 1, FT::Eases::bounceOut, step.duration,
                                                                scaleOf(bottom)));
        break;
      case T::MainPanel: {
        auto* panel =
            b.mainPanel.get() ? dynamic_cast<engine::RectTransform*>(&b.mainPanel->transform()) : nullptr;
        // The panel stays hidden until its step starts, then slides in. Its resting place is read
        // beforehand, so a panel resting at x = 0 moves from -650 to 0 with y unchanged.
        timeline.insert(step.start,
                        std::make_shared<FT::TweenCallback>([this](const FT::TweenCallback::Event& e) {
                          if (e.playingForwards) setActive(backing->backing->mainPanel, true);
                        }));
        if (panel != nullptr) {
          const engine::Handle<engine::RectTransform> h(*panel);
          const engine::Vector2 to = panel->anchoredPosition();
          timeline.insert(step.start, FT::Tweener<>::tweenFloat(to.x - 650, to.x, FT::Eases::quadOut,
                                                                step.duration, [h, to](float x) {
                                                                  if (auto* r = h.get())
                                                                    r->setAnchoredPosition({x, to.y});
                                                                }));
        }
        break;
      }
      case T::GarageIntro: {
        // The whole screen slides in from 800 units to the left while it shrinks from double size,
        // and the tint fades from opaque to clear. The garage's own parts move within this over
        // the same duration.
        const engine::Handle<engine::Transform> self(b.transform());
        const engine::Vector3 at = b.transform().localPosition();
        timeline.insert(step.start, FT::Tweener<>::tweenLocalPositionFrom(self, {at.x - 800, at.y, at.z},
                                                                          FT::Eases::quadOut, step.duration));
        timeline.insert(step.start,
                        FT::Tweener<>::tweenScaleFrom(self, {2, 2, 2}, FT::Eases::quadOut, step.duration));
        if (auto* tint = b.tint.get())
          if (auto* g = tint->getComponent<engine::Graphic>())
            timeline.insert(step.start, FT::Tweener<>::tweenColorAlpha(engine::Handle<engine::Graphic>(g), 1,
                                                                       0, FT::Eases::quadOut, step.duration));
        if (auto* garage = garageBg_.get())
          timeline.insert(step.start, garage->createIntroAnimation(FT::Eases::quadOut, step.duration));
        break;
      }
    }
  }
  // Gives control back to the player: back key and coins on, tint off, title shown. This is the
  // only place that turns them on again, so the timeline has to reach this point in every visit
  // that runs to the end of its entrance.
  timeline.insert(schedule.end,
                  std::make_shared<FT::TweenCallback>([this, setBack](const FT::TweenCallback::Event& e) {
                    if (!e.playingForwards) return;
                    setBack(true);
                    auto& bb = *backing->backing;
                    // After a tutorial the hand is placed here rather than at the start, when the
                    // bottom row was still shrunk to zero.
                    if (handAtPlay_ && bb.playButton.get()) {
                      const auto corners =
                          dynamic_cast<engine::RectTransform&>(bb.playButton->transform()).worldCorners();
                      createHandAnimation((corners[0] + corners[2]) * 0.5f);
                    }
                    setActive(bb.tint, false);
                    const auto t = bb._carTitleOpt.value();
                    if (t.isSome() && t.get().text() != nullptr)
                      t.get().text()->sceneObject().setActive(true);
                  }));
  // The title fades in as the back key comes back.
  if (title.isSome())
    if (auto* g = title.get().gradient()) {
      const engine::Handle<W::Components::ui::GradientSimple> h(g);
      // The fade starts at schedule.end and lasts 2 seconds, so the timeline goes on running after
      // the controls are back in use.
      timeline.insert(schedule.end, FT::Tweener<>::tweenFloat(0, 1, FT::Eases::linear, 2.0f, [h](float a) {
                        if (auto* x = h.get()) x->setAlpha(a);
                      }));
    }
  entrance_ = FT::TweenManagerExts::managed(timeline.build(), FT::TweenTime::OnUpdate);
  entrance_->play(true);
}

// Dispose may already have been called by the owner; its flag makes this second call harmless.
CarCustomizationScreen::Init::RefreshInit::~RefreshInit() {
  Dispose();
}

// Shows the tabs this visit offers, connects them to a radio group and subscribes reset and
// randomize. It is called once per visit, either from the constructor or from endTutorial; a
// second call would subscribe the clicks twice.
void CarCustomizationScreen::Init::RefreshInit::initPanels() {
  auto& b = *backing->backing;
  backing->disableAllTabButtons();
  std::vector<TabInit> inits;
  for (const TabData* t : visit_->tabInits()) {
    const CarPartSelectionTab tab = t->tab;
    inits.push_back(TabInit{tab, [this, tab] { openTabList(tab); }, t->boundButton});
    if (t->boundButton != nullptr) t->boundButton->sceneObject().setActive(true);
  }
  // The first offered tab is the group's starting choice, so an empty list has to be caught before
  // front() is used.
  if (!inits.empty()) {
    radio_ = std::make_unique<RadioGroup>(inits, inits.front());
    for (const auto& ti : inits) {
      if (ti.button == nullptr) continue;
      // The entry is captured by value because inits is a local list that is gone by the time of a
      // click.
      ti.button->uiClick()->subscribe(dt, [this, ti](const Unit&) {
        if (radio_) radio_->refreshButtons(ti);
      });
    }
  }
  if (auto* f = b.resetButton.get())
    f->onClick()->subscribe(dt, [this](const Unit&) {
      visit_->reset();
      refreshTiles();
    });
  if (auto* f = b.randomizeButton.get())
    f->onClick()->subscribe(dt, [this](const Unit&) {
      visit_->randomize();
      refreshTiles();
    });
}

// Subscriptions end before the tiles are destroyed, so no click or value change can reach a tile
// that is going away. The same tracker is filled again by the next placeEntries.
void CarCustomizationScreen::Init::RefreshInit::clearList() {
  listDt_.Dispose();
  for (auto& t : tiles_)
    if (t.object != nullptr) t.object->destroy();
  tiles_.clear();
}

// Tiles are placed before the layout is re-evaluated, because that can lead to refreshTiles
// through onReevaluated, which works on the tiles now in the list. The final refresh gives the new
// tiles their first look.
void CarCustomizationScreen::Init::RefreshInit::openTabList(CarPartSelectionTab tab) {
  openTab_ = tab;
  placeEntries(visit_->panelEntries(visit_->tabData(tab)));
  visit_->reevaluateLayout();
  refreshTiles();
}

// Replaces the list with new tiles, placed by explicit coordinates. Rows hold indexes into
// entries: x grows by each entry's width and y by the tallest entry in the row. The tiles get no
// look here, so callers follow with refreshTiles.
void CarCustomizationScreen::Init::RefreshInit::placeEntries(const std::vector<PanelEntry>& entries) {
  auto& b = *backing->backing;
  clearList();
  auto* content = b.partsLayout.get();
  if (content == nullptr) return;
  const float rowWidth = content->rect().width;
  float y = 0;
  for (const auto& row : layoutRows(entries)) {
    float x = 0, rowHeight = 0;
    for (std::size_t i : row) {
      const PanelEntry& e = entries[i];
      rowHeight = std::max(rowHeight, e.height() * b.rowUnit);
      engine::SceneObject* o = nullptr;
      // Width is a share of the row and is capped at the full row. In a row 600 wide, entries of
      // 0.25 take 150 each and start at x = 0, 150, 300 and so on.
      const float w = std::min(e.width(), 1.0f) * rowWidth;
      engine::RectTransform* r = nullptr;
      switch (e.kind()) {
        case PanelEntry::Kind::Separator:
          if (auto* p = b.separatorPrefab.get()) {
            auto* s = engine::instantiate(*p, content);
            if (auto* t = s->text.get()) t->setText(e.separator()->title);
            o = &s->sceneObject();
            r = s->baseTransform.get();
          }
          break;
        case PanelEntry::Kind::RemoveTile:
          if (auto* p = b.removeLayoutItemPrefab.get()) {
            auto* s = engine::instantiate(*p, content);
            // The handler is copied out of the entry because the entries list need not outlive
            // this call, while the click can come much later.
            auto click = e.removeTile()->onClick;
            if (auto* f = s->_selectButton.get())
              f->onClick()->subscribe(listDt_, [this, click](const Unit&) {
                if (click) click();
                refreshTiles();
              });
            o = &s->sceneObject();
            r = s->baseRect.get();
          }
          break;
        case PanelEntry::Kind::PartTile:
          if (auto* p = b.partLayoutItemPrefab.get()) {
            auto* s = engine::instantiate(*p, content);
            const CarPartItem& item = *e.partTile();
            const CarPartData* data = item.data;
            // The tile body only reacts while its tile is not the selected one.
            auto click = [this, onClick = item.onClick, state = item.buttonState](ButtonAction a) {
              if (a == ButtonAction::Select && state && !selectClickPasses(state())) return;
              if (onClick) onClick(a);
              refreshTiles();
            };
            if (auto* f = s->_selectClick.get())
              f->onClick()->subscribe(listDt_, [click](const Unit&) { click(ButtonAction::Select); });
            if (auto* f = s->_unlockWithCoins.get())
              f->onClick()->subscribe(listDt_, [click](const Unit&) { click(ButtonAction::BuyWithCoins); });
            if (auto* f = s->_unlockWithAd.get())
              f->onClick()->subscribe(listDt_, [click](const Unit&) { click(ButtonAction::BuyWithAd); });
            if (auto* t = s->priceText.get()) t->setText(std::to_string(item.price));
            // The ad button only while an ad can be shown.
            if (item.adAvailable)
              item.adAvailable->subscribe(listDt_,
                                          [h = engine::Handle<CarPartListItemSelect>(s)](const bool& on) {
                                            if (auto* tile = h.get()) setActive(tile->_unlockWithAdGO, on);
                                          });
            else
              setActive(s->_unlockWithAdGO, false);
            // Until part pictures are loaded into tiles, the tile shows the part's colour.
            if (auto* v = s->_visualsParentBig.get())
              if (auto* img = v->sceneObject().getComponent<engine::Image>())
                img->setColor(partSwatchColor(*data->part));
            // Called after the swatch colour is set, so the tile has something to show until the
            // picture is placed or if it cannot be loaded.
            showPartPicture(*s, *data);
            // Subscribed without a first emit because the list is still being filled; the caller
            // refreshes it once when it is complete.
            data->usable->subscribeWithoutEmit(listDt_, [this](const bool&) { refreshTiles(); });
            o = &s->sceneObject();
            r = s->baseRect.get();
          }
          break;
        // A blank makes no object, but its width and height still count below, so it leaves a gap
        // in the row.
        case PanelEntry::Kind::Blank:
          break;
      }
      if (o != nullptr) {
        o->setActive(true);
        if (r != nullptr) {
          // Anchors and pivot all sit in the top left corner, so x counts to the right from there
          // and a negative y goes down. A second row below one that is 150 high gets y = -150.
          r->setAnchorMin({0, 1});
          r->setAnchorMax({0, 1});
          r->setPivot({0, 1});
          r->setSizeDelta({w, e.height() * b.rowUnit});
          r->setAnchoredPosition({x, -y});
        }
        // The entry is stored with its object, because refreshTiles needs its state function long
        // after this call. An entry whose template is missing has no object and is left out.
        tiles_.push_back({e, o});
      }
      x += w;
    }
    y += rowHeight;
  }
}

// Loads the tile's picture template now and queues its placement for the late frame. The menu's
// own picture for the part is preferred, and the part's normal one is used if there is none. If
// finding a loader throws, the tile keeps its swatch.
void CarCustomizationScreen::Init::RefreshInit::showPartPicture(CarPartListItemSelect& tile,
                                                                const CarPartData& data) {
  const auto& binding = data.part->binding();
  Cars::CarPartSpritesLoaders::TemplateLoader loader;
  try {
    const auto menuLook = Cars::CarPartSpritesLoaders::uiOverrideLoader(binding);
    loader = menuLook.isSome() ? menuLook.get() : Cars::CarPartSpritesLoaders::partLoader(binding);
  } catch (const std::exception& e) {
    engine::Log::error(std::string("no picture for a part tile: ") + e.what());
  }
  if (!loader) return;
  tile.setLoader(W::Functional::Option<CarPartListItemSelect::LoaderData>({loader, data.part->colorOpt()}));
  // A load that left nothing waiting is not queued.
  if (!tile.pictureWaiting()) return;
  const engine::Handle<CarPartListItemSelect> h(tile);
  // The first function tells whether the tile is gone, and the second does the placing. Both hold
  // a handle, because the list may be cleared while the job waits.
  placedPartItemContainers_.push({[h] { return !h.alive(); },
                                  [h] {
                                    auto* t = h.get();
                                    // A tile that is gone returns true, as there is nothing left
                                    // to do; a live tile with nothing waiting returns false. After
                                    // a placement the swatch is switched off only if there really
                                    // is a picture.
                                    if (t == nullptr || !t->tryInitElement()) return t == nullptr;
                                    // The picture replaces the colour swatch.
                                    if (auto* v = t->_visualsParentBig.get())
                                      if (auto* img = v->sceneObject().getComponent<engine::Image>())
                                        img->setEnabled(t->currentSprites() == nullptr);
                                    return true;
                                  }});
}

// Brings every tile in line with the current state by calling the state function stored in its
// entry. Nothing is remembered between calls, so it can run at any time and as often as needed.
// Separators are passed over, and a tile without a state function gets the default state.
void CarCustomizationScreen::Init::RefreshInit::refreshTiles() {
  for (auto& t : tiles_) {
    if (t.object == nullptr) continue;
    if (const auto* item = t.entry.partTile()) {
      auto* s = t.object->getComponent<CarPartListItemSelect>();
      const ButtonStateData st = item->buttonState ? item->buttonState() : ButtonStateData{};
      const TileLook look = partTileLook(st);
      s->applyLook(look);
      setActive(s->lockedGO, look.lockedGO);
      setActive(s->lockedSelectedGO, look.lockedSelectedGO);
    } else if (const auto* remove = t.entry.removeTile()) {
      auto* s = t.object->getComponent<CarPartListItemRemove>();
      s->applyLook(removeTileLook(remove->buttonState ? remove->buttonState() : ButtonStateData{}));
    }
  }
}

// Ends the visit once, whichever of the owner and the destructor gets here first. Copies made for
// the visit are destroyed, while the holes belong to the screen and are only hidden for the next
// visit.
void CarCustomizationScreen::Init::RefreshInit::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (auto* g = garageObject_.get()) g->destroy();
  tutorialDt_.Dispose();
  // Walks over the addresses of the members, so that reset() empties the members themselves. The
  // tweens are stopped because their callbacks capture this and must not run after the visit.
  for (auto* t : {&carHoleTween_, &holeTween_, &handTween_})
    if (*t) {
      (*t)->stop();
      t->reset();
    }
  if (auto* h = tutorialHand_.get()) h->destroy();
  // The screen component may be gone before the visit, so it is checked here and not dereferenced
  // directly as elsewhere.
  if (auto* b = backing->backing.get())
    for (auto* h : {b->_tutorialHole1.get(), b->_tutorialHole2.get()}) setActive(h, false);
  if (entrance_) entrance_->stop();
  entrance_.reset();
  // The list's and the visit's subscriptions both end before the radio group and the tiles that
  // their handlers use are taken away.
  listDt_.Dispose();
  dt.Dispose();
  radio_.reset();
  for (auto& t : tiles_)
    if (t.object != nullptr) t.object->destroy();
  tiles_.clear();
}

// Hands out the same value that the tutorial and the entrance set, so the coins view follows the
// back key without further calls.
std::shared_ptr<W::Reactive::IRxVal<bool>> CarCustomizationScreen::Init::RefreshInit::coinsViewEnabled()
    const {
  return coinsAndBackPressEnabled_;
}
// Always false: neither experience nor premium currency is shown while this screen is open.
std::shared_ptr<W::Reactive::IRxVal<bool>> CarCustomizationScreen::Init::RefreshInit::expViewEnabled() const {
  return W::Reactive::RxVal<bool>::cached(false);
}
std::shared_ptr<W::Reactive::IRxVal<bool>>
CarCustomizationScreen::Init::RefreshInit::premiumCurrencyViewEnabled() const {
  return W::Reactive::RxVal<bool>::cached(false);
}

}  // namespace Assets::Code::Screens::CarCustomization
