/*
 * Registers the menu templates' components by name, so that they can be found in the type
 * registry.
 */
#include "Assets/Code/Screens/Bindings/MenuBindingTypes.hpp"

#include "Assets/Code/Screens/Bindings/FreeCoinsBinding.hpp"
#include "Assets/Code/Screens/Bindings/SmallStarBinding.hpp"
#include "Assets/Code/Screens/Bindings/StarWithParticlesBinding.hpp"
#include "Assets/Code/Screens/MoreGames/GamePlaceBinding.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::Bindings {

void registerMenuBindingTypes() {
  auto& types = engine::TypeRegistry::instance();
  // One name stands for the whole set: if `SmallStarBinding` is already known, the rest are
  // skipped too. Register it nowhere else, or the others would be missing.
  if (types.find("SmallStarBinding")) return;
  engine::registerComponentType<SmallStarBinding>("SmallStarBinding");
  engine::registerComponentType<StarWithParticlesBinding>("StarWithParticlesBinding");
  engine::registerComponentType<MoreGames::ImageFromWWW>("ImageFromWWW");
  engine::registerComponentType<MoreGames::GamePlaceBinding>("GamePlaceBinding");
  engine::registerComponentType<FreeCoinsBinding>("FreeCoinsBinding");
}

}  // namespace Assets::Code::Screens::Bindings
