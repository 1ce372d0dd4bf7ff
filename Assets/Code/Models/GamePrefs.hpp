#pragma once

// GamePrefs: facts about the player's history: this run's identifier, whether this is the first run
// since installation ("firstSession"), and the normal-mode races started since installation
// ("races-since-installation").

#include <cstdint>
#include <string>

#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/IGamePrefs.hpp"
#include "engine/core/Saturating.hpp"

namespace Assets::Code::Models {

class GamePrefs final : public Init::IGamePrefs {
 public:
  explicit GamePrefs(const Storage& storage = StoredValues::player());

  bool firstRace() const { return normalModeRacesSinceInstallation() == 0; }
  std::int32_t normalModeRacesSinceInstallation() const override {
    return _normalModeRacesSinceInstallation->value();
  }
  // Counts a normal-mode level loaded from the menu.
  void newRace() {
    _normalModeRacesSinceInstallation->setValue(
        engine::saturatingAdd(_normalModeRacesSinceInstallation->value(), 1));
  }
  bool firstSession() const { return _firstSession->value(); }
  std::string sessionID() const override { return sessionID_; }

  // A new random (version 4) guid's text.
  static std::string newSessionId();

 private:
  const PrefValPtr<std::int32_t> _normalModeRacesSinceInstallation;
  const std::string sessionID_;
  const PrefValPtr<bool> _firstSession;
};

}  // namespace Assets::Code::Models
