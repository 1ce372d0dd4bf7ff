/*
 * Steps a state machine: advance adds the time, tests the controller's transitions in list order
 * and passes the one that fires to enter, which switches the state, starts its motion and calls
 * the listeners. values_ holds one entry per controller parameter at the same index, so the
 * indices the controller resolved from names fit both lists. rebind is what refills values_, so it
 * must run again after parameters are added to a controller in use. Until start has looked up the
 * target, setController loads the defaults but enters no state.
 */
#include "engine/animation/Animator.hpp"

#include "engine/animation/AnimatorTarget.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/log/Log.hpp"

namespace engine {

void Animator::setController(std::shared_ptr<AnimatorController> c) {
  controller_ = std::move(c);
  rebind();
}

// The state is reset to -1 before the early return, so without a controller the name and speed
// getters take their fallback. Before start the default state is left for start to enter, when the
// target is known.
void Animator::rebind() {
  values_.clear();
  state_ = -1;
  stateTime_ = 0.0f;
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters)
    values_.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
  if (started_ && !controller_->states.empty()) enter(controller_->defaultStateIndex, 0.0f);
}

// Looks up by name first and checks the type second, so a name used twice finds the first entry
// even if only the second has the right type. Callers treat -1 as nothing to do.
int Animator::parameter(const std::string& name, AnimatorParameterType type, const char* op) const {
  const int i = controller_ ? controller_->findParameter(name) : -1;
  if (i < 0) {
    Log::warning(std::string("Animator.") + op + ": parameter '" + name + "' does not exist", this);
    return -1;
  }
  const AnimatorParameterType actual = controller_->parameters[static_cast<std::size_t>(i)].type;
  if (actual != type) {
    Log::warning(std::string("Animator.") + op + ": parameter '" + name + "' is a " + toString(actual) +
                     ", not a " + toString(type),
                 this);
    return -1;
  }
  return i;
}

