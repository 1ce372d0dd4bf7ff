#pragma once
// BreakableSprite: the face of the sprite-breaking kit that level code sees: the event raised when a sprite
// has been split, with the piece objects it broke into. The kit's splitting calls `endSplit`.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/animation/ListenerList.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::LevelEffects {

class BreakableSprite : public engine::Component {
 public:
  using Pieces = std::vector<engine::SceneObject*>;
  int addEndSplitListener(std::function<void(const Pieces&)> listener) {
    return onEndSplit_.add(std::move(listener));
  }
  void removeEndSplitListener(int token) { onEndSplit_.remove(token); }
  // The split is over; `pieces` hold this frame's piece objects.
  void endSplit(const Pieces& pieces) { onEndSplit_.call(pieces); }
  std::size_t endSplitListenerCount() const { return onEndSplit_.size(); }

 private:
  engine::ListenerList<std::function<void(const Pieces&)>> onEndSplit_;
};

}  // namespace Assets::Code::LevelEffects
