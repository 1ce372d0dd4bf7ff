// WrenComponentBehaviour: the empty common base of the library's editor-placed components (authored
// timeline elements) and of the game's scripted level actions.
#pragma once

#include "engine/core/Component.hpp"

namespace com::quillbeam::WrenLib::Components {

class WrenComponentBehaviour : public engine::Component {
 public:
  // Called when the component is added or reset in an editor; overrides fill default references and call
  // the base version first.
  virtual void Reset() {}
};

}  // namespace com::quillbeam::WrenLib::Components