void Animator::setTrigger(const std::string& name) {
  const int i = parameter(name, AnimatorParameterType::Trigger, "setTrigger");
  if (i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}
void Animator::resetTrigger(const std::string& name) {
  const int i = parameter(name, AnimatorParameterType::Trigger, "resetTrigger");
  if (i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}
void Animator::setBool(const std::string& name, bool value) {
  const int i = parameter(name, AnimatorParameterType::Bool, "setBool");
  if (i >= 0) values_[static_cast<std::size_t>(i)].b = value;
}
void Animator::setInteger(const std::string& name, int value) {
  const int i = parameter(name, AnimatorParameterType::Int, "setInteger");
  if (i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}
void Animator::setFloat(const std::string& name, float value) {
  const int i = parameter(name, AnimatorParameterType::Float, "setFloat");
  if (i >= 0) values_[static_cast<std::size_t>(i)].f = value;
}
bool Animator::getBool(const std::string& name) const {
  const int i = parameter(name, AnimatorParameterType::Bool, "getBool");
  return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}
int Animator::getInteger(const std::string& name) const {
  const int i = parameter(name, AnimatorParameterType::Int, "getInteger");
  return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}
float Animator::getFloat(const std::string& name) const {
  const int i = parameter(name, AnimatorParameterType::Float, "getFloat");
  return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}

// Returns a reference, so the case without a controller needs a static empty list that outlives
// the call.
const std::vector<AnimatorParameter>& Animator::parameters() const {
  static const std::vector<AnimatorParameter> none;
  return controller_ ? controller_->parameters : none;
}

std::vector<std::string> Animator::parameterNames(AnimatorParameterType type) const {
  std::vector<std::string> out;
  for (const AnimatorParameter& p : parameters())
    if (p.type == type) out.push_back(p.name);
  return out;
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  if (!controller_ || state_ < 0) return none;
  return controller_->states[static_cast<std::size_t>(state_)].name;
}

// A state of speed 2 whose parameter holds 0.5 gives 1. The parameter is read at each call, so a
// later setFloat shows in the next result.
float Animator::currentSpeed() const {
  if (!controller_ || state_ < 0) return 1.0f;
  const AnimatorStateData& s = controller_->states[static_cast<std::size_t>(state_)];
  return s.speed *
         (s.speedParameterIndex >= 0 ? values_[static_cast<std::size_t>(s.speedParameterIndex)].f : 1.0f);
}

int Animator::addStateEnteredListener(std::function<void(const std::string&)> fn) {
  return listeners_.add(std::move(fn));
}

void Animator::removeStateEnteredListener(int id) {
  listeners_.remove(id);
}

// An unresolved parameter makes the condition false, whatever its mode. advance relies on this
// when it indexes by parameterIndex after all conditions held. Int values are compared as floats,
// and Greater and Less are strict: 0.1 is not Greater than a threshold of 0.1.
bool Animator::holds(const AnimatorCondition& c) const {
  if (c.parameterIndex < 0) return false;
  const Value& v = values_[static_cast<std::size_t>(c.parameterIndex)];
  const AnimatorParameterType type = controller_->parameters[static_cast<std::size_t>(c.parameterIndex)].type;
  const float number = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
  switch (c.mode) {
    case AnimatorConditionMode::If:
      return v.b;
    case AnimatorConditionMode::IfNot:
      return !v.b;
    case AnimatorConditionMode::Greater:
      return number > c.threshold;
    case AnimatorConditionMode::Less:
      return number < c.threshold;
    case AnimatorConditionMode::Equals:
      return number == c.threshold;
    case AnimatorConditionMode::NotEqual:
      return number != c.threshold;
  }
  return false;
}

// Needs a valid state index. An empty motion sends nothing to the target. The listeners come last,
// so one that asks for the current state gets the new one with its time at 0.
void Animator::enter(int state, float fade) {
  state_ = state;
  stateTime_ = 0.0f;
  const AnimatorStateData& s = controller_->states[static_cast<std::size_t>(state)];
  if (target_ != nullptr && !s.motion.empty()) target_->playMotion(s.motion, s.loop, fade);
  listeners_.call(s.name);
}

void Animator::advance(float dt) {
  if (!controller_ || controller_->states.empty()) return;
  if (state_ < 0) enter(controller_->defaultStateIndex, 0.0f);
  // Added before the exit times are tested: with steps of 0.2 and an exit time of 0.5 the
  // transition passes on the third step, at 0.6. The extra 0.1 is dropped, as enter restarts the
  // time at 0.
  stateTime_ += dt;
  for (const AnimatorTransition& t : controller_->transitions) {
    if (t.toIndex < 0) continue;
    // Without the second test, an any-state transition whose conditions stay true would restart
    // its own target at each step. One that names the current state as both source and target is
    // let through and does restart it.
    if (t.fromIndex >= 0 ? t.fromIndex != state_ : t.toIndex == state_) continue;
    if (t.hasExitTime && stateTime_ < t.exitTime) continue;
    // Stays true for an empty condition list, so such a transition fires at once, or as soon as
    // its exit time has passed.
    bool all = true;
    for (const AnimatorCondition& c : t.conditions) all = all && holds(c);
    if (!all) continue;
    // Triggers are cleared only once the whole list holds, so one set early waits while another
    // condition fails. Clearing before enter means a trigger that a listener sets again survives
    // for the next step.
    for (const AnimatorCondition& c : t.conditions) {
      if (controller_->parameters[static_cast<std::size_t>(c.parameterIndex)].type ==
          AnimatorParameterType::Trigger)
        values_[static_cast<std::size_t>(c.parameterIndex)].b = false;
    }
    enter(t.toIndex, t.duration);
    break;
  }
  // Sent at each step, not just on entry, so a changed speed parameter reaches a motion already
  // playing.
  if (target_ != nullptr) target_->setMotionSpeed(currentSpeed());
}

void Animator::start() {
  started_ = true;
  target_ = getComponent<AnimatorTarget>();
  if (controller_ && state_ < 0 && !controller_->states.empty()) enter(controller_->defaultStateIndex, 0.0f);
}

void Animator::update() {
  advance(engine().time().deltaTime());
}

void Animator::fields(FieldVisitor& v) {
  // Writing only shows the handle to the visitor; setController is kept to reading because it
  // resets parameters and state.
  Handle<AnimatorController> h(controller_.get());
  v.field("controller", h);
  // A controller read from data belongs to the resource store; the animator only refers to it.
  if (v.reading()) setController(std::shared_ptr<AnimatorController>(std::shared_ptr<void>(), h.get()));
}

void registerAnimationTypes() {
  // The static guards the asset type alone, which is registered on the first call; the component
  // registration below runs at each call.
  static const bool once = [] {
    registerDataAssetType<AnimatorController>("AnimatorController");
    return true;
  }();
  (void)once;
  registerComponentType<Animator>("Animator");
}

}  // namespace engine
