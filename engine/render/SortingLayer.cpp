/*
 * Keeps one process-wide table of layers and answers lookups by scanning it. The vector gives the
 * drawing order, while the map remembers the id of each name ever defined, so a layer that is
 * dropped and later returns gets its old id back.
 */
#include "engine/render/SortingLayer.hpp"

#include <algorithm>
#include <map>

namespace engine {

namespace {
struct Table {
  std::vector<SortingLayer::Layer> layers{{0, "Default"}};
  std::map<std::string, int> ids{{"Default", 0}};
  int nextId = 1;
};
Table& table() {
  static Table t;
  return t;
}
}  // namespace

void SortingLayer::define(const std::vector<std::string>& names) {
  Table& t = table();
  std::vector<std::string> order = names;
  if (std::find(order.begin(), order.end(), "Default") == order.end()) order.insert(order.begin(), "Default");
  t.layers.clear();
  for (const auto& n : order) {
    // A repeated name keeps its first, lowest place.
    if (std::any_of(t.layers.begin(), t.layers.end(), [&](const Layer& l) { return l.name == n; })) continue;
    auto it = t.ids.find(n);
    // With Default 0 and Cars 1 known, a new Trees takes 2, and Cars stays 1 wherever it moves in
    // the order.
    int id = it != t.ids.end() ? it->second : t.nextId++;
    t.ids[n] = id;
    t.layers.push_back(Layer{id, n});
  }
}

std::vector<SortingLayer::Layer> SortingLayer::layers() {
  return table().layers;
}

int SortingLayer::nameToID(const std::string& name) {
  for (const auto& l : table().layers)
    if (l.name == name) return l.id;
  return 0;
}

std::string SortingLayer::idToName(int id) {
  for (const auto& l : table().layers)
    if (l.id == id) return l.name;
  return "";
}

bool SortingLayer::isValid(int id) {
  const auto& ls = table().layers;
  return std::any_of(ls.begin(), ls.end(), [id](const Layer& l) { return l.id == id; });
}

int SortingLayer::getLayerValueFromID(int id) {
  const auto& ls = table().layers;
  for (std::size_t i = 0; i < ls.size(); ++i)
    if (ls[i].id == id) return static_cast<int>(i);
  // Ends after one more call, because define() keeps a layer with id 0 in the list.
  return getLayerValueFromID(0);
}

}  // namespace engine
