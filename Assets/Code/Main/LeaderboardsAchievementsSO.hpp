/*
 * Holds the games-services ids and start-screen templates as plain stored fields and offers them
 * to the game through one data asset. The asset wraps the data in an option governed by a flag of
 * its own, so callers check leaderboardsAchievementsOpt() first. From the data they then take the
 * templates, or call leaderboards() and achievements(), which build new bridge values from the
 * stored strings on each call.
 */
#pragma once
// LeaderboardsAchievementsSO: the game's games-services ids and the two start-screen templates that use
// them. An empty option means the game shows no games-services UI and submits nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Plugins/kit_gps_bridge/LeaderboardsAchievements.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code {

// The ids and templates as stored: an empty id is no id.
struct LeaderboardsAchievementsData {
  // One level and its achievement id; achievements() passes the pairs on in list order, without
  // sorting them or dropping duplicates.
  struct ExpLevel {
    std::uint32_t _level = 0;
    std::string _gpsId;
    void fields(engine::FieldVisitor& v) {
      v.field("_level", _level);
      v.field("_gpsId", _gpsId);
    }
  };
  struct World {
    std::string _world;
    std::string _gpsId;
    void fields(engine::FieldVisitor& v) {
      v.field("_world", _world);
      v.field("_gpsId", _gpsId);
    }
  };
  engine::Handle<engine::Template> _signInButtonBinding;
  engine::Handle<engine::Template> _binding;
  std::string _maxCoinsId;
  std::string _totalCoinsOverLifetimeId;
  std::vector<World> _worldsCompleted;
  std::vector<ExpLevel> _expLevelReached;

  engine::Template* signInButtonBinding() const { return _signInButtonBinding.get(); }
  engine::Template* binding() const { return _binding.get(); }
  com::quillbeam::kit_gps_bridge::Leaderboards leaderboards() const;
  com::quillbeam::kit_gps_bridge::Achievements achievements() const;

  // The visitor is given these strings, not the members' names, so a member can be renamed while
  // its string stays.
  void fields(engine::FieldVisitor& v) {
    v.field("_signInButtonBinding", _signInButtonBinding);
    v.field("_binding", _binding);
    v.field("_maxCoinsId", _maxCoinsId);
    v.field("_totalCoinsOverLifetimeId", _totalCoinsOverLifetimeId);
    v.field("_worldsCompleted", _worldsCompleted);
    v.field("_expLevelReached", _expLevelReached);
  }
};

class LeaderboardsAchievementsSO final : public engine::DataAsset {
 public:
  bool _isSome = false;
  LeaderboardsAchievementsData _value;

  // The flag alone decides: with _isSome false the result is empty even if _value holds ids, and
  // with it true even blank data comes back as present.
  com::quillbeam::WrenLib::Functional::Option<LeaderboardsAchievementsData> leaderboardsAchievementsOpt()
      const {
    return _isSome ? com::quillbeam::WrenLib::Functional::Option<LeaderboardsAchievementsData>(_value)
                   : com::quillbeam::WrenLib::Functional::Option<LeaderboardsAchievementsData>();
  }

  void fields(engine::FieldVisitor& v) override {
    v.field("_isSome", _isSome);
    v.field("_value", _value);
  }
};

}  // namespace Assets::Code
