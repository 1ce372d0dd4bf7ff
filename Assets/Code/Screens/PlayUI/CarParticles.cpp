/*
 * Starts a car's particle systems, switches their emission, clones a fallback template onto a
 * car's body, and registers the particle component types by name.
 */
#include "Assets/Code/Screens/PlayUI/CarParticles.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens {

namespace {
// The initialiser runs for its side effect during static initialisation; the bool only gives it
// something to initialise.
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<CarParticles>("CarParticles");
  engine::registerComponentType<JumpParticles>("JumpParticles");
  engine::registerComponentType<RCTurboParticles>("RCTurboParticles");
  engine::registerComponentType<PollenCarParticles>("PollenCarParticles");
  return true;
}();
}  // namespace

void CarParticles::play() {
  for (const auto& p : particles)
    if (auto* ps = p.get()) ps->play();
}

CarParticles* CarParticles::attachFallback(const Cars::BaseCar::PlayerCar& playerCar,
                                           engine::Handle<engine::Template> fallback, engine::Vector2 offset,
                                           CarParticles* (*find)(engine::SceneObject&)) {
  auto* sprites = playerCar.sprites.get();
  // Null here means nothing was cloned: there is no template, no car sprites or no spot on the
  // body.
  if (!fallback || !sprites || !sprites->bodyPlacement.placementSpot) return nullptr;
  engine::SceneObject* clone = fallback->instantiate(*sprites->bodyPlacement.placementSpot);
  if (!clone) return nullptr;
  clone->transform().setLocalPosition({offset.x, offset.y, 0});
  return find(*clone);
}

// Switches emission only; the systems themselves are not stopped, and empty handles are skipped.
void RCTurboParticles::setEmission(bool enabled) {
  for (const auto& p : particles)
    if (auto* ps = p.get()) ps->emission.enabled = enabled;
}

}  // namespace Assets::Code::Screens
