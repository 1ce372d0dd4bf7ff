/*
 * Keeps a list of toggle handles and switches toggles off on request, by calling back into the
 * toggles' own setters. Both switching loops run over a copy of the list and hold allowSwitchOff
 * at true around the setter calls, then put the old value back. Handles that give null are
 * skipped.
 */
#include "engine/ui/ToggleGroup.hpp"

#include <algorithm>

#include "engine/core/FieldVisitor.hpp"
#include "engine/ui/Toggle.hpp"

namespace engine {

void ToggleGroup::registerToggle(Toggle& t) {
  const Handle<Toggle> h(t);
  if (std::find(toggles_.begin(), toggles_.end(), h) == toggles_.end()) toggles_.push_back(h);
}

void ToggleGroup::unregisterToggle(Toggle& t) {
  const Handle<Toggle> h(t);
  toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), h), toggles_.end());
}

void ToggleGroup::notifyToggleOn(Toggle& on, bool sendCallback) {
  // A copy, since a callback run by setIsOn may register or unregister toggles and so change
  // toggles_ during the loop.
  auto list = toggles_;
  for (auto& h : list) {
    Toggle* t = h.get();
    if (t == nullptr || t == &on || !t->isOn()) continue;
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;  // turning the others off must not be refused
    if (sendCallback) {
      t->setIsOn(false);
    } else {
      t->setIsOnWithoutNotify(false);
    }
    allowSwitchOff = keep;
  }
}

bool ToggleGroup::anyTogglesOn() const {
  for (const auto& h : toggles_)
    if (Toggle* t = h.get(); t && t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
  std::vector<Toggle*> out;
  for (const auto& h : toggles_)
    if (Toggle* t = h.get(); t && t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::setAllTogglesOff(bool sendCallback) {
  const bool keep = allowSwitchOff;
  allowSwitchOff = true;
  for (auto& h : std::vector<Handle<Toggle>>(toggles_)) {
    if (Toggle* t = h.get()) {
      if (sendCallback) {
        t->setIsOn(false);
      } else {
        t->setIsOnWithoutNotify(false);
      }
    }
  }
  allowSwitchOff = keep;
}

// With A off and B and C on, registered in that order, activeToggles gives B and C; B stays on and
// C goes off. With none or one on, nothing changes.
void ToggleGroup::ensureValidState() {
  auto on = activeToggles();
  if (on.size() > 1) notifyToggleOn(*on.front());
}

void ToggleGroup::fields(FieldVisitor& v) {
  v.field("allowSwitchOff", allowSwitchOff);
}

}  // namespace engine
