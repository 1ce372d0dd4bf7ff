// SeasonEpisodeSelectScreen: in the episode-based editions, one screen in place of world select and level
// select: a carousel of seasons (one per world), each with its episodes (one per level). The player pages
// between the open seasons by swipe or arrows, picks an episode (the next one to play is picked for them)
// and presses play; `episodeClicked` then gives the episode's level and the screens part goes on to car
// select, and loads `pickedEpisodeOpt` once a car is chosen.
//
// The carousel opens on the last open season and jumps there again when a later season opens; it never
// jumps back to an earlier one. Built once and kept for the run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/IScreenWithCoinsView.hpp"
#include "Assets/Code/Screens/Core/ScreenBehaviour.hpp"
#include "Assets/Code/Screens/Seasons/SeasonData.hpp"
#include "Assets/Code/Screens/Seasons/SeasonsCarousel.hpp"
#include "Assets/Vendor/WrenLib/Components/Swipe/SwipeDirection.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageEither.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Screens::Seasons {

class SeasonEpisodeSelectScreen : public ScreenBehaviour {
 public:
  using Click = com::quillbeam::WrenLib::Components::ui::UIClickForwarder;
  engine::Handle<Click> _left, _right;
  engine::Handle<engine::Image> _leftButton, _rightButton;
  engine::Handle<SeasonsCarousel> _carousel;

  void fields(engine::FieldVisitor& v) override {
    v.field("_left", _left);
    v.field("_right", _right);
    v.field("_leftButton", _leftButton);
    v.field("_rightButton", _rightButton);
    v.field("_carousel", _carousel);
  }

  class Init final : public DefaultScreen, public GameUsableScreen, public IScreenWithCoinsView {
   public:
    using SeasonPtr = std::shared_ptr<SeasonBinding::Init>;
    using EpisodePtr = SeasonBinding::Init::EpisodePtr;
    using RxBool = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>;
    template <class A>
    using Option = com::quillbeam::WrenLib::Functional::Option<A>;

    struct SeasonWithIdx {
      SeasonPtr season;
      std::int32_t idx = 0;
      friend bool operator==(const SeasonWithIdx& a, const SeasonWithIdx& b) {
        return a.season == b.season && a.idx == b.idx;
      }
    };

    // `storage`: where premium purchases are kept (the player's preferences unless a test gives its own).
    Init(SeasonEpisodeSelectScreen& backing, const std::vector<SeasonData>& seasonDatas,
         Option<Models::CurrencyModel*> coinsModuleOpt,
         std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads,
         Fn<Factories::DialogFactory*> dialogFactory, SeasonBinding::Init::EventObserver eventStream,
         std::shared_ptr<com::quillbeam::WrenLib::Data::PrefValStorage> storage = nullptr);
    ~Init() override;

    // The level of an episode the player chose to play.
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Models::LevelId>> episodeClicked()
        const {
      return episodeClicked_;
    }
    // The latest of `episodeClicked`; empty before the first.
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<Option<Models::LevelId>>> pickedEpisodeOpt()
        const {
      return pickedEpisodeOpt_;
    }
    // The season in view.
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<SeasonWithIdx>> selectedSeason() const {
      return selectedSeason_;
    }
    const std::vector<SeasonPtr>& seasons() const { return seasons_; }
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<Option<EpisodePtr>>> selectedEpisodeOpt()
        const {
      return selectedEpisodeOpt_;
    }
    RxBool canPickPreviousSeason() const { return canPickPreviousSeason_; }
    RxBool canPickNextSeason() const { return canPickNextSeason_; }
    // A swipe of the carousel's detector, as the detector reports it.
    void handleSwipe(com::quillbeam::WrenLib::Components::SwipeDirection direction);

    engine::Handle<engine::SceneObject> sceneObject() const override;
    // The panels are placed at once: the first frame shows the season in view alone.
    void onEnter() override;
    bool useBackground() const override { return false; }
    Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
      return Option<IScreenWithCoinsView*>(this);
    }
    RxBool coinsViewEnabled() const override { return on_; }
    RxBool expViewEnabled() const override { return off_; }
    RxBool premiumCurrencyViewEnabled() const override { return off_; }
    // Kept for the run: leaving the history ends nothing.
    void Dispose() override {}

    const engine::Handle<SeasonEpisodeSelectScreen> backing;

   private:
    void updateSelectedSeason();
    void followSelectedSeason(const SeasonWithIdx& s);

    com::quillbeam::WrenLib::Functional::DisposableTracker tracker_;
    // What follows the season in view; ended when another comes into view.
    com::quillbeam::WrenLib::Functional::DisposableTracker seasonTracker_;
    std::vector<SeasonPtr> seasons_;
    std::vector<std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::uint32_t>>> completed_;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<Option<EpisodePtr>>> selectedEpisodeOpt_;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<SeasonWithIdx>> lastUnlockedSeason_;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<SeasonWithIdx>> selectedSeason_;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> canPickPreviousSeason_,
        canPickNextSeason_;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Models::LevelId>> episodeClicked_;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<Option<Models::LevelId>>> pickedEpisodeOpt_;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> on_, off_;
  };
};

// The screen's template, its root carrying a SeasonEpisodeSelectScreen.
using SeasonEpisodeSelectScreenPrefab = engine::Handle<engine::Template>;
// The edition's choice of the screen after start: this one (A) or the world select (B).
using SeasonWorldSelectEither =
    com::quillbeam::WrenLib::stage_serialization::StageEither<SeasonEpisodeSelectScreenPrefab,
                                                              engine::Handle<engine::Template>>;

std::string toString(const SeasonEpisodeSelectScreen::Init::SeasonWithIdx& s);

}  // namespace Assets::Code::Screens::Seasons
