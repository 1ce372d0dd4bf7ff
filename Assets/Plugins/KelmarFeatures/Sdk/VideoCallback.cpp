/*
 * Connects the Java video callback interface to C++ member functions, so each ad event reaches the
 * matching method.
 */
#include "Assets/Plugins/KelmarFeatures/Sdk/VideoCallback.hpp"

namespace com::quillbeam::WrenGame::kelmar {

VideoCallback::VideoCallback() : InterfaceProxy("com.kelmar.admobksdk.mediation.VideoCallback") {
  // The quoted names are what Java calls, so renaming a C++ method must leave its string
  // unchanged.
  bindMethods<VideoCallback>({
      {"onVideoLoaded", &VideoCallback::onVideoLoaded},
      {"onVideoFailToLoad", &VideoCallback::onVideoFailToLoad},
      {"onVideoStarted", &VideoCallback::onVideoStarted},
      {"onVideoPlaybackError", &VideoCallback::onVideoPlaybackError},
      {"onVideoClicked", &VideoCallback::onVideoClicked},
      {"onVideoClosed", &VideoCallback::onVideoClosed},
      {"onVideoCompleted", &VideoCallback::onVideoCompleted},
  });
}

}  // namespace com::quillbeam::WrenGame::kelmar
