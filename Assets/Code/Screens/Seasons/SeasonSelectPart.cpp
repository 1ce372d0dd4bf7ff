/*
 * Turns a list of worlds into a season select screen and adapts it to the interface the screens
 * part uses. buildSeasonSelect pairs each world with its season template, instantiates the screen
 * template, builds the screen's Init over the component at its root and wraps that in a
 * SeasonSelect. The wrapper keeps no selection of its own: the season in view is mapped to its
 * world, and an episode click is passed on without its level, which is read through
 * pickedEpisodeOpt. A missing template or component ends the build with a runtime_error.
 */
#include "Assets/Code/Screens/Seasons/SeasonSelectPart.hpp"

#include <stdexcept>

#include "Assets/Code/Models/WorldMenuLooks.hpp"
#include "Assets/Code/Screens/Core/ForwardedScreen.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/data/DataReport.hpp"

namespace Assets::Code::Screens::Seasons {

namespace W = com::quillbeam::WrenLib;
namespace SP = Assets::Code::Init::ScreensPart;

namespace {

class SeasonSelect final : public ForwardedScreen<SeasonEpisodeSelectScreen::Init>,
                           public SP::ISeasonEpisodeSelectScreen {
 public:
  // The base class is built first, so `backing` is set by the time the members below read it;
  // `inner` has been moved from and must not be used here.
  explicit SeasonSelect(std::shared_ptr<SeasonEpisodeSelectScreen::Init> inner)
      : ForwardedScreen(std::move(inner)),
        world_(W::Reactive::RxValOps::map(backing->selectedSeason(),
                                          [](const SeasonEpisodeSelectScreen::Init::SeasonWithIdx& s) {
                                            return s.season ? s.season->worldModel : SP::WorldPtr();
                                          })),
        clicks_(W::Reactive::Subject<SP::Unit>::a()) {
    // The callback holds the subject itself and not `this`, so it needs nothing else of the
    // wrapper.
    auto clicks = clicks_;
    backing->episodeClicked()->subscribe(tracker_,
                                         [clicks](const Models::LevelId&) { clicks->push(SP::Unit{}); });
  }
  // The click subscription ends here and not in Dispose, which only forwards to the screen; clicks
  // still pass through after a Dispose.
  ~SeasonSelect() override { tracker_.Dispose(); }

  SP::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
    return backing->asScreenWithCoinsView();
  }
  void Dispose() override { backing->Dispose(); }
  std::string screenText() const override { return backing->screenText(); }

  SP::Obs<SP::WorldPtr> selectedSeason() override { return world_; }
  SP::Obs<SP::Unit> episodeClicked() override { return clicks_; }
  SP::Option<Models::LevelId> pickedEpisodeOpt() override { return backing->pickedEpisodeOpt()->value(); }

 private:
  std::shared_ptr<W::Reactive::IRxVal<SP::WorldPtr>> world_;
  std::shared_ptr<W::Reactive::Subject<SP::Unit>> clicks_;
  W::Functional::DisposableTracker tracker_;
};

}  // namespace

engine::Template* seasonTemplateOf(const Models::WorldModel& world) {
  const auto* looks = world.binding->looks();
  return looks ? looks->_seasonLevelSelectEither.seasonBinding.get() : nullptr;
}

std::shared_ptr<SP::ISeasonEpisodeSelectScreen> buildSeasonSelect(const SeasonSelectPartArgs& a) {
  if (!a.screenTemplate || !a.scene) throw std::runtime_error("the season select screen has no template");
  // All worlds are checked before anything is instantiated, so a world without a season template
  // throws with no screen object left in the scene.
  std::vector<SeasonData> seasons;
  for (const auto& w : a.worlds) {
    auto* t = seasonTemplateOf(*w);
    if (!t) throw std::runtime_error("the world " + w->name() + " names no season template");
    seasons.push_back(SeasonData::ofWorld(w, engine::Handle<engine::Template>(t)));
  }
  engine::DataReport report;
  auto* o = a.screenTemplate->instantiate(*a.scene, a.parent, report);
  if (!o) throw std::runtime_error("the season select screen did not build: " + report.text());
  auto* backing = o->getComponent<SeasonEpisodeSelectScreen>();
  if (!backing) throw std::runtime_error("the season select template has no SeasonEpisodeSelectScreen");
  auto screen = std::make_shared<SeasonEpisodeSelectScreen::Init>(*backing, seasons, a.coins, a.ads,
                                                                  a.dialogFactory, a.eventStream);
  // Switched off only after the Init has been built over it; the screen is handed over hidden.
  o->setActive(false);
  return std::make_shared<SeasonSelect>(screen);
}

}  // namespace Assets::Code::Screens::Seasons
