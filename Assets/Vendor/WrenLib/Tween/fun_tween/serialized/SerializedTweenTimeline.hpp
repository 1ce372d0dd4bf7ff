// SerializedTweenTimeline: an authored timeline, embedded in a component. Each entry places a component
// relative to the entry before it; the run-time timeline is built on first use and kept until `invalidate`.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Invalidatable.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenTimelineElement.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class SerializedTweenTimeline : public Invalidatable {
 public:
  class Element {
   public:
    enum class At : std::uint8_t { AfterLastElement = 0, WithLastElement = 1, SpecificTime = 2 };

    std::string _title;
    At _at = At::AfterLastElement;
    float _timeOffset = 0.0f;  // seconds; may be negative
    engine::Handle<SerializedTweenTimelineElement> _element;

    // The entry's start time. Throws Collection::ArgumentOutOfRangeException ("_at") for an unknown value.
    float at(float lastStart, float lastDuration) const;
    // Throws std::logic_error when the entry has no component (unset or destroyed).
    SerializedTweenTimelineElement& element() const;
    void invalidate() const;
    // "Fade | WithLastElement - 0.5s Name (Type)".
    std::string toString() const;
    void fields(engine::FieldVisitor& v);
  };

  std::vector<Element> _elements;

  // Built on first use; a build that throws caches nothing.
  const std::shared_ptr<TweenTimeline>& timeline();
  void invalidate() override;
  void fields(engine::FieldVisitor& v) { v.field("_elements", _elements); }

 private:
  std::shared_ptr<TweenTimeline> _timeline;
};

std::span<const engine::EnumEntry> enumEntries(SerializedTweenTimeline::Element::At);
std::string toString(SerializedTweenTimeline::Element::At at);

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
