#include "Assets/Plugins/KelmarFeatures/Sdk/VideoCallback.hpp"

namespace com::quillbeam::WrenGame::kelmar {

namespace jni = ::engine::java;

VideoCallback::VideoCallback() : InterfaceProxy("com.kelmar.admobksdk.mediation.VideoCallback") {
  // Virtual calls are made only when Java calls, after construction has finished.
  const std::pair<const char*, void (VideoCallback::*)()> methods[] = {
      {"onVideoLoaded", &VideoCallback::onVideoLoaded},
      {"onVideoFailToLoad", &VideoCallback::onVideoFailToLoad},
      {"onVideoStarted", &VideoCallback::onVideoStarted},
      {"onVideoPlaybackError", &VideoCallback::onVideoPlaybackError},
      {"onVideoClicked", &VideoCallback::onVideoClicked},
      {"onVideoClosed", &VideoCallback::onVideoClosed},
      {"onVideoCompleted", &VideoCallback::onVideoCompleted},
  };
  for (const auto& [name, fn] : methods)
    bind(name, [this, fn = fn](const jni::Args&) -> jni::Value {
      (this->*fn)();
      return nullptr;
    });
}

}  // namespace com::quillbeam::WrenGame::kelmar
