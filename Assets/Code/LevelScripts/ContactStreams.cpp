/*
 * Passes an object's collision notices on to streams that exist only once somebody has asked for
 * them.
 */
#include "Assets/Code/LevelScripts/ContactStreams.hpp"

namespace Assets::Code::LevelScripts {

namespace R = com::quillbeam::WrenLib::Reactive;

// Later calls return the same stream, so all listeners share it.
const SubjectPtr<engine::Collision2D>& Collision2DObs::collisionEnter() {
  if (!enter_) enter_ = R::Subject<engine::Collision2D>::a();
  return enter_;
}
const SubjectPtr<engine::Collision2D>& Collision2DObs::collisionEnterStay() {
  if (!enterStay_) enterStay_ = R::Subject<engine::Collision2D>::a();
  return enterStay_;
}

void Collision2DObs::onCollisionEnter2D(const engine::Collision2D& c) {
  // A beginning collision goes to both streams, a lasting one only to enterStay_.
  if (enter_) enter_->push(c);
  if (enterStay_) enterStay_->push(c);
}
void Collision2DObs::onCollisionStay2D(const engine::Collision2D& c) {
  if (enterStay_) enterStay_->push(c);
}

}  // namespace Assets::Code::LevelScripts
