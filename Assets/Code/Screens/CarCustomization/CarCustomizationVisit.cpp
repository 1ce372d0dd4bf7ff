#include "Assets/Code/Screens/CarCustomization/CarCustomizationVisit.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "Assets/Code/Models/Clock.hpp"
#include "Assets/Vendor/WrenLib/Binding/ToggleBinding.hpp"
#include "engine/core/Engine.hpp"

namespace Assets::Code::Screens::CarCustomization {

namespace W = com::quillbeam::WrenLib;
using Cars::CarPartSelectionTab;
using Cars::CarPartType;

const char* tabName(CarPartSelectionTab tab) {
  switch (tab) {
    case CarPartSelectionTab::Wheels:
      return "Wheels";
    case CarPartSelectionTab::Accessories:
      return "Accessories";
    case CarPartSelectionTab::Body:
      return "Body";
    case CarPartSelectionTab::Character:
      return "Character";
    case CarPartSelectionTab::VisualEffects:
      return "VisualEffects";
  }
  return "Unknown";
}

RadioGroup::RadioGroup(std::vector<TabInit> buttonData, const TabInit& initial, SetEnabled setEnabled)
    : buttonData_(std::move(buttonData)), setEnabled_(std::move(setEnabled)) {
  if (!setEnabled_) {
    setEnabled_ = [](const TabInit& t, bool on) {
      if (t.button != nullptr) t.button->setEnabled(on);
    };
  }
  refreshButtons(initial);
}

void RadioGroup::refreshButtons(const TabInit& clicked) {
  if (selected_ && *selected_ == clicked) return;
  if (clicked.onSelect) clicked.onSelect();
  for (const auto& b : buttonData_) setEnabled_(b, b == clicked);
  selected_ = clicked;
}

std::vector<std::vector<std::size_t>> layoutRows(const std::vector<PanelEntry>& entries) {
  std::vector<std::vector<std::size_t>> rows;
  float used = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const float w = std::min(entries[i].width(),
                             entries[i].kind() == PanelEntry::Kind::Blank ? entries[i].width() : 1.0f);
    if (rows.empty() || used + w > 1.0f + 1e-5f) {
      rows.emplace_back();
      used = 0;
    }
    rows.back().push_back(i);
    used += w;
  }
  return rows;
}

ButtonStateData tutorialTileState(std::uint32_t taps) {
  if (taps == 0) return {false, false, false};
  if (taps == 1) return {true, false, false};
  return {true, true, true};
}

bool tutorialRuns(std::optional<bool> devForceTutorial, bool showCustomizationTutorial,
                  bool tutorialWatched) {
  return devForceTutorial.value_or(showCustomizationTutorial) && !tutorialWatched;
}

float centerScrollTarget(float contentHeight, float maskHeight, float itemLocalY) {
  const float c = contentHeight;
  const float h = maskHeight / 2;
  const float v = c - std::fabs(itemLocalY);
  // v mapped from [h, c - h] onto [0, c], unclamped; a content no taller than the mask stays at the top
  const float span = c - 2 * h;
  const float mapped = span != 0 ? (v - h) / span * c : c;
  return c != 0 ? mapped / c : 1.0f;
}

EntranceSchedule entranceSchedule(std::size_t tabButtons, std::size_t buttons, bool garageIntro) {
  using T = EntranceStep::Target;
  EntranceSchedule s;
  const float t0 = garageIntro ? 2.0f : 0.0f;
  if (garageIntro) s.steps.push_back({T::GarageIntro, 0, 0.0f, 2.0f});
  float popEnd = 0;
  auto add = [&](T target, std::size_t i, float start, float duration) {
    s.steps.push_back({target, i, t0 + start, duration});
    popEnd = std::max(popEnd, start + duration);
  };
  for (std::size_t i = 0; i < tabButtons; ++i) add(T::TabButton, i, 0.1f * static_cast<float>(i), 0.2f);
  add(T::MainPanel, 0, 0.2f, 0.4f);
  for (std::size_t j = 0; j < buttons; ++j) add(T::Button, j, 0.6f + 0.1f * static_cast<float>(j), 0.2f);
  add(T::BottomRow, 0, 0.6f + 0.1f * static_cast<float>(buttons), 0.4f);
  s.end = t0 + popEnd;
  return s;
}

