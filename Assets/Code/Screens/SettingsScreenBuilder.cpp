// The settings screen's builder: the edition's template, else "Screens/SettingsScreen".
#include <stdexcept>

#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Code/Screens/SettingsScreen.hpp"

namespace Assets::Code::Init {

namespace S = Assets::Code::Screens;

// Stores a function only; the template is cloned when the screen is asked for. Without an edition
// an empty handle is passed, which leaves the choice to the named path.
void Builders::settingsScreen(const std::shared_ptr<ScreenBuildContext>& st, ScreenBuilderSlots& slots) {
  slots.args.screens.settings = [st]() -> ScreensPart::Screen {
    const auto* ed = st->edition();
    auto& o =
        st->clone(ScreenBuildContext::either(ed ? ed->_settingsSreen : engine::Handle<engine::Template>(),
                                             "Screens/SettingsScreen"),
                  "the settings screen");
    auto* backing = o.getComponent<S::SettingsScreen>();
    if (!backing) throw std::runtime_error("GameScreensPart: the settings template has no SettingsScreen");
    // The last argument keeps its default of true, so a notification toggle in the template is
    // shown.
    auto screen =
        std::make_shared<S::SettingsScreen::Init>(*backing, *st->args.analytics, st->args.eventStream);
    // The Init is built first and the object then switched off, so the screen starts hidden.
    o.setActive(false);
    return screen;
  };
}

}  // namespace Assets::Code::Init
