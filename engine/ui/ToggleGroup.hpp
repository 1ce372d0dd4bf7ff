#pragma once
// Toggles of which at most one is on (exactly one unless allowSwitchOff).
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void registerToggle(Toggle& t);
  void unregisterToggle(Toggle& t);
  // Turns every other toggle off (without their own notices being skipped).
  void notifyToggleOn(Toggle& t, bool sendCallback = true);
  bool anyTogglesOn() const;
  std::vector<Toggle*> activeToggles() const;
  void setAllTogglesOff(bool sendCallback = true);
  // The toggles that are on but the first, turned off (when switching off is not allowed).
  void ensureValidState();

  void fields(FieldVisitor& v) override;

 private:
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
