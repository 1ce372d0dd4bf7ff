#pragma once
// VideoCallback: the rewarded-video callbacks of the ad mediation. Each Java method reaches the
// virtual of the same name on the SDK's calling thread; implementations hand over to the thread they
// need.

#include "engine/platform/java/InterfaceProxy.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class VideoCallback : public ::engine::java::InterfaceProxy {
 public:
  VideoCallback();

  virtual void onVideoLoaded() = 0;
  virtual void onVideoFailToLoad() = 0;
  virtual void onVideoStarted() = 0;
  virtual void onVideoPlaybackError() = 0;
  virtual void onVideoClicked() = 0;
  virtual void onVideoClosed() = 0;
  virtual void onVideoCompleted() = 0;
};

}  // namespace com::quillbeam::WrenGame::kelmar
