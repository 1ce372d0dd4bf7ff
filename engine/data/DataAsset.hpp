#pragma once
// An asset filled from a JSON data file: a registered type that lists its editor fields.
//
//   struct CarPartData : engine::DataAsset {
//     float grip = 1.0f;
//     void fields(engine::FieldVisitor& v) override { v.field("grip", grip); }
//   };
//   ENGINE_DATA_ASSET(CarPartData);   // or engine::registerDataAssetType<CarPartData>("CarPartData")
//
// File: {"kind": "asset", "type": "CarPartData", "grip": 2.5}

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.hpp"

namespace engine {

class FieldVisitor;

class DataAsset : public Object {
 public:
  virtual void fields(FieldVisitor& visitor) { (void)visitor; }
};

struct DataAssetType {
  std::string name;
  std::type_index type;
  std::function<std::unique_ptr<DataAsset>()> create;
};

// Data asset types by name. Process-wide; registering the same type and name again does nothing.
class DataAssetRegistry {
 public:
  static DataAssetRegistry& instance();

  template <class T>
  requires(std::is_base_of_v<DataAsset, T>&& std::is_default_constructible_v<T>) const
      DataAssetType& registerType(std::string name) {
    return add(DataAssetType{std::move(name), std::type_index(typeid(T)),
                             [] { return std::unique_ptr<DataAsset>(std::make_unique<T>()); }});
  }
  const DataAssetType* find(std::string_view name) const;
  const DataAssetType* find(std::type_index type) const;
  // The registered name of the asset's dynamic type, or "".
  std::string_view nameOf(const DataAsset& asset) const;

 private:
  // A name already taken by another type keeps its first type (the clash is logged).
  const DataAssetType& add(DataAssetType type);
  std::vector<std::unique_ptr<DataAssetType>> types_;
};

template <class T>
bool registerDataAssetType(std::string name) {
  DataAssetRegistry::instance().registerType<T>(std::move(name));
  return true;
}

}  // namespace engine

#define ENGINE_DATA_ASSET(Type)                                         \
  [[maybe_unused]] static const bool engineDataAssetRegistered_##Type = \
      ::engine::registerDataAssetType<Type>(#Type)
