// FunTweenTimeline: a component holding one authored timeline, so that a timeline can live on its own
// object and be placed on others through a TimelineReference.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenTimeline.hpp"
#include "engine/core/Component.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class FunTweenTimeline : public engine::Component, public Invalidatable {
 public:
  SerializedTweenTimeline _timeline;

  SerializedTweenTimeline& timeline() { return _timeline; }
  void invalidate() override { _timeline.invalidate(); }
  void fields(engine::FieldVisitor& v) override { v.field("_timeline", _timeline); }
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
