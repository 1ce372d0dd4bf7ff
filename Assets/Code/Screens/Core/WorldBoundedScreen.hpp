// World-bound screens: screens built from the selected world's templates (car select, level select,
// result screens) and rebuilt whenever the selected world changes.
//
// `worldBoundedScreen` maps the selected world to its screen: for each world it disposes and destroys
// the screen built before, clones the world's template under the start screen's parent (at sibling
// index 1), builds the screen, initialises every world-bound element in it (inactive ones included),
// runs the owner's per-screen action on it and leaves it deactivated.
#pragma once

#include <memory>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Extensions/ComponentExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code::Screens {

class IWorldBoundedScreen {
 public:
  virtual ~IWorldBoundedScreen() = default;
  virtual void disposeWorldBoundedScreen() = 0;
};

// A part of a world-bound screen that needs the world it is built for.
template <class TWorld>
class IWorldBoundedScreenElement {
 public:
  virtual ~IWorldBoundedScreenElement() = default;
  virtual void init(const TWorld& world) = 0;
};

// TTemplate is the template's component; TScreen a screen (its `sceneObject`) that is world-bound.
template <class TWorld, class TTemplate, class TScreen>
std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::shared_ptr<TScreen>>> worldBoundedScreen(
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<TWorld>> selectedWorld,
    Fn<const TWorld&, TTemplate*> extract, Fn<TTemplate&, const TWorld&, std::shared_ptr<TScreen>> create,
    engine::Handle<engine::Transform> startScreenParent,
    Act<const std::shared_ptr<TScreen>&> runOnEveryScreen) {
  auto current = std::make_shared<std::shared_ptr<TScreen>>();
  return com::quillbeam::WrenLib::Reactive::RxValOps::map(
      selectedWorld, [=](const TWorld& world) -> std::shared_ptr<TScreen> {
        if (auto& before = *current) {
          before->disposeWorldBoundedScreen();
          if (auto* o = before->sceneObject().get()) o->destroy();
          before.reset();
        }
        TTemplate* prefab = extract(world);
        if (!prefab) throw std::invalid_argument("worldBoundedScreen: the world has no screen template");
        TTemplate& clone = com::quillbeam::WrenLib::Extensions::ComponentExts::clone(
            *prefab, {}, {}, startScreenParent.get(), com::quillbeam::WrenLib::Functional::Option<int>(1));
        std::shared_ptr<TScreen> screen = create(clone, world);
        *current = screen;
        if (auto* o = screen->sceneObject().get()) {
          for (auto* element : o->template getComponentsInChildren<IWorldBoundedScreenElement<TWorld>>(true))
            element->init(world);
        }
        if (runOnEveryScreen) runOnEveryScreen(screen);
        if (auto* o = screen->sceneObject().get()) o->setActive(false);
        return screen;
      });
}

}  // namespace Assets::Code::Screens
