#pragma once
// One customisation visit for one car, without its scene objects: the player's current choice, the tabs and
// groups, setting and clearing parts, reset and randomise, the list entries of a tab with their tile states,
// tile clicks with coin and ad unlocks, the tutorial's choice of part, and the visit's end. The screen wires
// its widgets to this.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "Assets/Code/Models/CarParts/FittingPartsData.hpp"
#include "Assets/Code/Models/CarParts/PartsForSingleCar.hpp"
#include "Assets/Code/Screens/CarCustomization/CarPartGroups.hpp"
#include "Assets/Code/Screens/CarCustomization/CarPartListItems.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_PartUnlockedByUser.hpp"
#include "Assets/Vendor/WrenLib/Data/Rng.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"

namespace Assets::Code::Screens::CarCustomization {

using Cars::PartModelsForSingleCar;

// The end of a visit: the choice to store, and whether to go on to play.
struct CustomizationResult final {
  PartModelsForSingleCar parts;
  bool goToPlay = false;
  friend bool operator==(const CustomizationResult&, const CustomizationResult&) = default;
};

// A request to buy a part with coins; `unlock` completes it once the coins are taken.
struct UnlockPartData final {
  std::string uniqueId;
  std::int32_t price = 0;
  std::function<void()> unlock;
};

// The last clicked tile: a part, or the remove tile of a part type.
using SelectedPart = std::variant<const Cars::CarPartModel<>*, const Cars::CarPartType*>;

// The tutorial's picks from the tabs: the part to unlock, up to three usable others, its tab and type.
struct TutorialItem final {
  const CarPartData* item = nullptr;
  std::vector<const CarPartData*> others;
  const TabData* tab = nullptr;
  const Cars::CarPartType* type = nullptr;
};

// The tutorial tile's look after n taps: nothing, then locked and selected, then set and unlocked.
ButtonStateData tutorialTileState(std::uint32_t taps);

// Whether this visit runs the tutorial: the developer override, else the configuration, while unwatched.
bool tutorialRuns(std::optional<bool> devForceTutorial, bool showCustomizationTutorial, bool tutorialWatched);

// Where the list scrolls so a tile comes to the middle: the vertical normalised position (not clamped).
float centerScrollTarget(float contentHeight, float maskHeight, float itemLocalY);

// The entrance animation as a schedule: the garage intro on the first visit of the run (when the world has a
// garage), then the pop-in of the shown tab buttons, the panel and the shown bottom buttons; `end` is when
// the back key and the coin view come back.
struct EntranceStep final {
  enum class Target : std::uint8_t { GarageIntro, TabButton, MainPanel, Button, BottomRow };
  Target target = Target::TabButton;
  std::size_t index = 0;
  float start = 0, duration = 0;
};
struct EntranceSchedule final {
  std::vector<EntranceStep> steps;
  float end = 0;
};
EntranceSchedule entranceSchedule(std::size_t tabButtons, std::size_t buttons, bool garageIntro);

// Tiles waiting for their pictures, set up in the late frame within a time budget.
class PlacedTileQueue final {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  struct Tile {
    std::function<bool()> isDisposed;
    std::function<bool()> tryInitElement;  // false: not ready yet
  };
  static constexpr std::chrono::milliseconds PART_INIT_FRAME_THRESHOLD{10};
  explicit PlacedTileQueue(Clock clock) : clock_(std::move(clock)) {}
  // The running engine's real-time clock (the steady clock when none runs): a headless engine's is
  // simulated, so that a replayed run sets up as many tiles each frame on any machine.
  static std::chrono::steady_clock::time_point engineRealtime();
  void push(Tile t) { tiles_.push_back(std::move(t)); }
  // One frame's work; the budget is checked before each tile, so one tile is always tried.
  void onLateUpdate();
  std::size_t size() const { return tiles_.size(); }

 private:
  Clock clock_;
  std::vector<Tile> tiles_;
};

class CarCustomizationVisit final {
 public:
  using Unlocks = Assets::Code::Init::AE_UnlockedByUser::Method;
  struct Services {
    std::function<void(const Cars::CarPartType*)> playSetSound;
    std::function<void(const Cars::CarPartType*)> playLockedSound;
    std::function<void(const UnlockPartData&)> unlockPartWithCoins;
    // Shows a rewarded ad of "Unlock_Car_Part"; false when none could be shown, else calls back once with
    // whether it was watched to the end.
    std::function<bool(std::function<void(bool)>)> showRewarded;
    std::function<void(const Assets::Code::Init::AE_PartUnlockedByUser&)> report;
    std::function<void()> flushPrefs;
    std::function<void(const std::string&)> logError;
    // Uniform in 0..n-1 (n > 0): the game's shared generator, for picks that need not be replayable.
    std::function<std::size_t(std::size_t)> engineRandom;
    // Whether a rewarded ad for a part can be shown now; null: never.
    RxBool adAvailable;
  };

