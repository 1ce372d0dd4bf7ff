/*
 * Computes the state of actions from their bindings once per input frame. A set keeps itself in a
 * shared list for its lifetime; `updateAll` walks that list, and a set first looks for a new
 * binding if one of its actions is listening, then updates its actions. An action takes the
 * largest value of its bindings and keeps the previous state beside it, from which presses and
 * releases are told.
 */
#include "engine/input/PlayerActionSet.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/input/Input.hpp"

namespace engine {

namespace {

// Created on first use, so a set with static storage can register during start-up. The list
// outlives such a set, because it is complete before that set's constructor is.
std::vector<PlayerActionSet*>& liveSets() {
  static std::vector<PlayerActionSet*> sets;
  return sets;
}

float bindingValue(const Input& input, const BindingSource& b) {
  // A key tapped between two frames is already up again, but its down event still counts as 1 for
  // this frame.
  if (b.kind == BindingSource::Kind::Key) return input.getKey(b.key) || input.getKeyDown(b.key) ? 1.0f : 0.0f;
  float v = 0.0f;
  for (const auto& d : input.devices().devices()) v = std::max(v, d->value(b.control));
  return v;
}

}  // namespace

std::string toString(const BindingSource& b) {
  return b.kind == BindingSource::Kind::Key ? fmt::format("Key {}", toString(b.key))
                                            : fmt::format("Control {}", toString(b.control));
}

void PlayerAction::addDefaultBinding(const BindingSource& b) {
  if (std::find(defaults_.begin(), defaults_.end(), b) == defaults_.end()) defaults_.push_back(b);
  if (std::find(bindings_.begin(), bindings_.end(), b) == bindings_.end()) bindings_.push_back(b);
}

bool PlayerAction::addBinding(const BindingSource& b) {
  if (std::find(bindings_.begin(), bindings_.end(), b) != bindings_.end()) return false;
  const int max = owner_.listenOptions.maxAllowedBindings;
  // A loop, since default bindings are added without regard to the cap: with a cap of 2 and
  // bindings A, B, C, adding D drops A and B and leaves C, D.
  if (max > 0)
    while (static_cast<int>(bindings_.size()) >= max) bindings_.erase(bindings_.begin());
  bindings_.push_back(b);
  return true;
}

bool PlayerAction::removeBinding(const BindingSource& b) {
  auto it = std::find(bindings_.begin(), bindings_.end(), b);
  if (it == bindings_.end()) return false;
  bindings_.erase(it);
  return true;
}

void PlayerAction::listenForBinding() {
  owner_.listening_ = this;
}
void PlayerAction::stopListeningForBinding() {
  if (owner_.listening_ == this) owner_.listening_ = nullptr;
}
bool PlayerAction::isListeningForBinding() const {
  return owner_.listening_ == this;
}

void PlayerAction::update(const Input& input) {
  lastValue_ = value_;
  lastPressed_ = pressed_;
  float v = 0.0f;
  // A disabled set goes to 0, so an action held at that moment reports `wasReleased` for one
  // frame.
  if (owner_.enabled)
    for (const BindingSource& b : bindings_) v = std::max(v, bindingValue(input, b));
  value_ = v;
  pressed_ = v > kPressThreshold;
}

PlayerActionSet::PlayerActionSet() {
  liveSets().push_back(this);
}

PlayerActionSet::~PlayerActionSet() {
  std::erase(liveSets(), this);
}

PlayerAction& PlayerActionSet::createPlayerAction(const std::string& name) {
  if (getPlayerActionByName(name) != nullptr)
    throw std::invalid_argument(fmt::format("the action set already has an action named \"{}\"", name));
  // Held by pointer, so the returned reference, which axes also keep, stays valid when the vector
  // grows.
  actions_.push_back(std::make_unique<PlayerAction>(*this, name));
  return *actions_.back();
}

PlayerOneAxisAction& PlayerActionSet::createOneAxisPlayerAction(PlayerAction& negative,
                                                                PlayerAction& positive) {
  axes_.push_back(std::make_unique<PlayerOneAxisAction>(negative, positive));
  return *axes_.back();
}

PlayerAction* PlayerActionSet::getPlayerActionByName(const std::string& name) const {
  for (const auto& a : actions_)
    if (a->name() == name) return a.get();
  return nullptr;
}

void PlayerActionSet::listen(const Input& input) {
  PlayerAction& action = *listening_;
  BindingSource found;
  bool any = false;
  // Starts at 1 to skip `None`. When several go down at once the lowest key value wins, and keys
  // win over controls.
  for (int k = 1; k < kKeyCodeCount && !any; ++k)
    if (input.getKeyDown(static_cast<KeyCode>(k))) {
      found = BindingSource::ofKey(static_cast<KeyCode>(k));
      any = true;
    }
  for (const auto& d : input.devices().devices()) {
    if (any) break;
    if (!d->known() && !listenOptions.includeUnknownControllers) continue;
    for (int c = 1; c < kInputControlCount && !any; ++c)
      if (d->wasPressed(static_cast<InputControlType>(c))) {
        found = BindingSource::ofControl(static_cast<InputControlType>(c));
        any = true;
      }
  }
  if (!any) return;
  // Cleared before the callback, so that a callback which calls `listenForBinding` again is not
  // undone.
  listening_ = nullptr;
  const bool accept = !listenOptions.onBindingFound || listenOptions.onBindingFound(action, found);
  if (accept) action.addBinding(found);
}

void PlayerActionSet::update(const Input& input) {
  // Runs before the actions update, so a binding accepted here already counts towards its action
  // in this frame.
  if (listening_ != nullptr) listen(input);
  for (auto& a : actions_) a->update(input);
}

void PlayerActionSet::updateAll(const Input& input) {
  // A copy, because a callback run by `listen` may create a set, which would grow the list under
  // the loop.
  const std::vector<PlayerActionSet*> sets = liveSets();
  for (PlayerActionSet* s : sets) s->update(input);
}

}  // namespace engine
