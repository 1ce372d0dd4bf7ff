/*
 * Ties the name "PlayScreen" to its component type; call it before loading data that names it.
 */
#include "Assets/Code/Screens/PlayScreen/PlayScreenTypes.hpp"

#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens {

void registerPlayScreenTypes() {
  engine::registerComponentType<PlayScreen>("PlayScreen");
}

}  // namespace Assets::Code::Screens
