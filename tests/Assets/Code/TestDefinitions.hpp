/*
 * Lets a test describe a car or a world with plain values instead of game data. The overrides hand
 * back public members, so a test may change a member after construction and the next call shows
 * it; only the level label is put together on the spot. Nothing is checked, so the values must
 * make sense together.
 */
#pragma once

// Small world and car definitions for the game-state tests.

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Models/ICarDefinition.hpp"
#include "Assets/Code/Models/IWorldDefinition.hpp"

namespace game_state_test {

class TestCar final : public Assets::Code::Models::ICarDefinition {
 public:
  explicit TestCar(std::string id) : id(std::move(id)) {}
  std::string id;
  std::string uniqueIdentifier() const override { return id; }
};

class TestWorld final : public Assets::Code::Models::IWorldDefinition {
 public:
  using Car = std::shared_ptr<const Assets::Code::Models::ICarDefinition>;
  // By default a world has three levels and no cars. freeCars is returned as given and is not
  // compared with the length of the car list.
  explicit TestWorld(std::string prefix, int levels = 3, std::vector<Car> cars = {}, int freeCars = 0)
      : prefix_(std::move(prefix)), levels(levels), carList(std::move(cars)), freeCars(freeCars) {}

  std::string prefix_;
  int levels;
  std::vector<Car> carList;
  int freeCars;
  bool always = false;
  com::quillbeam::WrenLib::Functional::Option<Assets::Code::Models::BlockLevelLayout> blocks;
  std::vector<std::shared_ptr<Assets::Code::Models::IOnLevelLoad>> onLoad;

  std::string prefix() const override { return prefix_; }
  std::string getLevelLabel(Assets::Code::Models::LevelNumber n) const override {
    // The number is used unshifted: prefix "S1" and number 3 give "S1 Level 3", which the season
    // tests rely on in a stored key.
    return prefix_ + " Level " + std::to_string(n.value);
  }
  std::int32_t numberOfLevels() const override { return levels; }
  std::vector<Car> cars() const override { return carList; }
  std::int32_t unlockedCarCount() const override { return freeCars; }
  bool alwaysUnlocked() const override { return always; }
  com::quillbeam::WrenLib::Functional::Option<Assets::Code::Models::BlockLevelLayout> levelsFromBlocks()
      const override {
    return blocks;
  }
  std::vector<std::shared_ptr<Assets::Code::Models::IOnLevelLoad>> onLevelLoadComponents() const override {
    return onLoad;
  }
};

}  // namespace game_state_test
