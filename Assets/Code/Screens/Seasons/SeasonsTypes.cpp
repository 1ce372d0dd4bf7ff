/*
 * Registers the component types of the season select and the editor checks that go with them. The
 * checks return lists of messages, empty when all is well. The one for an edition reads the
 * templates' JSON instead of building objects: it goes from the edition to each world's
 * WorldBinding, from there to the season asset it names, and on to that asset's SeasonBinding,
 * whose episodes it counts against the world's levels.
 */
#include "Assets/Code/Screens/Seasons/SeasonsTypes.hpp"

#include <string>
#include <vector>

#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Screens/Seasons/SeasonEpisodeSelectScreen.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/ObjectChecks.hpp"
#include "engine/data/Resources.hpp"

namespace Assets::Code::Screens::Seasons {

namespace {

// The root component of the template of that type, as the file holds it (null when it has none).
const nlohmann::json* rootComponent(const engine::Template& t, const std::string& type) {
  // Only the root's own components are searched, not those of its children. The result points into
  // the template's JSON, so it is good only as long as the template is.
  const auto comps = t.root().find("components");
  if (comps == t.root().end() || !comps->is_array()) return nullptr;
  for (const auto& c : *comps)
    if (c.is_object() && c.value("type", "") == type) return &c;
  return nullptr;
}

// An edition with seasons names a season select screen, and each of its worlds a season panel with at most
// as many episodes as the world has levels.
std::vector<std::string> checkSeasonEdition(const GameType::DataForGameType& e) {
  std::vector<std::string> out;
  if (!e._seasonWorldSelectEither.isA()) return out;
  const auto* screen = e._seasonWorldSelectEither.a.get();
  if (!screen || !rootComponent(*screen, "SeasonEpisodeSelectScreen"))
    out.push_back(
        "_seasonWorldSelectEither: the season select template needs a SeasonEpisodeSelectScreen at its root");
  for (std::size_t i = 0; i < e.worlds.size(); ++i) {
    const auto* w = e.worlds[i].get();
    const auto* binding = w ? rootComponent(*w, "WorldBinding") : nullptr;
    const std::string at = "worlds[" + std::to_string(i) + "]";
    if (!binding) continue;  // the world's own check names it
    // value() returns a temporary, which the const reference keeps alive to the end of the loop
    // body. An absent entry becomes an empty object, so `season` is then null and is reported
    // below.
    const auto& either = binding->value("_seasonLevelSelectEither", nlohmann::json::object());
    const auto season = either.value("seasonBinding", nlohmann::json());
    if (!season.is_object() || !season.contains("asset")) {
      out.push_back(at + ": a world of an edition with seasons needs a season template (seasonBinding)");
      continue;
    }
    // The report is not read: a load that gives null or another asset type leaves `t` null, which
    // ends in the SeasonBinding message below.
    engine::DataReport report;
    const auto* t = dynamic_cast<const engine::Template*>(engine::Resources::instance().loadAsset(
        season.value("asset", ""), engine::AssetType::of<engine::Template>(), report));
    const auto* s = t ? rootComponent(*t, "SeasonBinding") : nullptr;
    if (!s) {
      out.push_back(at + ": the season template needs a SeasonBinding at its root");
      continue;
    }
    const auto episodes = s->value("_episodes", nlohmann::json::array()).size();
    // A WorldBinding that does not state its number of levels counts as 12, so 14 episodes there
    // give "14 episodes but 12 levels". The episode count is cast to a signed type so that a
    // negative level number is not turned into a huge unsigned one.
    const auto levels = binding->value("_numberOfLevels", 12);
    if (static_cast<long long>(episodes) > levels)
      out.push_back(at + ": " + std::to_string(episodes) + " episodes but " + std::to_string(levels) +
                    " levels");
  }
  return out;
}

}  // namespace

// The checks are added on each call, as they come before the early return; the types are
// registered only once.
void registerSeasonTypes() {
  // The editor's checks (adding one again replaces it).
  engine::ObjectChecks::add<SeasonBinding>([](const SeasonBinding& s) {
    std::vector<std::string> out;
    if (s._episodes.empty()) out.push_back("_episodes: a season must hold at least one episode");
    for (std::size_t i = 0; i < s._episodes.size(); ++i)
      if (!s._episodes[i].get()) out.push_back("_episodes[" + std::to_string(i) + "]: not set");
    return out;
  });
  engine::ObjectChecks::add<SeasonEpisodeSelectScreen>([](const SeasonEpisodeSelectScreen& s) {
    std::vector<std::string> out;
    if (!s._carousel.get()) out.push_back("_carousel: not set");
    return out;
  });
  engine::ObjectChecks::add<GameType::DataForGameType>(checkSeasonEdition);
  auto& types = engine::TypeRegistry::instance();
  // This type is registered last, so finding it means the others are in as well. A new type
  // belongs above it in the list.
  if (types.find("SeasonEpisodeSelectScreen")) return;
  // Asked for separately, as this type comes from the shared library and may have been registered
  // by other code.
  if (!types.find("SwipeBehaviour"))
    engine::registerComponentType<com::quillbeam::WrenLib::Components::SwipeBehaviour>("SwipeBehaviour");
  engine::registerComponentType<EpisodeButtonWithText>("EpisodeButtonWithText");
  engine::registerComponentType<EpisodeBinding>("EpisodeBinding");
  engine::registerComponentType<SeasonBinding>("SeasonBinding");
  engine::registerComponentType<SeasonsCarousel>("SeasonsCarousel");
  engine::registerComponentType<SeasonEpisodeSelectScreen>("SeasonEpisodeSelectScreen");
}

}  // namespace Assets::Code::Screens::Seasons
