#pragma once
// Sorting layers: named bands of drawing order. A renderer on a later layer draws over every renderer on an
// earlier one, whatever their orders. The list is project data ("Default" always exists, with id 0); the
// game defines its layers once at start-up.
#include <string>
#include <vector>

namespace engine {

class SortingLayer {
 public:
  struct Layer {
    int id;
    std::string name;
  };
  // Replaces the layers (bottom to top). "Default" is kept (added at the bottom when missing); names keep
  // their ids across calls, new names get fresh ids.
  static void define(const std::vector<std::string>& namesBottomToTop);
  static std::vector<Layer> layers();
  // The id of a name; 0 ("Default") for an unknown name.
  static int nameToID(const std::string& name);
  // "" for an unknown id.
  static std::string idToName(int id);
  static bool isValid(int id);
  // Position in the drawing order (0 for the bottom layer); unknown ids draw as "Default".
  static int getLayerValueFromID(int id);
  static int getLayerValueFromName(const std::string& name) { return getLayerValueFromID(nameToID(name)); }
};

}  // namespace engine
