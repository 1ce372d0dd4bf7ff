/*
 * Registers the gem counter's component type with the engine under its name.
 */
#include "Assets/Code/Currency/GemBinding.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Currency {

void registerGemTypes() {
  engine::registerComponentType<GemBinding>("GemBinding");
}

}  // namespace Assets::Code::Currency
