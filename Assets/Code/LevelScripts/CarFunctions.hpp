#pragma once
// CarFunctions: the run, car and camera actions that level scenes bind to editor events (lock the wheels,
// swap or fade the car's look, set its health, end the run, take the controls away, steer the chase
// camera). It holds no reference to the run: each operation looks the current run and its car up when it
// is called, so one placed in a level works with whichever run is current. A missing run or car is logged
// as an error naming the object and the call, and the operation does nothing else.

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/EditorEvent.hpp"

namespace engine {
class Material;
}
namespace Assets::Code::Cars {
class BaseCar;
}

namespace Assets::Code::LevelScripts {

class CarFunctions final : public engine::Component {
 public:
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;

  static constexpr const char* NO_CAR = "no car instance found!";
  static constexpr const char* NO_HP = "car does not have HP!";

  // The current run's car as it changes, and its value now.
  static std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<Option<Cars::BaseCar*>>> rxCarOpt();
  static Option<Cars::BaseCar*> carOpt();

  void setControlsActive(bool active);
  void lockWheelPositions(bool locked);
  void setMaterial(const std::shared_ptr<engine::Material>& material);
  void restoreMaterial();
  void gameOver();
  void setCarActive(bool active);
  // Alpha 0 over `time` seconds, and the car's particles stop emitting; only for the player's own car.
  void fadeOut(float time);
  void fadeIn(float time);
  void setHealth(std::int32_t hp);
  void addHealth(std::int32_t hpToAdd);
  void setCameraMove(bool move);
  void setCameraMoveSpeed(float speed);
  void resetCameraMoveSpeed();
  void setCameraZoom(float value);
  void resetCameraZoom();
  void setCameraZoomSpeed(float value);
  void resetCameraZoomSpeed();

  // Editor events pass the material as an engine object; anything that is not a material is logged.
  void setMaterialObject(engine::Object* material);

  static void editorMethods(engine::EditorMethodTable<CarFunctions>& m);

 private:
  void logError(const std::string& callText, const std::string& error) const;
};

}  // namespace Assets::Code::LevelScripts
