/*
 * Builds a run-time timeline from an ordered list of authored entries, and describes entries as
 * text. The build walks the list once, carrying the start and duration of the previous entry
 * forward, because an entry's place may depend on them. Each entry's component supplies the
 * elements to insert, all at that one start time. The result is kept until invalidate, which also
 * reaches down into the components.
 */
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenTimeline.hpp"

#include <array>
#include <cmath>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

using At = SerializedTweenTimeline::Element::At;

std::string SerializedTweenTimelineElement::toString() const {
  const auto type = engine::TypeRegistry::instance().nameOf(*this);
  return name() + " (" + (type.empty() ? Functional::runtimeTypeName(typeid(*this)) : std::string(type)) +
         ")";
}

std::span<const engine::EnumEntry> enumEntries(At) {
  static constexpr std::array<engine::EnumEntry, 3> kEntries{{
      {"AfterLastElement", 0},
      {"WithLastElement", 1},
      {"SpecificTime", 2},
  }};
  return kEntries;
}

std::string toString(At at) {
  for (const auto& e : enumEntries(at)) {
    if (e.value == static_cast<std::int64_t>(at)) return e.name;
  }
  return std::to_string(static_cast<int>(at));
}

float SerializedTweenTimeline::Element::at(float lastStart, float lastDuration) const {
  switch (_at) {
    case At::AfterLastElement:
      return lastStart + lastDuration + _timeOffset;
    case At::WithLastElement:
      return lastStart + _timeOffset;
    case At::SpecificTime:
      return _timeOffset;
  }
  throw Collection::ArgumentOutOfRangeException("_at", "Unknown mode: " + fun_tween::toString(_at));
}

SerializedTweenTimelineElement& SerializedTweenTimeline::Element::element() const {
  SerializedTweenTimelineElement* e = _element.get();
  if (!e) throw std::logic_error("Timeline entry '" + _title + "' has no element");
  return *e;
}

void SerializedTweenTimeline::Element::invalidate() const {
  if (auto* e = _element.get()) e->invalidate();
}

std::string SerializedTweenTimeline::Element::toString() const {
  std::string out = _title.empty() ? std::string() : _title + " | ";
  if (_at == At::SpecificTime) {
    out += "@ " + Functional::text(_timeOffset) + "s";
  } else if (_timeOffset == 0.0f) {
    out += fun_tween::toString(_at);
  } else if (_timeOffset > 0.0f) {
    out += fun_tween::toString(_at) + " + " + Functional::text(_timeOffset) + "s";
  } else {
    // The minus sign is already in the text, so the offset is printed without its own.
    out += fun_tween::toString(_at) + " - " + Functional::text(std::fabs(_timeOffset)) + "s";
  }
  const auto* e = _element.get();
  return out + " " + (e ? e->toString() : std::string("null"));
}

void SerializedTweenTimeline::Element::fields(engine::FieldVisitor& v) {
  v.field("_title", _title);
  v.field("_at", _at, enumEntries(_at));
  v.field("_timeOffset", _timeOffset);
  v.field("_element", _element);
}

const std::shared_ptr<TweenTimeline>& SerializedTweenTimeline::timeline() {
  if (!_timeline) {
    auto builder = TweenTimeline::builder();
    // With both at zero, a first entry starts at its plain offset in every mode.
    float lastStart = 0.0f, lastDuration = 0.0f;
    for (const auto& entry : _elements) {
      const float start = entry.at(lastStart, lastDuration);
      auto& component = entry.element();
      for (auto& e : component.elements()) builder.insert(start, std::move(e));
      // The last element is the previous one in the list, not the one that ends latest. After an
      // entry from 0 to 10 and a SpecificTime entry at 2 lasting 1, an AfterLastElement entry with
      // no offset starts at 3.
      lastStart = start;
      lastDuration = component.duration();
    }
    _timeline = builder.build();
  }
  return _timeline;
}

void SerializedTweenTimeline::invalidate() {
  _timeline.reset();
  // Components keep built parts of their own, which a rebuild would otherwise reuse. Entries
  // without a component are skipped.
  for (const auto& entry : _elements) entry.invalidate();
}

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