  CarCustomizationVisit(std::string carId, CarCustomizationCfg cfg, FittingPartsData fitting,
                        PartModelsForSingleCar initialParts, PartModelsForSingleCar defaultCarParts,
                        bool hasRightWheels, bool hasLeftWheels, RxBool everythingUnlocked, Services services,
                        com::quillbeam::WrenLib::Data::Rng rng);
  CarCustomizationVisit(const CarCustomizationVisit&) = delete;
  CarCustomizationVisit& operator=(const CarCustomizationVisit&) = delete;

  const std::string carId;
  const CarCustomizationCfg cfg;
  const FittingPartsData fitting;
  const PartModelsForSingleCar defaultCarParts;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<PartModelsForSingleCar>> selectedCarParts;

  // The five tabs, and those that get a button, in button order.
  const TabData& tabData(Cars::CarPartSelectionTab tab) const { return tabs_[static_cast<std::size_t>(tab)]; }
  const std::vector<const TabData*>& tabInits() const { return tabInits_; }
  void bindButton(Cars::CarPartSelectionTab tab, com::quillbeam::WrenLib::Binding::ToggleBinding* button) {
    tabs_[static_cast<std::size_t>(tab)].boundButton = button;
  }

  // Setting parts.
  void setWheels(const std::shared_ptr<Cars::WheelPartModel>& wheel);
  void setBody(const std::shared_ptr<Cars::BodyPartModel>& body);
  void onAccessorySet(
      const std::variant<std::shared_ptr<Cars::AccessoryPartModel>, const Cars::CarPartType*>& sel);
  bool isAccessoryTypeSet(const Cars::CarPartType* type) const;

  void reset();
  bool resetButtonEnabled() const { return !(selectedCarParts->value() == defaultCarParts); }
  std::shared_ptr<Cars::CarPartModel<>> getRandomUnlockedPart(
      const Cars::CarPartType* type, const std::vector<std::shared_ptr<Cars::CarPartModel<>>>& models);
  template <class M>
  std::shared_ptr<M> randomizeFromUnlockedGroups(const PartsByType<M>& dict);
  void randomize();

  // Tiles.
  const std::optional<SelectedPart>& currentlySelectedPart() const { return currentlySelectedPart_; }
  // Every tile recomputes its set and selected marks from the choice as it is now.
  void reevaluateLayout();
  // Called after each reevaluation: the shown tiles redraw.
  std::function<void()> onReevaluated;
  std::uint64_t reevaluations() const { return reevaluations_; }
  // The entries of a tab's list: its shown groups, special types first, each a title, the remove tile of a
  // removable type and its part tiles, then the blank end. The tiles follow this visit's state and clicks.
  std::vector<PanelEntry> panelEntries(const TabData& tab);
  ButtonStateData partTileState(const CarPartData& data) const;
  ButtonStateData removeTileState(const CarPartLayoutDataGroup& group) const;
  void onPartTileClick(const CarPartData& data, ButtonAction action);
  void onRemoveTileClick(const CarPartLayoutDataGroup& group);

  // Tutorial: its picks over `tabs` in order; none when no tab's first group has a part. Puts a random
  // locked part of the group on the car when the group has both usable and locked parts.
  std::optional<TutorialItem> collectItemToUnlock(const std::vector<const TabData*>& tabs);
  void unlockTutorialItem(const CarPartData& data);

  // The end of the visit and the back key.
  bool coinsAndBackPressEnabled = true;
  // Consumes the back key always; ends the visit only while back is accepted.
  bool handleBack();
  std::function<void(const CustomizationResult&)> onSelectionCompleted;
  void confirm() { complete(false); }
  void play() { complete(true); }

 private:
  void complete(bool goToPlay);
  void completeUnlock(const CarPartData& data);
  void reportUnlock(const CarPartData& data, bool successful, Unlocks method);

  Services services_;
  com::quillbeam::WrenLib::Data::Rng rng_;
  bool hasRightWheels_, hasLeftWheels_;
  RxBool everythingUnlocked_;
  DefaultPartSet allDefaultParts_;
  std::vector<TabData> tabs_;
  std::vector<const TabData*> tabInits_;
  std::optional<SelectedPart> currentlySelectedPart_;
  std::uint64_t reevaluations_ = 0;
  // Tiles show set and selected as of the last reevaluation (neither before the first).
  std::set<const Cars::CarPartModel<>*> snapshotParts_;
  std::optional<SelectedPart> snapshotSelected_;
};

}  // namespace Assets::Code::Screens::CarCustomization
