#pragma once
// Runs an AnimatorController on an object: keeps its parameter values, the current state and the time in
// it, and tells the AnimatorTarget on the same object (a skeleton animation) what to play and how fast.
//
// Each update: at most one transition fires, the first in list order whose conditions all hold (the "Any"
// transitions and those leaving the current state, as listed; a transition to the current state from
// "Any" is skipped); the triggers its conditions tested are consumed. Then the target gets the state's
// speed (x its speed parameter). Entering a state starts its motion on the target.
//
// Setting a parameter that the controller lacks, or with another type, logs a warning and changes nothing.
//
// Data: {"type": "Animator", "controller": {"asset": "Animators/mascot.json"}}
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/ListenerList.hpp"
#include "engine/core/Component.hpp"

namespace engine {

class AnimatorTarget;

class Animator : public Component {
 public:
  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
  // A new controller starts from its defaults and its default state.
  void setController(std::shared_ptr<AnimatorController> c);

  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  void setBool(const std::string& name, bool value);
  void setInteger(const std::string& name, int value);
  void setFloat(const std::string& name, float value);
  // The value, or false / 0 (with a warning) for a parameter the controller lacks.
  bool getBool(const std::string& name) const;
  int getInteger(const std::string& name) const;
  float getFloat(const std::string& name) const;

  // The controller's parameters, and the names of those of one type (for editors).
  const std::vector<AnimatorParameter>& parameters() const;
  std::vector<std::string> parameterNames(AnimatorParameterType type) const;

  // The current state's name ("" without a controller) and seconds spent in it.
  const std::string& currentStateName() const;
  float stateTime() const { return stateTime_; }
  // The speed of the current state: its speed times its speed parameter.
  float currentSpeed() const;

  // Called with the name of each state entered.
  int addStateEnteredListener(std::function<void(const std::string&)> fn);
  void removeStateEnteredListener(int id);

  // One step of `dt` seconds (the update hook does it with the frame's delta).
  void advance(float dt);
  // Parameters back to their defaults, the default state entered again.
  void rebind();

  void start() override;
  void update() override;
  void fields(FieldVisitor& v) override;

 private:
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  // The index of the parameter of that name and type, or -1 with a warning.
  int parameter(const std::string& name, AnimatorParameterType type, const char* op) const;
  bool holds(const AnimatorCondition& c) const;
  void enter(int state, float fade);

  std::shared_ptr<AnimatorController> controller_;
  std::vector<Value> values_;
  int state_ = -1;
  float stateTime_ = 0.0f;
  AnimatorTarget* target_ = nullptr;
  bool started_ = false;
  ListenerList<std::function<void(const std::string&)>> listeners_;
};

// Registers the Animator component and the "AnimatorController" asset type.
void registerAnimationTypes();

}  // namespace engine
