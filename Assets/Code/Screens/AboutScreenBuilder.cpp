// The about screen's builder: the edition's template, else "Screens/AboutScreen", always the brand variant
// (its privacy-policy button is what takes a parent through the gate), with the edition's promo image.
#include <stdexcept>

#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Code/Screens/AboutScreen.hpp"

namespace Assets::Code::Init {

namespace S = Assets::Code::Screens;

void Builders::aboutScreen(const std::shared_ptr<ScreenBuildContext>& st, ScreenBuilderSlots& slots) {
  slots.args.screens.about = [st]() -> ScreensPart::Screen {
    const auto* ed = st->edition();
    auto& o = st->clone(ScreenBuildContext::either(ed ? ed->_aboutScreen : engine::Handle<engine::Template>(),
                                                   "Screens/AboutScreen"),
                        "the about screen");
    auto* backing = o.getComponent<S::AboutScreenBramble>();
    if (!backing) throw std::runtime_error("GameScreensPart: the about template has no AboutScreenBramble");
    std::shared_ptr<engine::Sprite> promo;
    if (ed)
      if (auto* s = ed->promoImage().getOrElse(engine::Handle<engine::Sprite>()).get()) {
        promo = s->weak_from_this().lock();
        if (!promo) promo = std::shared_ptr<engine::Sprite>(s, [](engine::Sprite*) {});  // assets stay loaded
      }
    auto screen =
        std::make_shared<S::AboutScreenBramble::Init>(*backing, st->args.eventStream, std::move(promo));
    o.setActive(false);
    return screen;
  };
}

}  // namespace Assets::Code::Init
