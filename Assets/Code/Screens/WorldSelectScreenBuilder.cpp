// The world select's builder: the edition's screen and world button templates (the game's own where it
// names none); each world's button is named "World <name>" for scripted clicks.
#include <stdexcept>

#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Code/Screens/ScreenElements/WorldButton.hpp"
#include "Assets/Code/Screens/WorldSelectScreen.hpp"

namespace Assets::Code::Init {

namespace S = Assets::Code::Screens;
using ScreensPart::Option;

// Nothing is built here: the slot receives a factory that does the work when it is called. It
// captures the context by shared pointer, which keeps it alive until then, and leaves out slots, a
// reference that may be gone by that time.
void Builders::worldSelectScreen(const std::shared_ptr<ScreenBuildContext>& st, ScreenBuilderSlots& slots) {
  slots.args.screens.seasonWorldSelect = ScreensBinding::Builders::SeasonWorldSelect::Right(
      [st]() -> std::shared_ptr<ScreensPart::IWorldSelectScreen> {
        const auto* ed = st->edition();
        engine::Template* screenTemplate = nullptr;
        engine::Template* buttonTemplate = nullptr;
        if (ed) {
          // An edition that holds the other alternative, or an empty template, leaves the pointer
          // null and gets the default loaded below.
          if (ed->_seasonWorldSelectEither.isB()) screenTemplate = ed->_seasonWorldSelectEither.b.get();
          buttonTemplate = ed->gamePrefabs._worldSelectButtonPrefab.get();
        }
        if (!screenTemplate) screenTemplate = loadTemplate("Screens/WorldSelectScreen");
        if (!buttonTemplate) buttonTemplate = loadTemplate("Screens/WorldButton");
        auto& o = st->clone(screenTemplate, "the world select screen");
        auto& button = st->clone(buttonTemplate, "the world button");
        // The clone serves as a pattern for the per-world copies, so it is hidden itself; the
        // screen activates each copy it makes.
        button.setActive(false);
        st->worldButtonTemplate = engine::Handle<engine::SceneObject>(&button);
        auto* backing = o.getComponent<S::WorldSelectScreen>();
        auto* worldButton = button.getComponent<WorldButton>();
        if (!backing || !worldButton)
          throw std::runtime_error("GameScreensPart: the world select template is wrong");
        auto screen = std::make_shared<S::WorldSelectScreen::Init>(
            *backing, st->args.commonArgs.modelsInitPart->wModels, st->canvasCamera, st->pointer,
            *worldButton);
        // The names can be set now because the screen's constructor has already created the
        // buttons.
        for (const auto& wb : screen->worldButtons)
          if (auto* wbo = wb->backing.get()) wbo->sceneObject().setName("World " + wb->world->name());
        o.setActive(false);
        return screen;
      });
}

}  // namespace Assets::Code::Init
