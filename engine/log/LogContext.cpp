#include "engine/log/LogContext.hpp"

namespace engine {

std::string describeLogContext(const Object&) {
  return "object";
}

}  // namespace engine
