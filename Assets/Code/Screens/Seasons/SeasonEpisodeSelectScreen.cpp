/*
 * Builds a panel for each season inside a carousel and keeps page, selected season and selected
 * episode in step. Data flows one way: the carousel page and the last open season decide
 * selectedSeason_, followSelectedSeason then subscribes to that season alone, and its progress or
 * taps set the shared selectedEpisodeOpt_, which the panels watch to redraw themselves. Play
 * requests pass a purchase check before they leave as a level id through episodeClicked_.
 * Subscriptions live in two trackers: tracker_ for the whole screen and seasonTracker_ for the
 * selected season, emptied at each change of season.
 */
#include "Assets/Code/Screens/Seasons/SeasonEpisodeSelectScreen.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageEither.hpp"
#include "engine/data/DataReport.hpp"

namespace Assets::Code::Screens::Seasons {

namespace W = com::quillbeam::WrenLib;
using Init = SeasonEpisodeSelectScreen::Init;
using W::Functional::Unit;

// The world must not be null, as it is read at once. The label function holds it weakly, so a copy
// of that function does not keep the world alive; after the world is gone it returns an empty key.
SeasonData SeasonData::ofWorld(const std::shared_ptr<Models::WorldModel>& world, SeasonBindingPrefab prefab) {
  std::weak_ptr<Models::WorldModel> weak = world;
  // Clamping comes before the cast because -1 as an unsigned number would be 4294967295, and every
  // episode would count as reached.
  return SeasonData{
      world, std::move(prefab), world->isUnlocked(),
      W::Reactive::RxValOps::map(world->levelsCompleted(),
                                 [](std::int32_t n) { return static_cast<std::uint32_t>(std::max(n, 0)); }),
      [weak](Models::LevelId id) {
        auto w = weak.lock();
        // Ids count from 0 and level numbers from 1, so id 0 asks for the label of level 1.
        return w ? w->getLevelLabel(Models::LevelNumber(id.value() + 1)) : std::string();
      }};
}

// Fields that are not set print as an empty name, False or 0, so a half-filled season can be
// logged.
std::string toString(const SeasonData& s) {
  return fmt::format("SeasonData(worldModel: {0}, isUnlocked: {1}, episodesCompleted: {2})",
                     s.worldModel ? s.worldModel->name() : "",
                     s.isUnlocked && s.isUnlocked->value() ? "True" : "False",
                     s.episodesCompleted ? s.episodesCompleted->value() : 0u);
}

std::string toString(const Init::SeasonWithIdx& s) {
  return fmt::format("SeasonWithIdx(season: {0}, idx: {1})",
                     s.season && s.season->worldModel ? s.season->worldModel->name() : "", s.idx);
}

namespace {

// Clones one panel per season under the carousel and returns them in the order of the data; that
// index is later used as page number and as index into completed_. Any missing piece throws, so a
// season is not silently dropped and the indexes stay aligned.
std::vector<Init::SeasonPtr> makeSeasons(
    SeasonEpisodeSelectScreen& backing, const std::vector<SeasonData>& datas,
    const W::Functional::Option<Models::CurrencyModel*>& coins,
    const std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds>& ads,
    const Fn<Factories::DialogFactory*>& dialogs, const SeasonBinding::Init::EventObserver& events,
    const SeasonBinding::Init::SelectedEpisode& selected, const std::string& screenName,
    const std::shared_ptr<W::Data::PrefValStorage>& storage, W::Functional::IDisposableTracker& tracker) {
  // The constructor dereferences the carousel right after this function returns and relies on this
  // check.
  auto* carousel = backing._carousel.get();
  if (!carousel)
    throw std::invalid_argument("SeasonEpisodeSelectScreen '" + backing.sceneObject().name() +
                                "' has no carousel");
  std::vector<Init::SeasonPtr> out;
  for (const auto& d : datas) {
    auto* t = d.bindingPrefab.get();
    const std::string world = d.worldModel ? d.worldModel->name() : "?";
    if (!t)
      throw std::invalid_argument("SeasonEpisodeSelectScreen: the world " + world +
                                  " has no season template");
    // Collects what the instantiation reports, so that the error below can say why a binding is
    // missing.
    engine::DataReport report;
    auto* o = t->instantiate(backing.sceneObject().scene(), &carousel->sceneObject().transform(), report);
    auto* binding = o ? o->getComponent<SeasonBinding>() : nullptr;
    if (!binding)
      throw std::invalid_argument("SeasonEpisodeSelectScreen: the season template of " + world +
                                  " has no SeasonBinding " + report.text());
    o->setName("Season " + world);
    std::vector<SeasonBinding::Init::EpisodePtr> episodes;
    // Restarts at 0 for each season: an episode's level is its place in the panel's own list.
    std::int32_t level = 0;
    for (auto* e : binding->episodes()) {
      const auto id = Models::LevelId(level++);
      // The count of finished levels equals the id of the next one to play, hence >= and not >.
      // With 2 done, ids 0, 1 and 2 are open and id 3 is closed; in a closed world none are.
      auto open = W::Reactive::RxValOps::zip(
          d.isUnlocked, d.episodesCompleted,
          [id](bool u, std::uint32_t done) { return u && static_cast<std::int64_t>(done) >= id.value(); });
      episodes.push_back(std::make_shared<EpisodeBinding::Init>(*e, id, open, d.episodePrefKeyPrefixFn(id),
                                                                tracker, storage));
    }
    out.push_back(std::make_shared<SeasonBinding::Init>(*binding, d.worldModel, d.isUnlocked, ads, dialogs,
                                                        screenName, coins, std::move(episodes), selected,
                                                        events, tracker));
  }
  return out;
}

}  // namespace

Init::Init(SeasonEpisodeSelectScreen& backing_, const std::vector<SeasonData>& seasonDatas,
           Option<Models::CurrencyModel*> coinsModuleOpt,
           std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads,
           Fn<Factories::DialogFactory*> dialogFactory, SeasonBinding::Init::EventObserver eventStream,
           std::shared_ptr<W::Data::PrefValStorage> storage)
    : DefaultScreen(ScreensEnum::SeasonEpisodeSelect, ""),
      backing(backing_),
      selectedEpisodeOpt_(W::Reactive::RxRef<Option<EpisodePtr>>::a(Option<EpisodePtr>())),
      canPickPreviousSeason_(W::Reactive::RxRef<bool>::a(false)),
      canPickNextSeason_(W::Reactive::RxRef<bool>::a(false)),
      episodeClicked_(W::Reactive::Subject<Models::LevelId>::a()),
      pickedEpisodeOpt_(W::Reactive::RxRef<Option<Models::LevelId>>::a(Option<Models::LevelId>())),
      on_(W::Reactive::RxRef<bool>::a(true)),
      off_(W::Reactive::RxRef<bool>::a(false)) {
  // The code below takes seasons_.front() without a test.
  if (seasonDatas.empty()) throw std::invalid_argument("SeasonEpisodeSelectScreen: no seasons");
  for (const auto& d : seasonDatas) {
    if (!d.isUnlocked || !d.episodesCompleted || !d.episodePrefKeyPrefixFn)
      throw std::invalid_argument(
          "SeasonEpisodeSelectScreen: a season misses its unlock, count or level keys");
    // Kept parallel to seasons_: the same index means the same season in both.
    completed_.push_back(d.episodesCompleted);
  }
  seasons_ = makeSeasons(backing_, seasonDatas, coinsModuleOpt, ads, dialogFactory, eventStream,
                         selectedEpisodeOpt_, baseScreenName(), storage, tracker_);

  // The last open season: moves only forward.
  lastUnlockedSeason_ = W::Reactive::RxRef<SeasonWithIdx>::a(SeasonWithIdx{seasons_.front(), 0});
  for (std::size_t i = 0; i < seasons_.size(); ++i) {
    const auto idx = static_cast<std::int32_t>(i);
    auto season = seasons_[i];
    season->unlocked->subscribe(tracker_, [this, season, idx](const bool& open) {
      // With seasons 0, 1 and 3 open this settles on 3; opening 2 afterwards changes nothing, and
      // neither does a season that closes again.
      if (open && idx > lastUnlockedSeason_->value().idx)
        lastUnlockedSeason_->setValue(SeasonWithIdx{season, idx});
    });
  }

  // Both season values have to exist before the subscriptions below, because updateSelectedSeason
  // reads one and writes the other.
  selectedSeason_ = W::Reactive::RxRef<SeasonWithIdx>::a(lastUnlockedSeason_->value());
  auto& carousel = *backing_._carousel;
  carousel.page()->subscribe(tracker_, [this](const std::int32_t&) { updateSelectedSeason(); });
  lastUnlockedSeason_->subscribe(tracker_, [this](const SeasonWithIdx&) { updateSelectedSeason(); });
  selectedSeason_->subscribe(tracker_, [this](const SeasonWithIdx& s) { followSelectedSeason(s); });

  carousel.editElements(
      [this](std::vector<SeasonItem>& items) {
        for (const auto& s : seasons_) items.push_back(SeasonItem{s});
      },
      false);
  engine::Handle<SeasonsCarousel> carouselHandle(carousel);
  // Subscribed after the carousel is filled, so that the index refers to an element it holds. When
  // a later season opens, this also moves the carousel to it.
  lastUnlockedSeason_->subscribe(tracker_, [carouselHandle](const SeasonWithIdx& s) {
    if (auto* c = carouselHandle.get()) c->setPageInstantly(s.idx);
  });
  // Called by hand because updateSelectedSeason listens to the page and the last open season, not
  // to the elements: filling them without a page change would leave the selection as it was.
  updateSelectedSeason();

  if (auto* swipe = carousel.swipeBehaviour())
    swipe->swipe()->subscribe(tracker_, [this](const W::Components::SwipeDirection& d) { handleSwipe(d); });

  engine::Handle<engine::Image> leftImage = backing_._leftButton, rightImage = backing_._rightButton;
  // Makes the handler that dims an arrow to a quarter of full opacity when there is no season to
  // go to. This is purely visual, which is why the click handlers below test the same flags again.
  const auto alpha = [](const engine::Handle<engine::Image>& image) {
    return [image](const bool& on) {
      if (auto* i = image.get()) {
        auto c = i->color();
        c.a = on ? 1.0f : 0.25f;
        i->setColor(c);
      }
    };
  };
  canPickNextSeason_->subscribe(tracker_, alpha(rightImage));
  canPickPreviousSeason_->subscribe(tracker_, alpha(leftImage));
  if (auto* left = backing_._left.get())
    left->onClick()->subscribe(tracker_, [this, carouselHandle](const Unit&) {
      if (auto* c = carouselHandle.get(); c && canPickPreviousSeason_->value()) c->prevPage();
    });
  if (auto* right = backing_._right.get())
    right->onClick()->subscribe(tracker_, [this, carouselHandle](const Unit&) {
      if (auto* c = carouselHandle.get(); c && canPickNextSeason_->value()) c->nextPage();
    });
}

// Handlers in both trackers, including those of the season panels, hold raw pointers to this
// screen or its panels. They are ended here, while the members they use still exist.
Init::~Init() {
  seasonTracker_.Dispose();
  tracker_.Dispose();
}

engine::Handle<engine::SceneObject> Init::sceneObject() const {
  if (const auto* b = backing.get()) return engine::Handle<engine::SceneObject>(b->sceneObject());
  return {};
}

void Init::onEnter() {
  DefaultScreen::onEnter();
  if (auto* b = backing.get())
    if (auto* c = b->_carousel.get()) c->forceUpdate();
}

// The page may lie outside the elements, for instance while the carousel is still empty. Then the
// last open season is taken, so selectedSeason_ holds a usable season either way.
void Init::updateSelectedSeason() {
  const auto* b = backing.get();
  const auto* carousel = b ? b->_carousel.get() : nullptr;
  if (carousel) {
    const auto page = carousel->page()->value();
    if (page >= 0 && page < carousel->elementsCount()) {
      const auto& item = carousel->elements[static_cast<std::size_t>(page)];
      selectedSeason_->setValue(SeasonWithIdx{item.season, page});
      return;
    }
  }
  selectedSeason_->setValue(lastUnlockedSeason_->value());
}

void Init::followSelectedSeason(const SeasonWithIdx& s) {
  // Ends the subscriptions to the season left behind. Without this its taps, progress and play
  // requests would still be acted on, and repeated visits would add up to several plays for one
  // click.
  seasonTracker_.Dispose();
  const auto count = static_cast<std::int32_t>(seasons_.size());
  const auto openAt = [this, count](std::int32_t i) {
    return i >= 0 && i < count && seasons_[static_cast<std::size_t>(i)]->unlocked->value();
  };
  // Bounds are tested before the lookup. With three seasons, index 0 has no previous one, index 2
  // no next one, and index 1 has both if its neighbours are open.
  canPickPreviousSeason_->setValue(s.idx >= 1 && openAt(s.idx - 1));
  canPickNextSeason_->setValue(s.idx < count - 1 && openAt(s.idx + 1));

  auto season = s.season;
  if (!season) return;
  // The next episode to play (the last one once all are done), for an open season.
  if (season->unlocked->value() && s.idx >= 0 && s.idx < static_cast<std::int32_t>(completed_.size())) {
    std::weak_ptr<SeasonBinding::Init> weak = season;
    // Follows the count instead of reading it once, so finishing a level moves the selection on to
    // the next episode.
    completed_[static_cast<std::size_t>(s.idx)]->subscribe(
        seasonTracker_, [this, weak](const std::uint32_t& done) {
          auto se = weak.lock();
          if (!se) return;
          // The subtraction can't wrap because a panel has at least one episode. With 5 episodes,
          // 2 done selects index 2, the third episode, and 5 done is capped at index 4.
          const auto last = static_cast<std::uint32_t>(se->episodes.size()) - 1;
          selectedEpisodeOpt_->setValue(Option<EpisodePtr>(se->episodes[std::min(done, last)]));
        });
  }
  // Subscribed for a closed season too; there nothing is selected automatically and the earlier
  // selection stays.
  season->episodeSelected->subscribe(
      seasonTracker_, [this](const EpisodePtr& e) { selectedEpisodeOpt_->setValue(Option<EpisodePtr>(e)); });
  // Play: the selected episode, unless none is selected or it is premium and not bought.
  season->playEpisode->subscribe(seasonTracker_, [this](const Unit&) {
    const auto sel = selectedEpisodeOpt_->value();
    // A purchase passes this test because its flag is stored before the play request is pushed.
    if (sel.isNone() || sel.get()->premiumLocked()) return;
    const auto level = sel.get()->levelId;
    // Set before the push, so whoever reacts to episodeClicked_ already finds the new level here.
    pickedEpisodeOpt_->setValue(Option<Models::LevelId>(level));
    episodeClicked_->push(level);
  });
}

// Swiping right goes back and swiping left goes forward, under the same flags as the arrows, so a
// swipe can't reach a closed season either. Vertical swipes are ignored.
void Init::handleSwipe(W::Components::SwipeDirection direction) {
  using D = W::Components::SwipeDirection;
  auto* b = backing.get();
  auto* carousel = b ? b->_carousel.get() : nullptr;
  switch (direction) {
    case D::Up:
    case D::Down:
      return;
    case D::Right:
      if (carousel && canPickPreviousSeason_->value()) carousel->handleCarouselSwipe(direction);
      return;
    case D::Left:
      if (carousel && canPickNextSeason_->value()) carousel->handleCarouselSwipe(direction);
      return;
  }
  // Reached only by a value outside the four directions, since every case above returns.
  throw W::Collection::ArgumentOutOfRangeException(
      "direction", fmt::format("direction: unknown value {0}", static_cast<int>(direction)));
}

}  // namespace Assets::Code::Screens::Seasons
