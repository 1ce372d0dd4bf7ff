#pragma once
// EnemySpeedByDistance: keeps a race close. The opponent's speed settings follow its distance ahead of
// (positive) or behind (negative) the player's car: the first band holding the distance applies its
// settings and runs its event; outside every band the last one stays.

#include <memory>
#include <vector>

#include "Assets/Code/Cars/CarSpeedParameters.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/EditorEvent.hpp"

namespace Assets::Code::Cars {
class Car;
}

namespace Assets::Code::LevelEffects {

class EnemySpeedByDistance : public engine::Component {
 public:
  struct SpeedConfigElement {
    float minDist = 0;  // world units: opponent x minus player x, inclusive
    float maxDist = 0;  // exclusive
    Cars::CarSpeedParameters parameters;
    engine::EditorEvent onActivate;
    void fields(engine::FieldVisitor& v);
  };

  std::vector<SpeedConfigElement> configs;

  // The applied band (an element of `configs`); none before creation.
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<const SpeedConfigElement*>> currentElement;

  void awake() override;
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override { v.field("configs", configs); }

 private:
  engine::Handle<Cars::Car> car_;
};

}  // namespace Assets::Code::LevelEffects
