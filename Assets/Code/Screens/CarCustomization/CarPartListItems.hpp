#pragma once
// The tiles of the customisation part list as state: what a tile shows for its state, the click kinds of a
// part tile, and the per-part-type sounds. The scene widgets apply these.

#include <cstdint>
#include <map>
#include <string>

#include "Assets/Code/Cars/CarParts.hpp"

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

}  // namespace Assets::Code::Screens::CarCustomization
