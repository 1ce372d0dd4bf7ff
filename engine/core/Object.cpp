#include "engine/core/Object.hpp"

#include "engine/core/ObjectRegistry.hpp"

namespace engine {

Object::Object() : instanceId_(ObjectRegistry::nextInstanceId()) {
  slot_ = ObjectRegistry::instance().add(this, generation_);
}

Object::Object(std::string name) : Object() {
  name_ = std::move(name);
}

Object::~Object() {
  markDestroyed();
}

void Object::markDestroyed() {
  if (destroyed_) return;
  destroyed_ = true;
  ObjectRegistry::instance().remove(slot_);
}

}  // namespace engine
