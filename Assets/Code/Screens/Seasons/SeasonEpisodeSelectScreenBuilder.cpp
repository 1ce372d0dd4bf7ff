// The season select's builder: editions with seasons and episodes show one season select in place of the
// world and level selects.
#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Code/Screens/Factories/DialogFactory.hpp"
#include "Assets/Code/Screens/Seasons/SeasonSelectPart.hpp"

namespace Assets::Code::Init {

namespace S = Assets::Code::Screens;
using ScreensPart::Option;

// With no edition, or with the either on its other side, the slot is left as it was. Otherwise
// only a builder is stored: the template is read and the screen built when that function is
// called, and its copy of `st` keeps the context alive until then.
void Builders::seasonEpisodeSelectScreen(const std::shared_ptr<ScreenBuildContext>& st,
                                         ScreenBuilderSlots& slots) {
  const auto* ed = st->edition();
  if (!ed || !ed->_seasonWorldSelectEither.isA()) return;
  slots.args.screens.seasonWorldSelect = ScreensBinding::Builders::SeasonWorldSelect::Left([st]() {
    S::Seasons::SeasonSelectPartArgs s;
    s.screenTemplate = st->edition()->_seasonWorldSelectEither.a.get();
    s.scene = &st->scene();
    s.parent = st->canvas();
    s.worlds = st->args.commonArgs.modelsInitPart->wModels;
    if (st->coins) s.coins = Option<Models::CurrencyModel*>(&st->coins->model());
    s.ads = st->ads ? st->ads->rewardedAds : nullptr;
    auto dialogs = st->args.dialogFactory;
    // The factory is looked up on each call and not while the screen is being built. A caller gets
    // null when the build context holds no `dialogFactory`.
    s.dialogFactory = [dialogs]() -> S::Factories::DialogFactory* {
      return dialogs ? dialogs->strict().get() : nullptr;
    };
    s.eventStream = st->args.eventStream;
    return S::Seasons::buildSeasonSelect(s);
  });
}

}  // namespace Assets::Code::Init
