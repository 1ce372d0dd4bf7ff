// The finished-all-levels screen's builder: the more-games module's template and text, else the game's own
// template with its own text; the edition's finished-all-levels sound plays on entering.
#include <stdexcept>

#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Code/LevelScripts/SoundModule.hpp"
#include "Assets/Code/Screens/MoreGames/FinishedAllLevelsScreen.hpp"

namespace Assets::Code::Init {

namespace MG = Assets::Code::Screens::MoreGames;

namespace {

// Looks for the sound in the edition's voice-over, which counts only when it is a SoundModule. A
// missing link at any step gives an empty option, so callers need no checks of their own.
MG::FinishedAllLevelsScreen::Init::Sound finishedSound(const GameType::DataForGameType* edition) {
  if (!edition) return {};
  const auto voice = edition->voiceOver();
  if (voice.isNone()) return {};
  const auto* sounds = dynamic_cast<const LevelScripts::SoundModule*>(voice.get().get());
  if (!sounds) return {};
  const auto sound = sounds->finishedAllLevels();
  // The option can be set and still hold null, and the dereference below needs both ruled out.
  if (sound.isNone() || sound.get() == nullptr) return {};
  return MG::FinishedAllLevelsScreen::Init::Sound(
      engine::Handle<Assets::modules::module_sounds::SoundInfo>(*sound.get()));
}

}  // namespace

void Builders::finishedAllLevelsScreen(const std::shared_ptr<ScreenBuildContext>& st,
                                       ScreenBuilderSlots& slots) {
  // Nothing is built yet: the edition and its template are read when the function is called, and
  // the captured st keeps the build context alive until then.
  slots.args.screens.finishedAllLevels = [st]() -> ScreensPart::Screen {
    const auto* ed = st->edition();
    const GameType::TryMoreGamesWrenModule* more = ed ? ed->tryMoreGamesWrenModule.get() : nullptr;
    engine::Template* t = more ? more->finishedAllLevelsScreen.get() : nullptr;
    if (!t) t = loadTemplate("Screens/FinishedAllLevelsScreen");
    auto& o = st->clone(t, "the finished-all-levels screen");
    auto* backing = o.getComponent<MG::FinishedAllLevelsScreen>();
    if (!backing)
      throw std::runtime_error(
          "GameScreensPart: the finished-all-levels template has no FinishedAllLevelsScreen");
    const auto* shown = backing->tryMoreText.get();
    // Text and template fall back separately, so a module without a template still supplies its
    // text. Otherwise the template's own text is passed on, because Init overwrites the element
    // with whatever it gets.
    const std::string text = more && !more->tryMoreText.empty() ? more->tryMoreText
                             : shown                            ? shown->text()
                                                                : std::string();
    auto screen = std::make_shared<MG::FinishedAllLevelsScreen::Init>(*backing, st->args.eventStream,
                                                                      finishedSound(ed), text);
    o.setActive(false);
    return screen;
  };
}

}  // namespace Assets::Code::Init
