// AE_Settings ("Settings"): the sound or the music setting changed. Firebase-style: built and reported, but
// no service receives it.
#pragma once

#include <cstdint>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"

namespace Assets::Code::Init {

class AE_Settings final : public virtual com::quillbeam::WrenGame::Analytics::IFirebaseEvent {
 public:
  enum class Type : std::int32_t { Sound = 0, Music = 1 };

  AE_Settings(Type type, bool enabled) : type(type), enabled(enabled) {}
  const Type type;
  const bool enabled;

  std::string eventName() const override { return "Settings"; }
};

}  // namespace Assets::Code::Init
