#pragma once
// The state machine an Animator runs, as a data asset: typed parameters, states with a motion, and
// transitions on conditions over the parameters.
//
//   {"kind": "asset", "type": "AnimatorController", "defaultState": "idle",
//    "parameters": [{"name": "speed", "type": "Float", "float": 0}, {"name": "jump", "type": "Trigger"}],
//    "states": [{"name": "idle", "motion": "idle", "loop": true, "speed": 1, "speedParameter": "speed"}],
//    "transitions": [{"from": "idle", "to": "run", "duration": 0.1,
//                     "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 0.1}]},
//                    {"from": "Any", "to": "jump", "conditions": [{"parameter": "jump", "mode": "If"}]}]}
//
// Conditions: If / IfNot test a bool or trigger; Greater / Less compare a float or int with the threshold;
// Equals / NotEqual compare an int. A transition "from" "Any" (or "") leaves any state but its target.
// `hasExitTime` holds a transition until `exitTime` seconds have passed in the state; `duration` is the
// fade given to the motion. Names that do not resolve are logged when the file is read, and the
// transitions that use them never fire.
#include <span>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.hpp"
#include "engine/data/DataAsset.hpp"

namespace engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
std::span<const EnumEntry> enumEntries(AnimatorParameterType);
std::string toString(AnimatorParameterType t);

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
std::span<const EnumEntry> enumEntries(AnimatorConditionMode);

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  // Starting values, by type.
  float defaultFloat = 0.0f;
  std::int32_t defaultInt = 0;
  bool defaultBool = false;
  void fields(FieldVisitor& v);
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
  int parameterIndex = -1;  // resolved
  void fields(FieldVisitor& v);
};

struct AnimatorStateData {
  std::string name;
  // What the target plays in this state ("" for nothing).
  std::string motion;
  bool loop = true;
  float speed = 1.0f;
  // A float parameter that multiplies `speed` ("" for none).
  std::string speedParameter;
  int speedParameterIndex = -1;
  void fields(FieldVisitor& v);
};

struct AnimatorTransition {
  std::string from;  // a state, or "Any" / "" for any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0.0f;  // seconds in the state
  float duration = 0.0f;  // seconds of fade
  int fromIndex = -1;     // -1: any state
  int toIndex = -1;
  void fields(FieldVisitor& v);
};

class AnimatorController : public DataAsset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorStateData> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // "" for the first state
  int defaultStateIndex = 0;

  void fields(FieldVisitor& v) override;
  // Resolves names; run by `fields` when reading, again after changes in code.
  void link();
  const std::vector<std::string>& problems() const { return problems_; }

  int findParameter(const std::string& name) const;
  int findState(const std::string& name) const;

 private:
  std::vector<std::string> problems_;
};

}  // namespace engine
