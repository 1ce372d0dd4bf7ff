// SwipeBehaviour: turns one drag on a UI rectangle into one swipe in one of four directions.
//
// With `eventOnThreshold` set, the swipe is reported during the drag, as soon as the pointer is that far
// (in the local units of this element's rect) from where the drag began, and the release no longer counts
// as a click. Without it, the swipe is reported when the drag ends. Either way at most one swipe per drag;
// a drag that never reaches the threshold reports nothing. Only the primary button (or a touch) counts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/Swipe/SwipeDirection.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/RectTransform.hpp"

namespace com::quillbeam::WrenLib::Components {

// A list of handlers called in the order they were added; adding answers the token that removes one.
template <class... Args>
class MulticastAction {
 public:
  using Token = std::uint64_t;
  Token add(Act<Args...> handler) {
    handlers_.emplace_back(next_, std::move(handler));
    return next_++;
  }
  void remove(Token token) {
    std::erase_if(handlers_, [token](const auto& p) { return p.first == token; });
  }
  bool empty() const { return handlers_.empty(); }
  // Calls a copy of the list, so handlers may add or remove handlers.
  void invoke(Args... args) const {
    const auto copy = handlers_;
    for (const auto& [token, h] : copy) h(args...);
  }

 private:
  std::vector<std::pair<Token, Act<Args...>>> handlers_;
  Token next_ = 1;
};

class SwipeBehaviour : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
 public:
  // Drag distance (local units of this element's rect) at which the swipe is reported during the drag.
  stage_serialization::StageOptionFloat eventOnThreshold;

  // The swipe's delta in local units.
  MulticastAction<engine::Vector2> swipeEnded;
  MulticastAction<> swipedLeft, swipedRigth, swipedUp, swipedDown;

  // One direction per swipe.
  std::shared_ptr<Reactive::IRxObservable<SwipeDirection>> swipe() const { return swipe_; }

  void awake() override;
  void onBeginDrag(engine::PointerEventData& e) override;
  void onDrag(engine::PointerEventData& e) override;
  void onEndDrag(engine::PointerEventData& e) override;
  void fields(engine::FieldVisitor& v) override;

 private:
  // The pointer's place in the local space of `rt`, seen through the camera of the press.
  engine::Vector2 localPosition(const engine::PointerEventData& e) const;
  void finishSwipe(engine::Vector2 delta);

  engine::Vector2 dragBeginPos;
  bool dragFinished = false;
  Functional::Option<float> _eventOnThresholdSqr;
  engine::Handle<engine::RectTransform> rt;
  std::shared_ptr<Reactive::Subject<SwipeDirection>> swipe_ = Reactive::Subject<SwipeDirection>::a();
};

}  // namespace com::quillbeam::WrenLib::Components
