#pragma once
// How the log names a context object in its own lines. The log sits below the object model, so the model
// hands it the describing function (engine/core/Object.cpp does so when it is linked in, which it is
// whenever a context object can exist).

#include <string>

namespace engine {

class Object;

using LogContextDescriber = std::string (*)(const Object& context);

// Installs the function that names a context object; the last one installed wins.
void setLogContextDescriber(LogContextDescriber describer);

// The object's name and instance id, as the installed describer gives them.
std::string describeLogContext(const Object& context);

}  // namespace engine