std::chrono::steady_clock::time_point PlacedTileQueue::engineRealtime() {
  if (engine::Engine::current() == nullptr) return std::chrono::steady_clock::now();
  return std::chrono::steady_clock::time_point{} +
         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
             std::chrono::duration<double>(Models::GameClock::realtimeSinceStartup()));
}

void PlacedTileQueue::onLateUpdate() {
  const auto start = clock_();
  std::size_t done = 0;
  while (done < tiles_.size()) {
    if (clock_() - start > PART_INIT_FRAME_THRESHOLD) break;
    auto& t = tiles_[done];
    if (t.isDisposed() || t.tryInitElement()) {
      ++done;
      continue;
    }
    break;
  }
  tiles_.erase(tiles_.begin(), tiles_.begin() + static_cast<std::ptrdiff_t>(done));
}

CarCustomizationVisit::CarCustomizationVisit(std::string carId_, CarCustomizationCfg cfg_,
                                             FittingPartsData fitting_, PartModelsForSingleCar initialParts,
                                             PartModelsForSingleCar defaultCarParts_, bool hasRightWheels,
                                             bool hasLeftWheels, RxBool everythingUnlocked, Services services,
                                             W::Data::Rng rng)
    : carId(std::move(carId_)),
      cfg(cfg_),
      fitting(std::move(fitting_)),
      defaultCarParts(std::move(defaultCarParts_)),
      selectedCarParts(W::Reactive::RxRef<PartModelsForSingleCar>::a(std::move(initialParts))),
      services_(std::move(services)),
      rng_(rng),
      hasRightWheels_(hasRightWheels),
      hasLeftWheels_(hasLeftWheels),
      everythingUnlocked_(std::move(everythingUnlocked)) {
  for (const auto* m : defaultCarParts.all()) allDefaultParts_.insert(m);

  GroupContext ctx{cfg, carId, &allDefaultParts_, everythingUnlocked_, services_.playSetSound};
  DefaultPartSet wheelDefaults, bodyDefaults, accessoryDefaults;
  for (const auto& w : defaultCarParts.wheelModels()) wheelDefaults.insert(w.get());
  bodyDefaults.insert(defaultCarParts.body.get());
  for (const auto& a : defaultCarParts.accessories) accessoryDefaults.insert(a.get());

  auto accessoryFns = std::make_shared<PartGroupFns>(
      PartGroupFns{[this](const CarPartType* t) { onAccessorySet(t); },
                   [this](const CarPartType* t) { return isAccessoryTypeSet(t); }});

  tabs_.resize(5);
  auto build = [&]<class M>(CarPartSelectionTab tab, const PartsByType<M>& dict,
                            const DefaultPartSet& defaults,
                            std::function<void(const std::shared_ptr<M>&)> setFn,
                            std::shared_ptr<const PartGroupFns> fns) {
    TabData& td = tabs_[static_cast<std::size_t>(tab)];
    td.tab = tab;
    for (const auto& [type, models] : dict) {
      if (type->selectionTab() != tab) continue;
      td.groups.push_back(makeGroup<M>(ctx, type, models, defaults, setFn, fns));
    }
  };
  auto setAccessory = [this](const std::shared_ptr<Cars::AccessoryPartModel>& m) { onAccessorySet(m); };
  build(CarPartSelectionTab::Accessories, fitting.accessories, accessoryDefaults,
        std::function<void(const std::shared_ptr<Cars::AccessoryPartModel>&)>(setAccessory), accessoryFns);
  build(CarPartSelectionTab::Wheels, fitting.wheels, wheelDefaults,
        std::function<void(const std::shared_ptr<Cars::WheelPartModel>&)>(
            [this](const std::shared_ptr<Cars::WheelPartModel>& m) { setWheels(m); }),
        nullptr);
  build(CarPartSelectionTab::Body, fitting.bodies, bodyDefaults,
        std::function<void(const std::shared_ptr<Cars::BodyPartModel>&)>(
            [this](const std::shared_ptr<Cars::BodyPartModel>& m) { setBody(m); }),
        nullptr);
  build(CarPartSelectionTab::Character, fitting.accessories, accessoryDefaults,
        std::function<void(const std::shared_ptr<Cars::AccessoryPartModel>&)>(setAccessory), accessoryFns);
  build(CarPartSelectionTab::VisualEffects, fitting.accessories, accessoryDefaults,
        std::function<void(const std::shared_ptr<Cars::AccessoryPartModel>&)>(setAccessory), accessoryFns);

  for (auto tab : kTabButtonOrder) {
    const TabData& td = tabData(tab);
    if (std::any_of(td.groups.begin(), td.groups.end(), [](const auto& g) { return g.shouldBeShownInUI(); }))
      tabInits_.push_back(&td);
  }
}

