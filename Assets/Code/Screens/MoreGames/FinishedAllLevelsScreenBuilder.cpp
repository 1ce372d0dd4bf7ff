// The finished-all-levels screen's builder: the more-games module's template, else the game's own; a plain
// screen over it.
#include "Assets/Code/Init/ScreenBuilders.hpp"

namespace Assets::Code::Init {

using Assets::Code::Screens::ScreensEnum;

void Builders::finishedAllLevelsScreen(const std::shared_ptr<ScreenBuildContext>& st,
                                       ScreenBuilderSlots& slots) {
  slots.args.screens.finishedAllLevels = [st]() -> ScreensPart::Screen {
    const auto* ed = st->edition();
    engine::Template* t = nullptr;
    if (ed)
      if (const auto* more = ed->tryMoreGamesWrenModule.get()) t = more->finishedAllLevelsScreen.get();
    if (!t) t = loadTemplate("Screens/FinishedAllLevelsScreen");
    auto& o = st->clone(t, "the finished-all-levels screen");
    o.setActive(false);
    return std::make_shared<ScreensPart::Plain<>>(ScreensEnum::FinishedAllLevels,
                                                  engine::Handle<engine::SceneObject>(&o));
  };
}

}  // namespace Assets::Code::Init
