#include "engine/log/LogContext.hpp"

#include "engine/core/Object.hpp"

namespace engine {

std::string describeLogContext(const Object& context) {
  return "\"" + context.name() + "\" #" + std::to_string(context.instanceId());
}

}  // namespace engine
