/*
 * Turns the splash streams of a car's float points into occasional overlay spawns. Init merges the
 * streams, keeps the mud hits, thins them to one a second and calls spawn for what is left. The
 * subscription lives in Init's tracker until Dispose or destruction.
 */
#include "Assets/Code/Water/ScreenDirtData.hpp"

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Water/WaterFloatSimple.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Settings/Tags.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Extensions/IListExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Assets::Code {

namespace Ops = com::quillbeam::WrenLib::Reactive::ObservableOps;
using Splash = engine::Handle<engine::Collider2D>;

void ScreenDirtData::fields(engine::FieldVisitor& v) {
  v.field("dirtPrefabs", dirtPrefabs);
}

ScreenDirtData::Init::Init(const ScreenDirtData& backing, Cars::BaseCar& car)
    : Init(backing, car.sceneObject()) {}

ScreenDirtData::Init::Init(const ScreenDirtData& backing, engine::SceneObject& carObject)
    : backing_(&backing) {
  std::vector<Ops::Stream<Splash>> splashes;
  for (WaterFloatSimple* w : carObject.getComponentsInChildren<WaterFloatSimple>(true))
    splashes.push_back(w->splash());
  // The handle is resolved first, since the collider may be gone when the splash is handled.
  // Filtering comes before the one-second limit so that a splash in plain water does not use up
  // the second and hide a mud splash right after it.
  auto mud = Ops::filter(Ops::joinAll(std::move(splashes)), [](const Splash& c) {
    const engine::Collider2D* collider = c.get();
    return collider != nullptr && collider->sceneObject().compareTag(stage_setting_handles::Tags::mud);
  });
  // The callback holds `this`, so Init has to stay at one address while subscribed, which the
  // deleted copy operations ensure; the backing asset must outlive it too.
  Ops::onceEvery(mud, com::quillbeam::WrenLib::Data::Duration::fromSeconds(1))
      ->subscribe(subscription_, [this](const Splash&) { spawn(); });
}

void ScreenDirtData::Init::spawn() {
  const auto& prefabs = backing_->dirtPrefabs;
  const auto index = com::quillbeam::WrenLib::Extensions::IListExts::randomIndex(prefabs);
  if (index.isNone()) return;
  const engine::Template* t = prefabs[static_cast<std::size_t>(index.get())].get();
  engine::Engine* e = engine::Engine::current();
  if (t == nullptr || e == nullptr || e->scenes().activeScene() == nullptr) return;
  t->instantiate(*e->scenes().activeScene());
}

void registerScreenDirtDataType() {
  // A function-local static is initialised once, so repeated calls register the type a single
  // time.
  [[maybe_unused]] static const bool once = engine::registerDataAssetType<ScreenDirtData>("ScreenDirtData");
}

}  // namespace Assets::Code