void CarCustomizationVisit::setWheels(const std::shared_ptr<Cars::WheelPartModel>& wheel) {
  using WO = Cars::PartOption<PartModelsForSingleCar::WheelModel>;
  selectedCarParts->setValue(selectedCarParts->value().withWheels(hasRightWheels_ ? WO(wheel) : WO(),
                                                                  hasLeftWheels_ ? WO(wheel) : WO()));
}

void CarCustomizationVisit::setBody(const std::shared_ptr<Cars::BodyPartModel>& body) {
  selectedCarParts->setValue(selectedCarParts->value().withBody(body));
}

void CarCustomizationVisit::onAccessorySet(
    const std::variant<std::shared_ptr<Cars::AccessoryPartModel>, const CarPartType*>& sel) {
  const auto* model = std::get_if<0>(&sel);
  const CarPartType* type = model != nullptr ? (*model)->binding().type() : std::get<1>(sel);
  const CarPartSlot* slot = fitting.accessorySlots.getSlotForType(type);
  if (slot == nullptr) return;
  const auto current = selectedCarParts->value();
  PartModelsForSingleCar::Accessories next;
  for (const auto& a : current.accessories)
    if (!slot->canFit(a->binding().type())) next.insert(a);
  if (model != nullptr) next.insert(*model);
  selectedCarParts->setValue(current.withAccessories(std::move(next)));
}

bool CarCustomizationVisit::isAccessoryTypeSet(const CarPartType* type) const {
  const CarPartSlot* slot = fitting.accessorySlots.getSlotForType(type);
  if (slot == nullptr) return false;
  for (const auto& a : selectedCarParts->value().accessories)
    if (slot->canFit(a->binding().type())) return true;
  return false;
}

void CarCustomizationVisit::reset() {
  selectedCarParts->setValue(defaultCarParts);
  currentlySelectedPart_.reset();
  reevaluateLayout();
}

std::shared_ptr<Cars::CarPartModel<>> CarCustomizationVisit::getRandomUnlockedPart(
    const CarPartType* type, const std::vector<std::shared_ptr<Cars::CarPartModel<>>>& models) {
  std::vector<std::shared_ptr<Cars::CarPartModel<>>> usable;
  for (const auto& m : models)
    if (m->isUsable(carId, allDefaultParts_, everythingUnlocked_)) usable.push_back(m);
  if (usable.empty()) return nullptr;
  const auto n = static_cast<std::int32_t>(usable.size());
  W::Data::Rng next;
  const std::int32_t draw = rng_.nextIntInRange(W::Data::Range(0, type->removable() ? n : n - 1), next);
  rng_ = next;
  if (draw >= n || draw < 0) return nullptr;
  return usable[static_cast<std::size_t>(draw)];
}

