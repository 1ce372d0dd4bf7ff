/*
 * Makes managers from a timeline or a single element and labels them with the place of the call.
 * The overloads end in TweenManager::create, and none registers the manager, so it stands still
 * until play or resume.
 */
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween::TweenManagerExts {

std::string createContext(std::string_view member, std::string_view path, std::int32_t line) {
  return fmt::format("{0} @ {1}:{2}.", member, path, line);
}

namespace {
std::string contextOf(const std::source_location& caller) {
  return createContext(Functional::callerMemberName(caller), caller.file_name(),
                       static_cast<std::int32_t>(caller.line()));
}
}  // namespace

std::shared_ptr<TweenManager> managed(std::shared_ptr<ITweenTimeline> timeline, TweenTime time,
                                      std::source_location caller) {
  // The final false is stopIfDestroyed: a destroyed target doesn't stop this manager, and the
  // runner logs an error on each tick instead.
  return TweenManager::create(std::move(timeline), time, TweenManager::Loop::single(), contextOf(caller),
                              false);
}

std::shared_ptr<TweenManager> managed(std::shared_ptr<ITweenTimeline> timeline, TweenManager::Loop looping,
                                      TweenTime time, std::source_location caller) {
  return TweenManager::create(std::move(timeline), time, looping, contextOf(caller), false);
}

std::shared_ptr<TweenManager> managed(std::shared_ptr<TweenTimelineElement> element, TweenTime time,
                                      float delay, std::source_location caller) {
  // The caller is handed on explicitly; left to its default, the context would name this line.
  return managed(std::move(element), TweenManager::Loop::single(), time, delay, caller);
}

std::shared_ptr<TweenManager> managed(std::shared_ptr<TweenTimelineElement> element,
                                      TweenManager::Loop looping, TweenTime time, float delay,
                                      std::source_location caller) {
  // A bare element has no time of its own to move, so it is wrapped in a timeline first.
  return TweenManager::create(TweenTimeline::single(std::move(element), delay), time, looping,
                              contextOf(caller), false);
}

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween::TweenManagerExts
