/*
 * Puts a world's menu background on screen and passes play-screen changes on to it. `show` makes a
 * new object only for a template, and `playScreenChanged` searches such an object for the
 * component whose events it runs.
 */
#include "Assets/Code/Worlds/WorldBackgroundBinding.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/AssetField.hpp"

namespace Assets::Code {

void BackgroundBinding::fields(engine::FieldVisitor& v) {
  v.field("onPlayScreen", onPlayScreen);
  v.field("outOfPlayScreen", outOfPlayScreen);
  v.field("staticBackground", staticBackground);
}

engine::SceneObject* WorldBackground::show(const WorldBackgroundBinding& binding,
                                           engine::SpriteRenderer& background) {
  // Cleared before the side is chosen, so a background object, or a template that is not set,
  // never leaves the previous world's sprite showing.
  background.setSprite(nullptr);
  if (binding.isA()) {
    background.setSprite(engine::sharedFrom(binding.a.get()));
    return nullptr;
  }
  const auto* t = binding.b.get();
  if (t == nullptr) return nullptr;
  // A renderer at the top of its scene has no parent, so the copy then goes into the scene itself.
  if (auto* parent = background.transform().parent()) return t->instantiate(*parent);
  return t->instantiate(background.sceneObject().scene());
}

bool WorldBackground::playScreenChanged(engine::SceneObject& backgroundObject, bool play) {
  auto* b = backgroundObject.getComponentInChildren<BackgroundBinding>(false);
  if (b == nullptr) return false;
  Assets::modules::code_events::Events::CodeEventExts::invoke(play ? b->onPlayScreen : b->outOfPlayScreen);
  return true;
}

void registerWorldBackgroundTypes() {
  engine::registerComponentType<BackgroundBinding>("BackgroundBinding");
}

}  // namespace Assets::Code
