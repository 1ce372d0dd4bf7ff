#pragma once
// A video player of the companion library (none is used by the game).

namespace com::quillbeam::WrenLib::Android::Bindings::android::video {

class IVideoPlayer {
 public:
  virtual ~IVideoPlayer() = default;
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::video
