#pragma once
// RunPlacement: where a level run's car starts and where it may come back. It finds the start and the revive
// path (a level joined from blocks chains its blocks first and moves the death line as the car goes), puts
// the car's root at the start, and after a revive puts every body of the car back upright at a point.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Code/Level/CarPathProgressManager.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Screens/PlayScreen/LevelInitParams.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code::Cars {
class BaseCar;
}

namespace Assets::Code::Screens {

class RunPlacement final {
 public:
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;
  // The death-line updater of a level joined from blocks: called every frame with the car's x.
  using UpdateLevelBottomY = std::function<void(float carX)>;
  struct StartAndRevivePositions {
    engine::Handle<engine::Transform> startPosition;
    Option<std::vector<engine::Vector2>> revivePositions;
    Option<UpdateLevelBottomY> updateBottomY;
  };

  // The start and revive positions: from the block layout when the level is joined from blocks, else from
  // the level scene's "Start Position" and revive points.
  static StartAndRevivePositions startAndRevivePositions(engine::Engine& e, Level& level,
                                                         const NormalLevelInitParams& normal);

  // Puts the car's root at the start (at depth `carZ`) and keeps the revive path and each body's place.
  // Throws "Can't initialize level. ..." when the level has no start position.
  void placeAtStart(engine::Engine& e, Level& level, const NormalLevelInitParams& normal,
                    engine::SceneObject& carRoot, Cars::BaseCar& car, float carZ,
                    const std::string& levelLabel);

  // Every frame: the death line of a level joined from blocks follows the car.
  void followCar(float carX) const {
    if (updateBottomY_) updateBottomY_(carX);
  }
  // Each body of the car at its place relative to the main body at the start, upright, around `position`.
  void putBack(engine::Vector3 position) const;

  engine::Vector3 startPoint() const { return startPoint_; }
  const Option<CarPathProgressManager>& revivePointsManagerOpt() const { return revivePoints_; }

 private:
  engine::Vector3 startPoint_;
  Option<CarPathProgressManager> revivePoints_;
  UpdateLevelBottomY updateBottomY_;
  std::vector<std::pair<engine::Handle<engine::Rigidbody2D>, engine::Vector3>> bodyRestOffsets_;
};

}  // namespace Assets::Code::Screens
