// The season and episode select screen as the screens part sees it: built on first use from the
// edition's template, one season per world (each world's own season template), and shown to the screens
// part through its view of a season select (the season in view as its world, the play requests, the
// episode picked last).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Init/ScreensPartSeams.hpp"
#include "Assets/Code/Screens/Seasons/SeasonEpisodeSelectScreen.hpp"

namespace Assets::Code::Screens::Seasons {

struct SeasonSelectPartArgs {
  engine::Template* screenTemplate = nullptr;
  engine::Scene* scene = nullptr;
  engine::Transform* parent = nullptr;
  std::vector<std::shared_ptr<Models::WorldModel>> worlds;
  com::quillbeam::WrenLib::Functional::Option<Models::CurrencyModel*> coins;
  std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads;
  Fn<Factories::DialogFactory*> dialogFactory;
  SeasonBinding::Init::EventObserver eventStream;
};

// The season template a world names; nullptr when it names none.
engine::Template* seasonTemplateOf(const Models::WorldModel& world);

// Throws, naming what is wrong, when the template or a world's season template is missing or wrong.
std::shared_ptr<Init::ScreensPart::ISeasonEpisodeSelectScreen> buildSeasonSelect(
    const SeasonSelectPartArgs& args);

}  // namespace Assets::Code::Screens::Seasons
