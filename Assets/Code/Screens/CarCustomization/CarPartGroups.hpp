#pragma once
// A car's parts sorted for the customisation editor: tabs, groups by part type, what each part costs and
// whether it may be used now, and the tab buttons as a radio group.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Assets/Code/Configuration/VOXsGameConfig.hpp"
#include "Assets/Code/Models/CarParts/CarPartModel.hpp"
#include "Assets/Vendor/WrenLib/Extensions/NumberExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValStatic.hpp"

namespace com::quillbeam::WrenLib::Binding {
class ToggleBinding;
}

namespace Assets::Code::Screens::CarCustomization {

namespace Cars = Assets::Code::Cars;
using CarCustomizationCfg = Assets::Code::Configuration::CarCustomizationCfg;
using RxBool = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>;
using DefaultPartSet = std::unordered_set<const Cars::CarPartModel<>*>;

using SetPartFn = std::function<void()>;
using RemovePartFn = std::function<void(const Cars::CarPartType*)>;
using AnySetFn = std::function<bool(const Cars::CarPartType*)>;

struct PartGroupFns final {
  RemovePartFn removeFn;
  AnySetFn isSetFn;
};

// One part in one colour as the list shows it.
struct CarPartData final {
  std::shared_ptr<Cars::CarPartModel<>> part;
  RxBool usable;
  SetPartFn setPart;
  std::int32_t price = 0;
};

struct CarPartLayoutDataGroup final {
  const Cars::CarPartType* type = nullptr;
  std::vector<CarPartData> dataGroup;
  std::shared_ptr<const PartGroupFns> removablePartFns;  // null: the group has no remove tile
  // A group with a single part of a type that cannot be removed offers no choice and is not shown.
  bool shouldBeShownInUI() const { return type->removable() || dataGroup.size() > 1; }
};

struct TabData final {
  Cars::CarPartSelectionTab tab = Cars::CarPartSelectionTab::Wheels;
  std::vector<CarPartLayoutDataGroup> groups;
  com::quillbeam::WrenLib::Binding::ToggleBinding* boundButton = nullptr;
};

struct TabInit final {
  Cars::CarPartSelectionTab tab = Cars::CarPartSelectionTab::Wheels;
  std::function<void()> onSelect;
  com::quillbeam::WrenLib::Binding::ToggleBinding* button = nullptr;
  friend bool operator==(const TabInit& a, const TabInit& b) {
    return a.tab == b.tab && a.button == b.button;
  }
};

// The order in which tabs get their buttons and the tutorial walks them.
inline constexpr Cars::CarPartSelectionTab kTabButtonOrder[] = {
    Cars::CarPartSelectionTab::Wheels, Cars::CarPartSelectionTab::Accessories,
    Cars::CarPartSelectionTab::Character, Cars::CarPartSelectionTab::VisualEffects,
    Cars::CarPartSelectionTab::Body};

const char* tabName(Cars::CarPartSelectionTab tab);

// The coin price: the part's and its colour's multipliers times the base price, to the nearest integer
// (a half goes to the even neighbour).
inline std::int32_t partPrice(const Cars::CarPartModel<>& part, const CarCustomizationCfg& cfg) {
  return com::quillbeam::WrenLib::Extensions::FloatExts::roundToInt(part.getCoinPrice(cfg.baseCoinPrice));
}

// How many non-default parts of a type of `total` models are free: may be zero or negative.
inline std::int64_t numberOfAdditionalCarPartsToUnlock(const CarCustomizationCfg& cfg, std::size_t total,
                                                       std::size_t defaults) {
  const auto& p = cfg.percentOfCarPartsUnlockedFromGroupByDefault;
  const std::int64_t byFraction =
      com::quillbeam::WrenLib::Extensions::FloatExts::roundToInt(p.value * static_cast<float>(total));
  return std::min<std::int64_t>(static_cast<std::int64_t>(p.maxCarPartsUnlocked), byFraction) -
         static_cast<std::int64_t>(defaults);
}

// What a group needs of its visit.
struct GroupContext final {
  CarCustomizationCfg cfg;
  std::string carId;
  const DefaultPartSet* allDefaultParts = nullptr;
  RxBool everythingUnlocked;
  std::function<void(const Cars::CarPartType*)> playSetSound;  // may be empty
};

// One group: defaults and free extras usable at once, the rest by ownership; ordered usable first, then by
// price, then by key.
template <class M>
CarPartLayoutDataGroup makeGroup(const GroupContext& ctx, const Cars::CarPartType* type,
                                 const std::vector<std::shared_ptr<M>>& models,
                                 const DefaultPartSet& tabDefaults,
                                 const std::function<void(const std::shared_ptr<M>&)>& setFn,
                                 std::shared_ptr<const PartGroupFns> removable) {
  using com::quillbeam::WrenLib::Reactive::RxValStatic;
  std::vector<std::shared_ptr<M>> defaults, others;
  for (const auto& m : models) (tabDefaults.contains(m.get()) ? defaults : others).push_back(m);
  const std::int64_t freeExtra = numberOfAdditionalCarPartsToUnlock(ctx.cfg, models.size(), defaults.size());

  auto entry = [&](const std::shared_ptr<M>& m, RxBool usable) {
    CarPartData d;
    d.part = m;
    d.usable = std::move(usable);
    d.price = partPrice(*m, ctx.cfg);
    auto sound = ctx.playSetSound;
    d.setPart = [setFn, m, type, sound] {
      setFn(m);
      if (sound) sound(type);
    };
    return d;
  };
  std::vector<CarPartData> all;
  for (const auto& m : defaults) all.push_back(entry(m, RxValStatic<bool>::a(true)));
  for (std::size_t i = 0; i < others.size(); ++i) {
    const auto& m = others[i];
    all.push_back(entry(m, static_cast<std::int64_t>(i) < freeExtra
                               ? RxValStatic<bool>::a(true)
                               : m->isUsableRx(ctx.carId, *ctx.allDefaultParts, ctx.everythingUnlocked)));
  }
  std::vector<bool> usableNow;
  for (const auto& d : all) usableNow.push_back(d.usable->value());
  std::vector<std::size_t> order(all.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (usableNow[a] != usableNow[b]) return static_cast<bool>(usableNow[a]);
    if (all[a].price != all[b].price) return all[a].price < all[b].price;
    return all[a].part->prefKey() < all[b].part->prefKey();
  });
  CarPartLayoutDataGroup g;
  g.type = type;
  for (std::size_t i : order) g.dataGroup.push_back(all[i]);
  g.removablePartFns = std::move(removable);
  return g;
}

// The tab buttons as a radio group: one open tab; a click on another opens it and lights only its button.
class RadioGroup final {
 public:
  using SetEnabled = std::function<void(const TabInit&, bool)>;
  // `setEnabled` defaults to the entry's toggle (when it has one).
  RadioGroup(std::vector<TabInit> buttonData, const TabInit& initial, SetEnabled setEnabled = {});
  void refreshButtons(const TabInit& clicked);
  const TabInit* selected() const { return selected_ ? &*selected_ : nullptr; }
  const std::vector<TabInit>& buttonData() const { return buttonData_; }

 private:
  std::vector<TabInit> buttonData_;
  std::optional<TabInit> selected_;
  SetEnabled setEnabled_;
};

}  // namespace Assets::Code::Screens::CarCustomization
