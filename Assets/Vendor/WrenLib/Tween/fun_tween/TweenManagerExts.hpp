// TweenManagerExts: managers made by game code, with the call site as their context for log lines.
#pragma once

#include <cstdint>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimelineElement.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween::TweenManagerExts {

// "{member} @ {path}:{line}."
std::string createContext(std::string_view member, std::string_view path, std::int32_t line);

// The default for `caller` is evaluated where the call is written, so the context names the
// calling code. A helper that wraps this function should take and pass on a location of its own to
// keep that.
std::shared_ptr<TweenManager> managed(std::shared_ptr<ITweenTimeline> timeline, TweenTime time,
                                      std::source_location caller = std::source_location::current());
// The loop counts total passes: Loop::singleYoYo() has two, one out and one back.
std::shared_ptr<TweenManager> managed(std::shared_ptr<ITweenTimeline> timeline, TweenManager::Loop looping,
                                      TweenTime time,
                                      std::source_location caller = std::source_location::current());
// The element is placed alone on a timeline, after `delay` seconds.
std::shared_ptr<TweenManager> managed(std::shared_ptr<TweenTimelineElement> element, TweenTime time,
                                      float delay = 0.0f,
                                      std::source_location caller = std::source_location::current());
// The delay lies on the timeline itself, so a looping manager goes through it again on each pass.
std::shared_ptr<TweenManager> managed(std::shared_ptr<TweenTimelineElement> element,
                                      TweenManager::Loop looping, TweenTime time, float delay = 0.0f,
                                      std::source_location caller = std::source_location::current());

// A concrete timeline type would convert to both pointer types above; these pick the timeline forms.
template <class TL>
requires(std::is_base_of_v<ITweenTimeline, TL> && !std::is_same_v<TL, ITweenTimeline>)
    std::shared_ptr<TweenManager> managed(std::shared_ptr<TL> timeline, TweenTime time,
                                          std::source_location caller = std::source_location::current()) {
  // Converting to the exact pointer type selects the plain overload. The constraint excludes
  // ITweenTimeline itself, so the call can't come back to this template.
  return managed(std::shared_ptr<ITweenTimeline>(std::move(timeline)), time, caller);
}
// An element type that isn't a timeline fails the constraint and goes to the element forms above,
// which wrap it. A timeline is used as it is, which is why there is no delay parameter here.
template <class TL>
requires(std::is_base_of_v<ITweenTimeline, TL> && !std::is_same_v<TL, ITweenTimeline>)
    std::shared_ptr<TweenManager> managed(std::shared_ptr<TL> timeline, TweenManager::Loop looping,
                                          TweenTime time,
                                          std::source_location caller = std::source_location::current()) {
  // The caller is passed along, or the context would point into this header.
  return managed(std::shared_ptr<ITweenTimeline>(std::move(timeline)), looping, time, caller);
}

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween::TweenManagerExts
