// ASyncHelperBehaviourEmpty: a component with no state and no hooks. It only hosts routines on a scene
// object, so that they live and die with that object.
#pragma once

#include "engine/core/Component.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

class ASyncHelperBehaviourEmpty final : public engine::Component {};

}  // namespace com::quillbeam::WrenLib::Concurrent
