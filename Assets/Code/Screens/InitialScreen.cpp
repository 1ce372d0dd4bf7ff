/*
 * Supplies the Loading screen, whose engine object is created on construction and destroyed on
 * leaving if it still exists.
 */
#include "Assets/Code/Screens/InitialScreen.hpp"

#include "engine/core/Engine.hpp"

namespace Assets::Code::Screens {

InitialScreen::InitialScreen()
    : DefaultScreen(ScreensEnum::Loading, ""),
      object_(engine::Engine::current()->createObject("InitialScreen")) {}

void InitialScreen::onLeave() {
  if (auto* o = object_.get()) o->destroy();
}

}  // namespace Assets::Code::Screens
