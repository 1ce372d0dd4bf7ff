#pragma once
// ScreenDirtData: the mud splatter of a world. When the current car splashes into mud (a splash of one of
// its water-float points into a collider tagged "mud"), one overlay picked at random from `dirtPrefabs`
// appears, at most once a second. `Init` is that watch for one car; dispose it when the car stops being
// the current one.

#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/Template.hpp"

namespace engine {
class SceneObject;
}

namespace Assets::Code::Cars {
class BaseCar;
}

namespace Assets::Code {

class ScreenDirtData : public engine::DataAsset {
 public:
  // Templates of dirt overlays; an empty list spawns nothing.
  std::vector<engine::Handle<engine::Template>> dirtPrefabs;

  void fields(engine::FieldVisitor& v) override;

  class Init {
   public:
    Init(const ScreenDirtData& backing, Cars::BaseCar& car);
    // Watches the water-float points under `carObject`.
    Init(const ScreenDirtData& backing, engine::SceneObject& carObject);
    ~Init() { Dispose(); }
    Init(const Init&) = delete;
    Init& operator=(const Init&) = delete;

    // One overlay, at its template's own place, as a root of the active scene.
    void spawn();
    void Dispose() { subscription_.Dispose(); }

   private:
    const ScreenDirtData* backing_;
    com::quillbeam::WrenLib::Functional::DisposableTracker subscription_;
  };
};

void registerScreenDirtDataType();

}  // namespace Assets::Code
