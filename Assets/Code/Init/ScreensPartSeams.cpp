/*
 * Derives a screen's navigation tags from its type alone, and ties the placeholder screen's scene
 * object to that screen's stay: made in the constructor, destroyed on leaving.
 */
#include "Assets/Code/Init/ScreensPartSeams.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"

namespace Assets::Code::Init::ScreensPart {

using Screens::ScreensEnum;
using Screens::ScreenTag;

Tags tagsFor(ScreensEnum type) {
  switch (type) {
    case ScreensEnum::Start:
      return Tags(
          {ScreenTag::GoBackToWhenRestarting, ScreenTag::GoBackToWhenRestartingWithSeasonEpisodeSelect});
    case ScreensEnum::LevelSelect:
      return Tags({ScreenTag::GoBackToWhenRestarting});
    case ScreensEnum::BuyBox:
      return Tags({ScreenTag::SkipWhenGoingBackFromLottery});
    case ScreensEnum::SeasonEpisodeSelect:
      return Tags({ScreenTag::GoBackToWhenRestartingWithSeasonEpisodeSelect});
    default:
      // A type added to ScreensEnum lands here, without tags, until it gets its own case.
      return Tags();
  }
}

Tags tagsFor(const Screens::GameUsableScreen& screen) {
  return tagsFor(screen.screenType());
}

InitialScreen::InitialScreen() : Screens::DefaultScreen(ScreensEnum::Loading, "") {
  // With no current engine or active scene, object_ stays empty and the screen still constructs;
  // onLeave checks for that.
  if (auto* eng = engine::Engine::current()) {
    if (auto* scene = eng->scenes().activeScene())
      object_ = engine::Handle<engine::SceneObject>(scene->createObject("InitialScreen"));
  }
}

void InitialScreen::onLeave() {
  if (auto* o = object_.get()) o->destroy();
}

}  // namespace Assets::Code::Init::ScreensPart
