// The small values a world's editor data gives its levels and menus, named here so that the game state and
// the menus read them through IWorldDefinition: the player's hit points, the race place that wins a level,
// the menu background's colours and the texts of the world-unlock notification.
#pragma once

#include <cstdint>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Assets::Code::Models {

struct WorldPlayerHp {
  std::uint32_t _hp = 1;
  com::quillbeam::WrenLib::stage_serialization::StageOptionUInt _maxHp;
  com::quillbeam::WrenLib::Functional::Option<std::uint32_t> maxHp() const { return _maxHp.value(); }
  friend bool operator==(const WorldPlayerHp& a, const WorldPlayerHp& b) {
    return a._hp == b._hp && a.maxHp() == b.maxHp();
  }
  void fields(engine::FieldVisitor& v);
};

// A world whose HUD counts finishing places; none: any finish wins.
struct WorldFinishPlace {
  com::quillbeam::WrenLib::Functional::Option<std::uint32_t> minimumPlaceToWinTheLevelOpt;
  friend bool operator==(const WorldFinishPlace&, const WorldFinishPlace&) = default;
};

// The menu background's veil and tint while the world is selected.
struct WorldBackgroundColors {
  engine::Color blackBackgroundColor{1, 1, 1, 0.6f};
  engine::Color whiteBackgroundColor{1, 1, 1, 1};
  void fields(engine::FieldVisitor& v);
};

// Hash codes of the values the run's records hold (by their fields).
inline std::int32_t hashCode(const WorldPlayerHp& hp) {
  namespace F = com::quillbeam::WrenLib::Functional;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(F::defaultHash(hp._hp)) * 397u ^
                                   static_cast<std::uint32_t>(F::defaultHash(hp.maxHp())));
}
inline std::int32_t hashCode(const WorldFinishPlace& d) {
  return com::quillbeam::WrenLib::Functional::defaultHash(d.minimumPlaceToWinTheLevelOpt);
}

struct WorldNotificationTexts {
  std::string title;
  std::string text;
};

}  // namespace Assets::Code::Models
