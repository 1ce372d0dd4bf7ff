// The level select's builder: world-bound, the world's own template or the game's. Its level buttons are
// named "Level <n>" (n counted from 1) for scripted clicks.
#include <stdexcept>
#include <string>

#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Code/Models/WorldMenuLooks.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelSelectScreen.hpp"

namespace Assets::Code::Init {

namespace L = Assets::Code::Screens::LevelSelect;
using ScreensPart::WorldPtr;

void Builders::levelSelectScreen(const std::shared_ptr<ScreenBuildContext>& st, ScreenBuilderSlots& slots) {
  auto events = st->args.eventStream;
  slots.args.screens.levelSelect =
      [st, events](const WorldPtr& world) -> std::shared_ptr<ScreensPart::ILevelSelectScreen> {
    const auto* looks = world->binding->looks();
    engine::Template* t = looks ? looks->_seasonLevelSelectEither.levelSelect.get() : nullptr;
    if (!t) t = loadTemplate("Screens/LevelSelectScreen");
    auto& o = st->clone(t, "the level select screen of " + world->name());
    auto* backing = o.getComponent<L::LevelSelectScreen>();
    if (!backing)
      throw std::runtime_error("GameScreensPart: the level select template has no LevelSelectScreen");
    auto screen = backing->createScreen(events, world, st->canvasCamera, st->pointer);
    ScreenBuildContext::initWorldBound(o, world);
    o.setActive(false);
    return screen;
  };
}

}  // namespace Assets::Code::Init