template <class M>
std::shared_ptr<M> CarCustomizationVisit::randomizeFromUnlockedGroups(const PartsByType<M>& dict) {
  if (dict.empty()) return nullptr;
  const auto& [type, models] = dict[services_.engineRandom(dict.size())];
  std::vector<std::shared_ptr<Cars::CarPartModel<>>> base(models.begin(), models.end());
  return std::static_pointer_cast<M>(getRandomUnlockedPart(type, base));
}

void CarCustomizationVisit::randomize() {
  auto body = randomizeFromUnlockedGroups(fitting.bodies);
  if (!body) {
    if (services_.logError) services_.logError("randomBodyOpt is none. This should not happen");
    return;
  }
  auto wheel = randomizeFromUnlockedGroups(fitting.wheels);
  // Accessories: one random usable part per type, then one per slot.
  std::vector<std::vector<std::shared_ptr<Cars::AccessoryPartModel>>> bySlot;
  std::map<const CarPartSlot*, std::size_t> slotIndex;
  for (const auto& [type, models] : fitting.accessories) {
    std::vector<std::shared_ptr<Cars::CarPartModel<>>> base(models.begin(), models.end());
    auto picked = std::static_pointer_cast<Cars::AccessoryPartModel>(getRandomUnlockedPart(type, base));
    if (!picked) continue;
    const CarPartSlot* slot = fitting.accessorySlots.getSlotForType(type);
    auto [it, fresh] = slotIndex.emplace(slot, bySlot.size());
    if (fresh) bySlot.emplace_back();
    bySlot[it->second].push_back(picked);
  }
  PartModelsForSingleCar::Accessories accessories;
  for (const auto& group : bySlot) accessories.insert(group[services_.engineRandom(group.size())]);
  using WO = Cars::PartOption<PartModelsForSingleCar::WheelModel>;
  const WO w = wheel ? WO(wheel) : WO();
  selectedCarParts->setValue(PartModelsForSingleCar{body, hasRightWheels_ ? w : WO(),
                                                    hasLeftWheels_ ? w : WO(), std::move(accessories)});
  currentlySelectedPart_.reset();
  reevaluateLayout();
}

void CarCustomizationVisit::reevaluateLayout() {
  snapshotParts_ = selectedCarParts->value().all();
  snapshotSelected_ = currentlySelectedPart_;
  ++reevaluations_;
  if (onReevaluated) onReevaluated();
}

std::vector<PanelEntry> CarCustomizationVisit::panelEntries(const TabData& tab) {
  std::vector<const CarPartLayoutDataGroup*> groups;
  for (const auto& g : tab.groups)
    if (g.shouldBeShownInUI()) groups.push_back(&g);
  std::stable_sort(groups.begin(), groups.end(), [](const auto* a, const auto* b) {
    return a->type->isSpecial() && !b->type->isSpecial();
  });
  std::vector<PanelEntry> out;
  auto* self = this;
  for (const auto* g : groups) {
    const bool special = g->type->isSpecial();
    out.push_back({SeparatorItem{g->type->partTitle()}});
    if (g->removablePartFns && g->type->removable())
      out.push_back({CarPartItemEmpty{g, [self, g] { return self->removeTileState(*g); },
                                      [self, g] { self->onRemoveTileClick(*g); }, special}});
    for (const auto& d : g->dataGroup) {
      const CarPartData* data = &d;
      out.push_back(
          {CarPartItem{data, g, [self, data] { return self->partTileState(*data); }, services_.adAvailable,
                       [self, data](ButtonAction a) { self->onPartTileClick(*data, a); }, d.price, special}});
    }
  }
  out.push_back({EmptyElement{}});
  return out;
}

ButtonStateData CarCustomizationVisit::partTileState(const CarPartData& data) const {
  ButtonStateData s;
  s.isUnlocked = data.usable->value();
  if (reevaluations_ == 0) return s;
  s.isSet = snapshotParts_.contains(data.part.get());
  s.isSelected = snapshotSelected_ &&
                 std::holds_alternative<const Cars::CarPartModel<>*>(*snapshotSelected_) &&
                 std::get<0>(*snapshotSelected_) == data.part.get();
  return s;
}

