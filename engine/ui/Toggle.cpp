/*
 * Holds an on/off state, shown by fading a graphic and kept in step with an optional group.
 * Changes pass through set, which may refuse them for the group's sake, then informs the group,
 * starts the fade and notifies listeners. Enabling joins the group and disabling leaves it.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace engine {

namespace {
const EnumEntry kToggleTransitions[] = {{"None", 0}, {"Fade", 1}};
}

ToggleGroup* Toggle::group() const {
  return group_.get();
}

void Toggle::setGroup(ToggleGroup* g) {
  // Leaves the old group before the handle is replaced. An inactive toggle is not registered here;
  // onEnable does that.
  if (ToggleGroup* old = group_.get()) old->unregisterToggle(*this);
  group_ = Handle<ToggleGroup>(g);
  if (g != nullptr && isActiveAndEnabled()) {
    g->registerToggle(*this);
    if (isOn_) g->notifyToggleOn(*this);
  }
}

void Toggle::set(bool on, bool notify) {
  if (isOn_ == on) return;
  ToggleGroup* g = group_.get();
  // A group that must keep one toggle on refuses to turn off its last one.
  if (!on && g != nullptr && isActiveAndEnabled() && !g->allowSwitchOff && g->anyTogglesOn()) {
    // The change is refused unless the group lists another toggle besides this one.
    bool other = false;
    for (Toggle* t : g->activeToggles())
      if (t != this) other = true;
    if (!other) return;
  }
  // Stored before the group is told, so that the group already sees this toggle as on.
  isOn_ = on;
  if (g != nullptr && isActiveAndEnabled() && on) g->notifyToggleOn(*this, notify);
  playEffect(toggleTransition == ToggleTransition::None);
  if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::playEffect(bool instant) {
  Graphic* g = graphic.get();
  if (g == nullptr) return;
  g->crossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::onPointerClick(PointerEventData& e) {
  if (e.button != InputButton::Left || !isActiveAndEnabled() || !isInteractable()) return;
  setIsOn(!isOn_);
}

void Toggle::onEnable() {
  Selectable::onEnable();
  if (ToggleGroup* g = group_.get()) {
    // Registers before announcing itself as on, and does so without notifying listeners.
    g->registerToggle(*this);
    if (isOn_) g->notifyToggleOn(*this, false);
  }
  // Loading writes isOn_ directly, so the graphic is matched to it here, without a fade.
  playEffect(true);
}

void Toggle::onDisable() {
  if (ToggleGroup* g = group_.get()) g->unregisterToggle(*this);
  Selectable::onDisable();
}

void Toggle::fields(FieldVisitor& v) {
  Selectable::fields(v);
  v.field("isOn", isOn_);
  v.field("toggleTransition", toggleTransition, kToggleTransitions);
  v.field("graphic", graphic);
  v.field("group", group_);
}

}  // namespace engine
