/*
 * Each physics step measures how far the opponent is ahead along x and writes the address of the
 * matching band to a reactive reference. The subscription made in awake() applies that band's
 * settings and then invokes its event. Since the reference points into `configs`, that list must
 * not be resized or reordered once awake() has run.
 */
#include "Assets/Code/LevelEffects/EnemySpeedByDistance.hpp"

#include <fmt/format.h>

#include "Assets/Code/Cars/Car.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code::LevelEffects {

namespace W = com::quillbeam::WrenLib;

void EnemySpeedByDistance::SpeedConfigElement::fields(engine::FieldVisitor& v) {
  v.field("minDist", minDist);
  v.field("maxDist", maxDist);
  v.field("parameters", parameters);
  v.field("onActivate", onActivate);
}

void EnemySpeedByDistance::awake() {
  // front() below needs an element. Returning here leaves `currentElement` null, which
  // fixedUpdate() checks first.
  if (configs.empty()) {
    auto log = W::Logger::Log::d();
    if (W::Logger::ILogExts::isWarn(log))
      W::Logger::ILogExts::warn(
          *log, fmt::format("{0} for scene object '{1}' ", "EnemySpeedByDistance", sceneObject().name()) +
                    "has 0 configurations, destroying self!");
    destroy();
    return;
  }
  // Looked up before the subscription, because its callback reads `car_`; without a Car the event
  // still runs but no settings are applied.
  if (auto* c = getComponent<Cars::Car>()) car_ = engine::Handle<Cars::Car>(*c);
  currentElement = W::Reactive::RxRef<const SpeedConfigElement*>::a(&configs.front());
  engine::Handle<EnemySpeedByDistance> self(*this);
  currentElement->subscribe(W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject()),
                            [self](const SpeedConfigElement* const& e) {
                              auto* s = self.get();
                              if (s == nullptr || e == nullptr) return;
                              if (Cars::Car* c = s->car_.get()) e->parameters.apply(*c);
                              e->onActivate.invoke();
                            });
}

void EnemySpeedByDistance::fixedUpdate() {
  if (!currentElement) return;
  const auto run = Screens::PlayScreen::instance();
  Cars::BaseCar* player = run.isSome() ? run.get()->car() : nullptr;
  Cars::Car* own = car_.get();
  if (player == nullptr || own == nullptr || own->body() == nullptr || player->body() == nullptr) return;
  const float d = own->body()->position().x - player->body()->transform().position().x;
  for (const SpeedConfigElement& e : configs) {
    // Half-open bands can share an edge: with 0 to 10 and 10 to 20, d = 10 matches only the
    // second.
    if (e.minDist <= d && d < e.maxDist) {
      currentElement->setValue(&e);
      return;
    }
  }
}

}  // namespace Assets::Code::LevelEffects
