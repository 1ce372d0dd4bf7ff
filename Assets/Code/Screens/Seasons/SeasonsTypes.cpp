#include "Assets/Code/Screens/Seasons/SeasonsTypes.hpp"

#include "Assets/Code/Screens/Seasons/SeasonEpisodeSelectScreen.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::Seasons {

void registerSeasonTypes() {
  auto& types = engine::TypeRegistry::instance();
  if (types.find("SeasonEpisodeSelectScreen")) return;
  if (!types.find("SwipeBehaviour"))
    engine::registerComponentType<com::quillbeam::WrenLib::Components::SwipeBehaviour>("SwipeBehaviour");
  engine::registerComponentType<EpisodeButtonWithText>("EpisodeButtonWithText");
  engine::registerComponentType<EpisodeBinding>("EpisodeBinding");
  engine::registerComponentType<SeasonBinding>("SeasonBinding");
  engine::registerComponentType<SeasonsCarousel>("SeasonsCarousel");
  engine::registerComponentType<SeasonEpisodeSelectScreen>("SeasonEpisodeSelectScreen");
}

}  // namespace Assets::Code::Screens::Seasons
