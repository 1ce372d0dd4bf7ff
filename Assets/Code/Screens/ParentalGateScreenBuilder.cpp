// The parental gate's builder: the "Screens/ParentalGateScreen" template, its question timed by the
// engine's unscaled clock; links and purchases go through it.
#include <stdexcept>

#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Code/Init/ScreensPartAdapters.hpp"
#include "Assets/Code/Screens/ParentalGateScreen.hpp"
#include "engine/core/Engine.hpp"

namespace Assets::Code::Init {

namespace S = Assets::Code::Screens;

// Only fills the slot: each call of the stored function clones a new gate, and the captured `st`
// keeps the build context alive until then.
void Builders::parentalGateScreen(const std::shared_ptr<ScreenBuildContext>& st, ScreenBuilderSlots& slots) {
  slots.args.screens.parentalGate = [st]() -> std::shared_ptr<ScreensPart::IParentalGate> {
    auto& o = st->clone("Screens/ParentalGateScreen");
    auto* backing = o.getComponent<S::ParentalGateScreen>();
    // Checked before `*backing` is dereferenced below, so a wrong template fails with its own
    // message.
    if (!backing)
      throw std::runtime_error("GameScreensPart: the parental gate template has no ParentalGateScreen");
    auto dialogFactory = st->args.dialogFactory;
    // The dialog factory is resolved when a wrong answer needs a dialog, not while the gate is
    // built.
    Fn<S::Factories::DialogFactory&> factory = [dialogFactory]() -> S::Factories::DialogFactory& {
      return *dialogFactory->strict();
    };
    auto gate = std::make_shared<S::ParentalGateScreen::Init>(
        *backing, *st->args.analytics, factory, st->args.eventStream, [] {
          // Looked up at each reading, not captured; with no engine running the clock reads 0.
          auto* e = engine::Engine::current();
          return e ? static_cast<double>(e->time().unscaledTime()) : 0.0;
        });
    o.setActive(false);
    return std::make_shared<ScreensPart::ParentalGate>(gate);
  };
}

}  // namespace Assets::Code::Init
