#pragma once

// LevelDifficulty: the adaptive difficulty of one level. The stored player advantage grows with each
// failed or lost run, up to the level's cap, and shrinks with each won run, down to 0; level scripts
// give extra help when it is high.

#include <cstdint>
#include <memory>

#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Ref.hpp"

namespace Assets::Code::Models {

class LevelDifficulty final {
 public:
  struct PlayerAdvantage final {
    std::uint32_t value = 0;
    // "PlayerAdvantage(value: 3)"; the hash code is the value.
    WREN_RECORD(PlayerAdvantage, value)
  };
  using AdvantageRef = std::shared_ptr<com::quillbeam::WrenLib::Reactive::Ref<PlayerAdvantage>>;

  LevelDifficulty(std::uint32_t advantageCap, AdvantageRef playerAdvantage)
      : _advantageCap(advantageCap), _playerAdvantage(std::move(playerAdvantage)) {}

  std::uint32_t advantageCap() const { return _advantageCap; }
  const AdvantageRef& playerAdvantage() const { return _playerAdvantage; }

  void decreasePlayerAdvantage() {
    const auto v = _playerAdvantage->value().value;
    if (v > 0) _playerAdvantage->setValue(PlayerAdvantage{v - 1});
  }
  void increasePlayerAdvantage() {
    const auto v = _playerAdvantage->value().value;
    if (v < _advantageCap) _playerAdvantage->setValue(PlayerAdvantage{v + 1});
  }

 private:
  std::uint32_t _advantageCap;
  AdvantageRef _playerAdvantage;
};

}  // namespace Assets::Code::Models
