// IGamePrefs: what the analytics events read of the run's game preferences. The game state's
// GamePrefs (made once per run by the loader) provides it.
#pragma once

#include <cstdint>
#include <string>

namespace Assets::Code::Init {

class IGamePrefs {
 public:
  virtual ~IGamePrefs() = default;
  // A new guid's text, made once per run.
  virtual std::string sessionID() const = 0;
  // The stored count of normal-mode races since installation ("races-since-installation").
  virtual std::int32_t normalModeRacesSinceInstallation() const = 0;
};

}  // namespace Assets::Code::Init
