/*
 * Turns a car group asset into car definitions that reach their car through a handle. install()
 * registers the asset type and plugs load() into WorldBinding, so it has to run before a group is
 * requested there. load() throws on a missing group or an unset entry instead of returning a
 * shorter list.
 */
#include "Assets/Code/Init/WorldCarsGroup.hpp"

#include <stdexcept>

#include "Assets/Code/WorldBinding.hpp"
#include "engine/data/Resources.hpp"

namespace Assets::Code::Init {

namespace {

// A car definition over the car's editor data, which the resource store keeps for the run.
class CarBindingDefinition final : public Models::ICarDefinition {
 public:
  explicit CarBindingDefinition(engine::Handle<Cars::CarBinding> car) : car(std::move(car)) {}
  std::string uniqueIdentifier() const override {
    const auto* c = car.get();
    // A handle that no longer resolves gives an empty identifier.
    return c == nullptr ? std::string() : c->uniqueIdentifier();
  }

 private:
  engine::Handle<Cars::CarBinding> car;
};

}  // namespace

std::vector<std::shared_ptr<const Models::ICarDefinition>> WorldCarsGroup::load(const std::string& path) {
  auto* group = engine::Resources::instance().load<WorldCarsGroup>(path);
  if (group == nullptr) throw std::runtime_error("No car group at " + path);
  std::vector<std::shared_ptr<const Models::ICarDefinition>> out;
  for (const auto& car : group->cars) {
    if (car.get() == nullptr)
      throw std::runtime_error("The car group " + path + " lists a car that is not set");
    out.push_back(std::make_shared<CarBindingDefinition>(car));
  }
  return out;
}

void WorldCarsGroup::install() {
  // The static initialiser registers the type once however often install() runs; the loader is
  // simply set again.
  static const bool registered = [] {
    engine::registerDataAssetType<WorldCarsGroup>("WorldCarsGroup");
    return true;
  }();
  (void)registered;
  WorldBinding::carsGroupLoader() = &WorldCarsGroup::load;
}

}  // namespace Assets::Code::Init
