#include "Assets/Code/Screens/CarCustomization/NpcCarPartInitializer.hpp"

namespace Assets::Code::Screens::CarCustomization {

void NpcCarPartInitializer::start() {
  auto* part = _part.get();
  const auto* color = _colorData.get();
  // An unset part or colour leaves the part in its template's own look.
  if (part == nullptr || color == nullptr) return;
  auto* factory = _materialFactory.get();
  Cars::applyTo(*color, *part, factory != nullptr ? *factory : Cars::CarMaterialFactory::standard());
}

}  // namespace Assets::Code::Screens::CarCustomization
