#pragma once
// The tiles of the customisation part list as state: what a tile shows for its state, the click kinds of a
// part tile, and the per-part-type sounds. The scene widgets apply these.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "Assets/Code/Screens/CarCustomization/CarPartGroups.hpp"

namespace Assets::Code::Screens::CarCustomization {

// The state a tile is drawn from; computed by the visit, never by the tile.
struct ButtonStateData final {
  bool isSelected = false;
  bool isSet = false;
  bool isUnlocked = false;
  friend bool operator==(const ButtonStateData&, const ButtonStateData&) = default;
};
std::string toString(const ButtonStateData& s);

// What a part tile's buttons send.
enum class ButtonAction : std::int32_t { Select = 0, BuyWithCoins = 1, BuyWithAd = 2 };

// Which of a tile's objects are shown for a state. The remove tile has no padlock objects.
struct TileLook final {
  bool lockedGO = false;
  bool lockedSelectedGO = false;  // with the ad button's shake playing
  bool setPartGO = false;
  bool coloredBackgroundGO = false;
  bool onTop = false;  // drawn last among its siblings, at the selected scale and layers
  friend bool operator==(const TileLook&, const TileLook&) = default;
};
TileLook partTileLook(const ButtonStateData& s);
TileLook removeTileLook(const ButtonStateData& s);

// The tile body only reacts while its tile is not the selected one.
inline bool selectClickPasses(const ButtonStateData& s) {
  return !s.isSelected;
}

// One pair of sounds: a locked part was picked, a part went on the car. Sound names of the data tree.
struct CarPartListItemSound final {
  std::string _lockedCarPartSelected;
  std::string _applyCarPart;
};

struct CarPartListItemSounds final {
  CarPartListItemSound _defaultSound;
  std::map<const Cars::CarPartType*, CarPartListItemSound> _overriddenSounds;

  const std::string& getSoundForLockedCarPart(const Cars::CarPartType* type) const {
    return soundFor(type)._lockedCarPartSelected;
  }
  const std::string& getSoundForSetCarPart(const Cars::CarPartType* type) const {
    return soundFor(type)._applyCarPart;
  }

 private:
  const CarPartListItemSound& soundFor(const Cars::CarPartType* type) const {
    auto it = _overriddenSounds.find(type);
    return it != _overriddenSounds.end() ? it->second : _defaultSound;
  }
};

inline constexpr float PART_LAYOUT_ITEM_WIDTH = 0.25f;

// The entries of a tab's part list. Each knows its size in the list: a height in list units and a width
// as a fraction of the row.

// The title of a part group; always a whole row.
struct SeparatorItem final {
  std::string title;
  float height() const { return 100; }
  float width() const { return 1; }
  bool isSpecial() const { return false; }
};

// Sizes of the tiles of a group: special types get tiles twice as wide and twice as tall.
inline float tileHeight(bool special) {
  return special ? 300.0f : 150.0f;
}
inline float tileWidth(bool special) {
  return std::min(1.0f, special ? 2 * PART_LAYOUT_ITEM_WIDTH : PART_LAYOUT_ITEM_WIDTH);
}

// The remove tile of a removable part type: takes the car's part of that type off.
struct CarPartItemEmpty final {
  const CarPartLayoutDataGroup* group = nullptr;
  std::function<ButtonStateData()> buttonState;
  std::function<void()> onClick;
  bool special = false;
  float height() const { return tileHeight(special); }
  float width() const { return tileWidth(special); }
  bool isSpecial() const { return special; }
};

// The tile of one part in one colour. Its state and clicks are the caller's: the visit's selection, or
// the tutorial's own tap counter.
struct CarPartItem final {
  const CarPartData* data = nullptr;
  const CarPartLayoutDataGroup* group = nullptr;
  std::function<ButtonStateData()> buttonState;
  RxBool adAvailable;  // null: no ad offered
  std::function<void(ButtonAction)> onClick;
  std::int32_t price = 0;
  bool special = false;
  float height() const { return tileHeight(special); }
  float width() const { return tileWidth(special); }
  bool isSpecial() const { return special; }
};

// The blank end of a list: far wider than a row, so it always starts a row of its own.
struct EmptyElement final {
  float height() const { return 150; }
  float width() const { return 100; }
  bool isSpecial() const { return false; }
};

// One entry of a tab's list.
struct PanelEntry final {
  enum class Kind : std::uint8_t { Separator, RemoveTile, PartTile, Blank };
  std::variant<SeparatorItem, CarPartItemEmpty, CarPartItem, EmptyElement> item;

  Kind kind() const { return static_cast<Kind>(item.index()); }
  float height() const {
    return std::visit([](const auto& i) { return i.height(); }, item);
  }
  float width() const {
    return std::visit([](const auto& i) { return i.width(); }, item);
  }
  bool isSpecial() const {
    return std::visit([](const auto& i) { return i.isSpecial(); }, item);
  }
  const SeparatorItem* separator() const { return std::get_if<SeparatorItem>(&item); }
  const CarPartItemEmpty* removeTile() const { return std::get_if<CarPartItemEmpty>(&item); }
  const CarPartItem* partTile() const { return std::get_if<CarPartItem>(&item); }
};

// Entries in rows: how the list places tiles; a row takes entries while their widths add up to at most 1.
std::vector<std::vector<std::size_t>> layoutRows(const std::vector<PanelEntry>& entries);

}  // namespace Assets::Code::Screens::CarCustomization
