/*
 * Runs one season's panel: it forwards play requests and episode taps to the screen, sells premium
 * episodes for coins or a watched ad, and redraws when the shared selection changes. Both purchase
 * paths store the episode's unlocked flag first and then push episodeBought, which feeds
 * playEpisode, so a purchase leads straight into play. The selection is read here but not written;
 * taps go out through episodeSelected and come back as a new selection, handled by applySelection.
 * Many handlers hold a raw this, so the tracker passed in must be disposed before the panel's Init
 * is destroyed.
 */
#include "Assets/Code/Screens/Seasons/SeasonBinding.hpp"

#include <stdexcept>

#include "Assets/Code/Screens/Events/ScreenEventNeedMoreCoins.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedPlacements.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"

namespace Assets::Code::Screens::Seasons {

namespace W = com::quillbeam::WrenLib;
namespace AN = com::quillbeam::WrenGame::AdNetworks;
using EpisodePtr = SeasonBinding::Init::EpisodePtr;

void SeasonBinding::fields(engine::FieldVisitor& v) {
  v.field("_episodes", _episodes);
  v.field("_buyWithCoins", _buyWithCoins);
  v.field("_buyWithAd", _buyWithAd);
  v.field("_clickZone", _clickZone);
  v.field("_buyWithCoinsPrice", _buyWithCoinsPrice);
  v.field("_playButton", _playButton);
  v.field("_episodePreviewHolder", _episodePreviewHolder);
}

// An unset entry throws instead of being skipped, because the position in this list becomes the
// episode's level id; skipping one would shift the ids, and so the stored purchases, of those
// after it.
std::vector<EpisodeBinding*> SeasonBinding::episodes() const {
  std::vector<EpisodeBinding*> out;
  for (const auto& e : _episodes) {
    if (!e.get())
      throw std::invalid_argument("SeasonBinding '" + sceneObject().name() + "': an episode is not set");
    out.push_back(e.get());
  }
  if (out.empty())
    throw std::invalid_argument("SeasonBinding '" + sceneObject().name() +
                                "' must hold at least one episode");
  return out;
}

namespace {

void show(const engine::Handle<SeasonBinding::Click>& click, bool on) {
  if (auto* c = click.get()) c->sceneObject().setActive(on);
}

}  // namespace

SeasonBinding::Init::Init(SeasonBinding& backing_, std::shared_ptr<Models::WorldModel> worldModel_,
                          EpisodePtr::element_type::RxBool unlocked_, std::shared_ptr<AN::RewardedAds> ads,
                          Fn<Factories::DialogFactory*> dialogFactory, std::string analyticsScreenName,
                          W::Functional::Option<Models::CurrencyModel*> coinsModuleOpt,
                          std::vector<EpisodePtr> episodes_, SelectedEpisode selectedEpisodeOpt,
                          EventObserver eventStream, W::Functional::IDisposableTracker& tracker)
    : backing(backing_),
      worldModel(std::move(worldModel_)),
      unlocked(std::move(unlocked_)),
      episodes(std::move(episodes_)),
      episodeBought(W::Reactive::Subject<Unit>::a()),
      ads_(std::move(ads)),
      dialogFactory_(std::move(dialogFactory)),
      analyticsScreenName_(std::move(analyticsScreenName)),
      coins_(coinsModuleOpt),
      selectedEpisodeOpt_(std::move(selectedEpisodeOpt)),
      eventStream_(std::move(eventStream)),
      tracker_(tracker) {
  // Later code relies on this: the constructor takes episodes.front() for the first picture, and
  // the screen computes size() - 1 as an unsigned number, which would wrap on an empty list.
  if (episodes.empty())
    throw std::invalid_argument("SeasonBinding '" + backing_.sceneObject().name() +
                                "' must hold at least one episode");
  if (!selectedEpisodeOpt_ || !eventStream_)
    throw std::invalid_argument("SeasonBinding: selection and events needed");

  // Play: the play area, or a purchase that has just opened the selected episode.
  auto play = W::Reactive::Subject<Unit>::a();
  playEpisode = play;
  if (auto* zone = backing_._clickZone.get())
    zone->onClick()->subscribe(tracker, [play](const Unit& u) { play->push(u); });
  // Passing purchases through the same subject as clicks lets the screen handle both with one
  // subscription and one check.
  episodeBought->subscribe(tracker, [play](const Unit& u) { play->push(u); });

  // Episode taps, only on episodes that progress has opened.
  auto selectedTaps = W::Reactive::Subject<EpisodePtr>::a();
  episodeSelected = selectedTaps;
  for (const auto& e : episodes) {
    // Held weakly because the handler is given to an observable the episode itself owns; a shared
    // pointer here could keep the episode alive through its own subscription.
    std::weak_ptr<EpisodeBinding::Init> weak = e;
    e->clicked->subscribe(tracker, [weak, selectedTaps](const Unit&) {
      auto episode = weak.lock();
      // Progress is tested, not the whole State, so a premium episode not bought yet can still be
      // selected once progress has reached it. That selection is what brings up its buy buttons.
      if (episode && episode->unlocked->value()) selectedTaps->push(episode);
    });
  }

  if (coins_.isSome()) {
    engine::Handle<SeasonBinding> self(backing_);
    selectedEpisodeOpt_->subscribe(tracker, [self](const W::Functional::Option<EpisodePtr>& sel) {
      auto* b = self.get();
      // A selection without a price leaves the old text in place; applySelection hides the coin
      // button in that case.
      if (!b || sel.isNone() || sel.get()->premiumOpt.isNone()) return;
      if (auto* price = b->_buyWithCoinsPrice.get())
        price->setText(std::to_string(sel.get()->premiumOpt.get().price));
    });
    if (auto* buy = backing_._buyWithCoins.get())
      buy->onClick()->subscribe(tracker, [this](const Unit&) { buyWithCoins(); });
  }

  // Without an ad service this is a constant false, so the code below can read adAvailable_
  // without a null test.
  adAvailable_ = ads_ ? W::Reactive::RxValOps::map(
                            ads_->rewardedAdAvailable(Ads::RewardedPlacements::UNLOCK_PREMIUM_EPISODE),
                            [](AN::AdAvailability a) { return a == AN::AdAvailability::Available; })
                      : std::shared_ptr<W::Reactive::IRxVal<bool>>(W::Reactive::RxRef<bool>::a(false));
  if (auto* ad = backing_._buyWithAd.get())
    ad->onClick()->subscribe(tracker, [this](const Unit&) { buyWithAd(); });

  // Stands in until an episode of this season is selected.
  if (auto* holder = backing_._episodePreviewHolder.get()) holder->setSprite(episodes.front()->preview);

  // Subscribed last, since applySelection hands adAvailable_ on to its own handler and needs it
  // set. An empty selection changes nothing on the panel.
  selectedEpisodeOpt_->subscribe(tracker, [this](const W::Functional::Option<EpisodePtr>& sel) {
    if (sel.isSome()) applySelection(sel.get());
  });
}

engine::SceneObject* SeasonBinding::Init::sceneObject() const {
  auto* b = backing.get();
  return b ? &b->sceneObject() : nullptr;
}

// Acts on the shared selection at the moment of the click. Whatever does not end in a purchase, or
// in the early return for an episode already bought, falls through to the need-more-coins event.
void SeasonBinding::Init::buyWithCoins() {
  const auto sel = selectedEpisodeOpt_->value();
  auto* coins = coins_.isSome() ? coins_.get() : nullptr;
  if (coins && sel.isSome() && sel.get()->premiumOpt.isSome()) {
    const auto& premium = sel.get()->premiumOpt.get();
    // Bought before: nothing is paid twice.
    if (premium.unlocked->value()) return;
    // Coins are signed and prices unsigned: compared in a type wide enough for both.
    const auto have = static_cast<std::int64_t>(coins->savedValue());
    // The price is at most the balance here, so the difference lies between 0 and the balance and
    // fits the signed 32-bit value. With a price of 100, a balance of 120 leaves 20, 100 leaves 0,
    // and 99 sends the event instead.
    if (have >= static_cast<std::int64_t>(premium.price)) {
      coins->setValue(static_cast<std::int32_t>(have - static_cast<std::int64_t>(premium.price)));
      // The flag must be set before the push: the screen's play handler tests premiumLocked() and
      // would drop the request if the episode still read as not bought.
      premium.unlocked->setValue(true);
      episodeBought->push(Unit{});
      return;
    }
  }
  eventStream_->push(Events::ScreenEventNeedMoreCoins::instance());
}

void SeasonBinding::Init::buyWithAd() {
  if (!adAvailable_->value()) return;
  const auto sel = selectedEpisodeOpt_->value();
  if (sel.isNone() || sel.get()->premiumOpt.isNone()) return;
  // Copied, not referenced, because the completion handler may run after the selection has moved
  // on. The copy shares the stored flag, so the reward goes to the episode selected when the ad
  // was started.
  const auto premium = sel.get()->premiumOpt.get();
  auto shown = ads_
                   ? ads_->showRewarded(analyticsScreenName_, Ads::RewardedPlacements::UNLOCK_PREMIUM_EPISODE)
                   : W::Functional::Option<AN::RewardedAdResult>();
  // None means that no ad was started, although one was reported available; the player is told so
  // and nothing is unlocked.
  if (shown.isNone()) {
    if (auto* dialogs = dialogFactory_ ? dialogFactory_() : nullptr)
      dialogs->createShortInfo("No video ad available", "Close", Dialog::ButtonType::NEGATIVE);
    return;
  }
  // The handler captures the subject and the purchase instead of this, so it doesn't depend on the
  // panel still existing when the video ends.
  auto bought = episodeBought;
  shown.get().videoWatched.onComplete([premium, bought](bool watched) {
    // A video that was not watched earns nothing.
    if (!watched) return;
    premium.unlocked->setValue(true);
    bought->push(Unit{});
  });
}

// Runs on every panel for every selection, including one from another season. In that case no
// episode here matches, so all of this panel's selected flags become false.
void SeasonBinding::Init::applySelection(const EpisodePtr& episode) {
  bool ours = false;
  for (const auto& e : episodes) {
    e->selected->setValue(e == episode);
    ours = ours || e == episode;
  }
  auto* b = backing.get();
  if (!b) return;
  // A selection in another season leaves this panel's picture as it was.
  if (ours)
    if (auto* holder = b->_episodePreviewHolder.get()) holder->setSprite(episode->preview);
  // Must come before the early return for plain episodes. Otherwise the previous premium episode's
  // flag could still switch the buttons after a plain one was selected.
  selectionTracker_.Dispose();
  auto* play = b->_playButton.get();
  if (episode->premiumOpt.isNone()) {
    if (play) play->setActive(true);
    show(b->_buyWithAd, false);
    show(b->_buyWithCoins, false);
    return;
  }
  const bool hasCoins = coins_.isSome();
  engine::Handle<SeasonBinding> self(*b);
  auto adAvailable = adAvailable_;
  // Play and the buy buttons exclude each other: a bought episode shows play alone, while one not
  // bought shows the coin button if there are coins and the ad button if an ad is available as the
  // handler runs.
  episode->premiumOpt.get().unlocked->subscribe(selectionTracker_,
                                                [self, hasCoins, adAvailable](const bool& open) {
                                                  auto* s = self.get();
                                                  if (!s) return;
                                                  if (auto* p = s->_playButton.get()) p->setActive(open);
                                                  show(s->_buyWithAd, !open && adAvailable->value());
                                                  show(s->_buyWithCoins, !open && hasCoins);
                                                });
}

}  // namespace Assets::Code::Screens::Seasons
