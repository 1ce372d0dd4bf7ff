// SerializedTweenTimelineElement: base of the components that can stand on an authored timeline. Each
// contributes run-time elements that all start at its start time, and says how long it lasts (which places
// the entry after it).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimelineElement.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Invalidatable.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class SerializedTweenTimelineElement : public Components::WrenComponentBehaviour, public Invalidatable {
 public:
  virtual float duration() = 0;
  virtual std::vector<std::shared_ptr<TweenTimelineElement>> elements() = 0;
  // The component's own text: "Name (Type)".
  virtual std::string toString() const;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
