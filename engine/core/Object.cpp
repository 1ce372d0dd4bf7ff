#include "engine/core/Object.hpp"

#include "engine/core/ObjectRegistry.hpp"
#include "engine/log/LogContext.hpp"

namespace engine {

namespace {
std::string describeForLog(const Object& context) {
  return "\"" + context.name() + "\" #" + std::to_string(context.instanceId());
}
// The log names context objects through this; it runs whenever this file is linked in, which it is as soon
// as any object can exist.
[[maybe_unused]] const bool logContextDescriberInstalled = (setLogContextDescriber(&describeForLog), true);
}  // namespace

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
