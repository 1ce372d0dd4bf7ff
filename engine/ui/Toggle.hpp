#pragma once
// An on/off control: a click flips isOn (within a group, turning one on turns the others off), shows
// `graphic` (the check mark) while on and calls onValueChanged with the new value.
#include "engine/core/Handle.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  enum class ToggleTransition { None = 0, Fade = 1 };

  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Handle<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on) { set(on, true); }
  void setIsOnWithoutNotify(bool on) { set(on, false); }
  ToggleGroup* group() const;
  void setGroup(ToggleGroup* g);

  void onPointerClick(PointerEventData& e) override;
  void onEnable() override;
  void onDisable() override;
  void fields(FieldVisitor& v) override;

 private:
  void set(bool on, bool notify);
  void playEffect(bool instant);
  bool isOn_ = true;
  Handle<ToggleGroup> group_;
};

}  // namespace engine
