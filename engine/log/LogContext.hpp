#pragma once
// How the log names a context object in its own lines.

#include <string>

namespace engine {

class Object;

// The object's name and instance id.
std::string describeLogContext(const Object& context);

}  // namespace engine
