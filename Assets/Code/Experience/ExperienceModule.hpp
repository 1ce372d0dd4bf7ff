#pragma once

// ExperienceModule: the edition's experience tables. Index of `_playerLevelExp` = 0-based player
// level, value = experience needed to reach the next level; the level equal to the table's length is
// the maximum. The two gain tables give what a finished normal level (by its index in the world) and
// a finished bonus level (by its position in the world's bonus list) grant.

#include <cstdint>
#include <vector>

#include "engine/core/FieldVisitor.hpp"

namespace Assets::Code::Experience {

struct ExperienceModule {
  std::vector<std::uint32_t> _playerLevelExp;
  std::vector<std::uint32_t> _levelExpGain;
  std::vector<std::uint32_t> _extraLevelExpGain;

  const std::vector<std::uint32_t>& playerLevelExp() const { return _playerLevelExp; }
  const std::vector<std::uint32_t>& levelExpGain() const { return _levelExpGain; }
  const std::vector<std::uint32_t>& extraLevelExpGain() const { return _extraLevelExpGain; }

  void fields(engine::FieldVisitor& v) {
    v.field("_playerLevelExp", _playerLevelExp);
    v.field("_levelExpGain", _levelExpGain);
    v.field("_extraLevelExpGain", _extraLevelExpGain);
  }
};

}  // namespace Assets::Code::Experience
