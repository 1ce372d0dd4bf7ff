/*
 * Keeps the process-wide list of data asset types that loaders search by the name in a file, or by
 * C++ type to get the name back. The first registration of a name wins, and entries are never
 * removed.
 */
#include "engine/data/DataAsset.hpp"

#include "engine/log/Log.hpp"

namespace engine {

DataAssetRegistry& DataAssetRegistry::instance() {
  // Built on first use, so registrations during static initialisation find it ready whatever their
  // order.
  static DataAssetRegistry registry;
  return registry;
}

const DataAssetType& DataAssetRegistry::add(DataAssetType type) {
  for (const auto& t : types_) {
    if (t->name == type.name) {
      if (t->type != type.type) {
        Log::error("Data asset type name \"" + type.name + "\" is already registered for another type");
      }
      return *t;
    }
  }
  // Held by pointer so that references handed out earlier survive growth of the vector.
  types_.push_back(std::make_unique<DataAssetType>(std::move(type)));
  return *types_.back();
}

const DataAssetType* DataAssetRegistry::find(std::string_view name) const {
  for (const auto& t : types_) {
    if (t->name == name) return t.get();
  }
  return nullptr;
}

const DataAssetType* DataAssetRegistry::find(std::type_index type) const {
  for (const auto& t : types_) {
    if (t->type == type) return t.get();
  }
  return nullptr;
}

std::string_view DataAssetRegistry::nameOf(const DataAsset& asset) const {
  const auto* t = find(std::type_index(typeid(asset)));
  return t != nullptr ? std::string_view(t->name) : std::string_view();
}

}  // namespace engine