ButtonStateData CarCustomizationVisit::removeTileState(const CarPartLayoutDataGroup& group) const {
  ButtonStateData s;
  if (reevaluations_ == 0) return s;
  s.isUnlocked = true;
  s.isSelected = snapshotSelected_ && std::holds_alternative<const CarPartType*>(*snapshotSelected_) &&
                 std::get<1>(*snapshotSelected_) == group.type;
  s.isSet = group.removablePartFns && !group.removablePartFns->isSetFn(group.type);
  return s;
}

void CarCustomizationVisit::onPartTileClick(const CarPartData& data, ButtonAction action) {
  const ButtonStateData state = partTileState(data);
  currentlySelectedPart_ = SelectedPart(data.part.get());
  switch (action) {
    case ButtonAction::Select:
      if (state.isSet) return;
      if (data.usable->value()) {
        data.setPart();
      } else if (services_.playLockedSound) {
        services_.playLockedSound(data.part->binding().type());
      }
      reevaluateLayout();
      return;
    case ButtonAction::BuyWithCoins: {
      const CarPartData copy = data;
      if (services_.unlockPartWithCoins)
        services_.unlockPartWithCoins(UnlockPartData{data.part->prefKey(), data.price, [this, copy] {
                                                       completeUnlock(copy);
                                                       reportUnlock(copy, true, Unlocks::Coins);
                                                     }});
      return;
    }
    case ButtonAction::BuyWithAd: {
      if (!services_.showRewarded) return;
      const CarPartData copy = data;
      services_.showRewarded([this, copy](bool watched) {
        if (watched) completeUnlock(copy);
        reportUnlock(copy, watched, Unlocks::RewardedAd);
      });
      return;
    }
  }
}

void CarCustomizationVisit::completeUnlock(const CarPartData& data) {
  data.part->unlockPermanentlyFor(carId);
  if (services_.flushPrefs) services_.flushPrefs();
  data.setPart();
  reevaluateLayout();
}

void CarCustomizationVisit::reportUnlock(const CarPartData& data, bool successful, Unlocks method) {
  if (!services_.report) return;
  const CarPartType* type = data.part->binding().type();
  services_.report(
      Assets::Code::Init::AE_PartUnlockedByUser(successful, data.price, method, data.part->prefKey(),
                                                tabName(type->selectionTab()), type->partTitle()));
}

void CarCustomizationVisit::onRemoveTileClick(const CarPartLayoutDataGroup& group) {
  currentlySelectedPart_ = SelectedPart(group.type);
  if (group.removablePartFns) group.removablePartFns->removeFn(group.type);
  reevaluateLayout();
}

std::optional<TutorialItem> CarCustomizationVisit::collectItemToUnlock(
    const std::vector<const TabData*>& tabs) {
  for (const TabData* tab : tabs) {
    if (tab->groups.empty() || tab->groups.front().dataGroup.empty()) continue;
    const auto& group = tab->groups.front();
    std::vector<const CarPartData*> usable, locked;
    for (const auto& d : group.dataGroup) (d.usable->value() ? usable : locked).push_back(&d);
    if (!usable.empty() && !locked.empty()) locked[services_.engineRandom(locked.size())]->setPart();
    TutorialItem out;
    out.item = !usable.empty() ? usable.front() : locked.front();
    for (const auto* d : usable)
      if (d != out.item && out.others.size() < 3) out.others.push_back(d);
    out.tab = tab;
    out.type = group.type;
    return out;
  }
  return std::nullopt;
}

void CarCustomizationVisit::unlockTutorialItem(const CarPartData& data) {
  data.setPart();
  data.part->unlockPermanentlyFor(carId);
}

bool CarCustomizationVisit::handleBack() {
  if (coinsAndBackPressEnabled) complete(false);
  return true;
}

void CarCustomizationVisit::complete(bool goToPlay) {
  if (onSelectionCompleted) onSelectionCompleted(CustomizationResult{selectedCarParts->value(), goToPlay});
}

}  // namespace Assets::Code::Screens::CarCustomization
