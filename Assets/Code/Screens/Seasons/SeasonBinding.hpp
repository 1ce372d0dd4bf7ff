// SeasonBinding: the panel of one season (one world) on the season and episode select screen: its
// episode buttons, the picture of the selected episode, and either the play button or, for a premium
// episode not bought yet, the buy-with-coins button with the price and the watch-an-ad button.
//
// Every panel follows the one selection the screen shares, so picking an episode of one season clears
// the selected look of every other season's episodes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Code/Screens/Factories/DialogFactory.hpp"
#include "Assets/Code/Screens/Seasons/EpisodeBinding.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/CustomImage.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObserver.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Screens::Seasons {

class SeasonBinding : public engine::Component {
 public:
  using Click = com::quillbeam::WrenLib::Components::ui::UIClickForwarder;
  std::vector<engine::Handle<EpisodeBinding>> _episodes;
  engine::Handle<Click> _buyWithCoins, _buyWithAd, _clickZone;
  engine::Handle<engine::Text> _buyWithCoinsPrice;
  engine::Handle<engine::SceneObject> _playButton;
  engine::Handle<com::quillbeam::WrenLib::Components::ui::CustomImage> _episodePreviewHolder;

  void fields(engine::FieldVisitor& v) override;

  // The episode buttons in order; throws when the template has none (or one is missing).
  std::vector<EpisodeBinding*> episodes() const;

  class Init {
   public:
    using EpisodePtr = std::shared_ptr<EpisodeBinding::Init>;
    using SelectedEpisode = std::shared_ptr<
        com::quillbeam::WrenLib::Reactive::RxRef<com::quillbeam::WrenLib::Functional::Option<EpisodePtr>>>;
    using EventObserver =
        std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObserver<Events::ScreenEventPtr>>;
    using Unit = com::quillbeam::WrenLib::Functional::Unit;

    // `coinsModuleOpt`: the coins, where the edition has them. `dialogFactory`: built on first use.
    Init(SeasonBinding& backing, std::shared_ptr<Models::WorldModel> worldModel,
         EpisodePtr::element_type::RxBool unlocked,
         std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads,
         Fn<Factories::DialogFactory*> dialogFactory, std::string analyticsScreenName,
         com::quillbeam::WrenLib::Functional::Option<Models::CurrencyModel*> coinsModuleOpt,
         std::vector<EpisodePtr> episodes, SelectedEpisode selectedEpisodeOpt, EventObserver eventStream,
         com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker);

    const engine::Handle<SeasonBinding> backing;
    const std::shared_ptr<Models::WorldModel> worldModel;
    // Taps on episodes that progress has opened.
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<EpisodePtr>> episodeSelected;
    // The play area's clicks and every purchase of a premium episode.
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Unit>> playEpisode;
    const EpisodePtr::element_type::RxBool unlocked;
    const std::vector<EpisodePtr> episodes;
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Unit>> episodeBought;

    engine::SceneObject* sceneObject() const;

   private:
    void buyWithCoins();
    void buyWithAd();
    void applySelection(const EpisodePtr& episode);

    std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads_;
    Fn<Factories::DialogFactory*> dialogFactory_;
    std::string analyticsScreenName_;
    com::quillbeam::WrenLib::Functional::Option<Models::CurrencyModel*> coins_;
    SelectedEpisode selectedEpisodeOpt_;
    EventObserver eventStream_;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> adAvailable_;
    com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker_;
    // Ends the follow of the previous selection's premium flag.
    com::quillbeam::WrenLib::Functional::DisposableTracker selectionTracker_;
  };
};

// The season panel's template, its root carrying a SeasonBinding.
using SeasonBindingPrefab = engine::Handle<engine::Template>;

}  // namespace Assets::Code::Screens::Seasons
