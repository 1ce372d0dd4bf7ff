/*
 * Turns a tile's state into the set of objects it shows; the part tile starts from the remove
 * tile's look and adds the two padlock flags.
 */
#include "Assets/Code/Screens/CarCustomization/CarPartListItems.hpp"

namespace Assets::Code::Screens::CarCustomization {

std::string toString(const ButtonStateData& s) {
  auto b = [](bool v) { return v ? "True" : "False"; };
  return std::string("ButtonStateData(isSelected: ") + b(s.isSelected) + ", isSet: " + b(s.isSet) +
         ", isUnlocked: " + b(s.isUnlocked) + ")";
}

TileLook removeTileLook(const ButtonStateData& s) {
  TileLook l;
  l.onTop = s.isSelected;
  l.setPartGO = s.isSet && s.isUnlocked;
  // Off only for a selected locked tile: isSelected true with isUnlocked false gives false.
  l.coloredBackgroundGO = s.isUnlocked || !s.isSelected;
  return l;
}

TileLook partTileLook(const ButtonStateData& s) {
  TileLook l = removeTileLook(s);
  l.lockedGO = !s.isUnlocked && !s.isSelected;
  l.lockedSelectedGO = !s.isUnlocked && s.isSelected;
  return l;
}

}  // namespace Assets::Code::Screens::CarCustomization
