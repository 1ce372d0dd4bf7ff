/*
 * Settles an object on the ground below it: `start` waits a frame, then `drop` casts the ray and
 * moves the object to the hit point, with z set to 0.
 */
#include "Assets/Code/Scatter/RaycastPut.hpp"

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics2D.hpp"

namespace Assets::Code {

void RaycastPut::drop() {
  const engine::Vector3 p = transform().position();
  const engine::RaycastHit2D hit =
      engine::Physics2D::raycast(engine::Vector2(p.x, p.y + 4), engine::Vector2(0, -1));
  if (hit) transform().setPosition({hit.point.x, hit.point.y, 0});
}

void RaycastPut::start() {
  // The object may be gone by the next frame; the handle then gives null and nothing is dropped.
  engine::Handle<RaycastPut> self(this);
  com::quillbeam::WrenLib::Concurrent::ASync::NextFrame(*this, [self] {
    if (RaycastPut* r = self.get()) r->drop();
  });
}

}  // namespace Assets::Code
