#pragma once

// WorldCarsGroup: a world's list of cars, the data asset "World Cars/{world prefix}". Start-up reads the
// worlds' car lists through it until the cars module installs a loader of its own.

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Code/Models/ICarDefinition.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"

namespace Assets::Code::Init {

class WorldCarsGroup final : public engine::DataAsset {
 public:
  std::vector<engine::Handle<Cars::CarBinding>> cars;
  void fields(engine::FieldVisitor& v) override { v.field("cars", cars); }

  // The group at `path` (a resource path), as car definitions; throws when it is missing or lists a car
  // that is not set.
  static std::vector<std::shared_ptr<const Models::ICarDefinition>> load(const std::string& path);
  // Registers the asset type and installs `load` as the worlds' car-group loader.
  static void install();
};

}  // namespace Assets::Code::Init
