/*
 * Relays the Java video player's callbacks to subscribed handlers. The listener binds three Java
 * method names to its events; when one fires, a lookup is passed to the base listener's invoke,
 * and that lookup returns the event's current handlers as one action. Each event has its own
 * mutex, which guards its handler list and token counter.
 */
#include "Assets/Vendor/WrenLib/Android/Bindings/android/video/AndroidVideoPlayer.hpp"

#include <algorithm>

namespace com::quillbeam::WrenLib::Android::Bindings::android::video {

namespace jni = ::engine::java;

AndroidVideoPlayer::Event::Token AndroidVideoPlayer::Event::add(Act<> handler) {
  std::lock_guard lock(mutex_);
  handlers_.emplace_back(next_, std::move(handler));
  return next_++;
}

void AndroidVideoPlayer::Event::remove(Token token) {
  std::lock_guard lock(mutex_);
  std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
}

Act<> AndroidVideoPlayer::Event::current() const {
  std::vector<Act<>> snapshot;
  {
    std::lock_guard lock(mutex_);
    if (handlers_.empty()) return {};
    for (const auto& [token, h] : handlers_) snapshot.push_back(h);
  }
  // The handlers run from the copy, without the lock, so one may add or remove handlers without
  // deadlock. A handler removed after the snapshot was taken is still called this time.
  return [snapshot = std::move(snapshot)] {
    for (const auto& h : snapshot)
      if (h) h();
  };
}

AndroidVideoPlayer::VideoListener::VideoListener()
    : BaseAdListener("com.wren.wrenlib.video_player.VideoPlayerListener") {
  // The queued delivery keeps the listener alive until it has looked its handlers up.
  auto raise = [this](Event VideoListener::*event) {
    auto self = std::static_pointer_cast<VideoListener>(shared_from_this());
    invoke(Fn<Act<>>([self, event] { return ((*self).*event).current(); }));
    return jni::Value(nullptr);
  };
  bind("onCancel", [raise](const jni::Args&) { return raise(&VideoListener::canceled); });
  bind("onVideoComplete", [raise](const jni::Args&) { return raise(&VideoListener::videoCompleted); });
  bind("onVideoClick", [raise](const jni::Args&) { return raise(&VideoListener::clicked); });
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::video
