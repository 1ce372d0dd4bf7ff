#pragma once
// The companion library's video player, reached through its listener interface.

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Android/Ads/BaseAdListener.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/video/IVideoPlayer.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::video {

class AndroidVideoPlayer : public IVideoPlayer {
 public:
  // An event without arguments: handlers added and removed by token, called in the order added. The
  // handler list is read on the main thread, where the Java callbacks are delivered.
  class Event {
   public:
    using Token = std::uint64_t;
    Token add(Act<> handler);
    void remove(Token token);
    // The handlers now subscribed, as one action; empty when none is.
    Act<> current() const;

   private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Token, Act<>>> handlers_;
    Token next_ = 1;
  };

  // "com.wren.wrenlib.video_player.VideoPlayerListener": onCancel, onVideoComplete and onVideoClick
  // raise canceled, videoCompleted and clicked on the main thread.
  class VideoListener : public ::com::quillbeam::WrenLib::Android::Ads::BaseAdListener {
   public:
    VideoListener();

    Event canceled;
    Event videoCompleted;
    Event clicked;
  };
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::video
