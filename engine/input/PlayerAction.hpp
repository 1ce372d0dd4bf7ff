#pragma once
// A named input action: pressed while any of its bindings is, with an analogue value (the largest of its
// bindings'). States change once per frame, when the input frame begins, so "was pressed" and "was
// released" are true for exactly one frame.

#include <string>
#include <vector>

#include "engine/input/BindingSource.hpp"

namespace engine {

class Input;
class PlayerActionSet;

class PlayerAction {
 public:
  static constexpr float kPressThreshold = 0.5f;

  PlayerAction(PlayerActionSet& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
  PlayerAction(const PlayerAction&) = delete;
  PlayerAction& operator=(const PlayerAction&) = delete;

  const std::string& name() const { return name_; }
  PlayerActionSet& owner() const { return owner_; }

  // Default bindings are the action's bindings until changed, and what `resetBindings` returns to.
  void addDefaultBinding(KeyCode key) { addDefaultBinding(BindingSource::ofKey(key)); }
  void addDefaultBinding(InputControlType control) { addDefaultBinding(BindingSource::ofControl(control)); }
  void addDefaultBinding(const BindingSource& b);
  const std::vector<BindingSource>& defaultBindings() const { return defaults_; }
  const std::vector<BindingSource>& bindings() const { return bindings_; }
  // Adds a binding the action does not have yet; when the set's listen options cap the count, the oldest
  // binding makes room. False when it was already there.
  bool addBinding(const BindingSource& b);
  bool removeBinding(const BindingSource& b);
  void clearBindings() { bindings_.clear(); }
  void resetBindings() { bindings_ = defaults_; }

  bool isPressed() const { return pressed_; }
  bool wasPressed() const { return pressed_ && !lastPressed_; }
  bool wasReleased() const { return !pressed_ && lastPressed_; }
  float value() const { return value_; }
  float lastValue() const { return lastValue_; }

  // Rebinding: the next key or control that goes down is offered to the set's `onBindingFound`.
  void listenForBinding();
  void stopListeningForBinding();
  bool isListeningForBinding() const;

 private:
  friend class PlayerActionSet;
  void update(const Input& input);

  PlayerActionSet& owner_;
  std::string name_;
  std::vector<BindingSource> defaults_;
  std::vector<BindingSource> bindings_;
  float value_ = 0.0f, lastValue_ = 0.0f;
  bool pressed_ = false, lastPressed_ = false;
};

// -1..1 from two actions: the positive one's value minus the negative one's.
class PlayerOneAxisAction {
 public:
  PlayerOneAxisAction(PlayerAction& negative, PlayerAction& positive)
      : negative_(negative), positive_(positive) {}
  PlayerAction& negative() const { return negative_; }
  PlayerAction& positive() const { return positive_; }
  float value() const { return positive_.value() - negative_.value(); }
  bool isPressed() const { return negative_.isPressed() || positive_.isPressed(); }

 private:
  PlayerAction& negative_;
  PlayerAction& positive_;
};

}  // namespace engine
