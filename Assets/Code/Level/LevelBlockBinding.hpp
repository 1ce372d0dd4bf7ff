#pragma once
// LevelBlockBinding: the root of a level block scene, a piece of road with start, end and spawn points
// and its own death line. Blocks hide themselves when loaded until the run has placed them.

#include <string>

#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code {

// What block placement needs of a wheeled car: whether it is a motorcycle (the cars module implements it).
class IMotorcycleModeCar {
 public:
  virtual ~IMotorcycleModeCar() = default;
  virtual bool isMotorcycleOn() const = 0;
};

class LevelBlockBinding final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  engine::Handle<engine::Transform> startPos;
  engine::Handle<engine::Transform> endPos;
  engine::Handle<engine::Transform> spawnPos;
  float deathOffset = -40;
  bool shouldDisableOnAwake = true;

  void awake() override;
  void activate();
  // Destroys every motorcycle-mode car under the block, inactive ones included.
  void destroyEnemyBikers();
  // "Missing references", "One of the fields parent is not this object", or none.
  com::quillbeam::WrenLib::Functional::Option<std::string> errorMsg() const;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code
