#pragma once

// FirefighterCannon: a water cannon that sprays the first fire that entered its detection area (the
// trigger colliders of its body) and, while switched on, puts it out; then it takes the next fire still
// in the area. It aims above the fire, more so for distant ones, and can turn toward its aim.

#include <vector>

#include "Assets/Plugins/modules/module-sounds/ContinuousSoundPlayer.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code::Weapons {
class TriggerAreaReporter;
}

namespace Assets::Code::Tumble {

class FirefighterCannon final : public engine::Component {
 public:
  engine::Handle<engine::ParticleSystem> waterParticles;
  // Looping; none: the one on this object, if any.
  engine::Handle<modules::module_sounds::ContinuousSoundPlayer> sound;
  // Its triggers are the detection area; its angle is the cannon's rest angle.
  engine::Handle<engine::Rigidbody2D> body;
  bool rotateToTarget = false;

  // Fires inside the area, in entry order.
  std::vector<engine::Handle<engine::Collider2D>> activeColliders;
  bool hasTarget() const { return hasTarget_; }
  engine::Collider2D* activeTarget() const { return hasTarget_ ? activeTarget_.get() : nullptr; }
  bool cannonEnabled() const { return cannonEnabled_; }

  // Watches `body`'s triggers for fires; the cannon starts off.
  void init(engine::Rigidbody2D& body, bool rotateToTarget);
  void enableCannon(bool on);
  // Keeps the target while it is still there, else takes the first fire in the area.
  void refreshColliders();
  // Only fires count.
  static bool filter(const engine::Collider2D& c);

  // Level events may switch a cannon of their own.
  static void editorMethods(engine::EditorMethodTable<FirefighterCannon>& m) {
    m.method("enableCannon", &FirefighterCannon::enableCannon);
  }

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onDestroy() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  void unsubscribe();
  void removeCollider(const engine::Collider2D* c);

  bool hasTarget_ = false;
  engine::Handle<engine::Collider2D> activeTarget_;
  bool cannonEnabled_ = false;
  bool initialised_ = false;
  engine::Handle<Weapons::TriggerAreaReporter> reporter_;
  std::uint64_t enterToken_ = 0, exitToken_ = 0;
};

}  // namespace Assets::Code::Tumble
