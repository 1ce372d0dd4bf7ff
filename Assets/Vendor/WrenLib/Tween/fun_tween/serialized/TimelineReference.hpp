// TimelineReference: places a whole FunTweenTimeline on another timeline.
#pragma once

#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/FunTweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenTimelineElement.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class TimelineReference : public SerializedTweenTimelineElement {
 public:
  engine::Handle<FunTweenTimeline> _timeline;

  // The referenced built timeline's duration. Throws std::logic_error when no timeline is referenced.
  float duration() override;
  // One element: the referenced built timeline itself.
  std::vector<std::shared_ptr<TweenTimelineElement>> elements() override;
  void invalidate() override;
  void fields(engine::FieldVisitor& v) override { v.field("_timeline", _timeline); }

 private:
  FunTweenTimeline& referenced() const;
  std::vector<std::shared_ptr<TweenTimelineElement>> _elements;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
