/*
 * Passes the state machine's data through a field visitor and then turns the names in it into list
 * indices. link does the second part after a read, and the animator works with the indices alone,
 * so code that edits names or reorders the lists must call link again. The index members are not
 * visited as fields, since link derives them.
 */
#include "engine/animation/AnimatorController.hpp"

#include "engine/animation/ByName.hpp"
#include "engine/log/Log.hpp"

namespace engine {

namespace {
// The numbers must match the enumerators in the header, since toString compares against them.
const EnumEntry kParameterTypes[] = {{"Float", 1}, {"Int", 3}, {"Bool", 4}, {"Trigger", 9}};
const EnumEntry kConditionModes[] = {{"If", 1},   {"IfNot", 2},  {"Greater", 3},
                                     {"Less", 4}, {"Equals", 6}, {"NotEqual", 7}};
}  // namespace

std::span<const EnumEntry> enumEntries(AnimatorParameterType) {
  return kParameterTypes;
}

std::span<const EnumEntry> enumEntries(AnimatorConditionMode) {
  return kConditionModes;
}

// A value outside the table comes back as its digits, so 2 gives "2".
std::string toString(AnimatorParameterType t) {
  for (const EnumEntry& e : kParameterTypes)
    if (e.value == static_cast<std::int64_t>(t)) return e.name;
  return std::to_string(static_cast<int>(t));
}

// All three defaults are visited whatever the type is. A trigger starts from the bool one.
void AnimatorParameter::fields(FieldVisitor& v) {
  v.field("name", name);
  v.field("type", type, kParameterTypes);
  v.field("float", defaultFloat);
  v.field("int", defaultInt);
  v.field("bool", defaultBool);
}

void AnimatorCondition::fields(FieldVisitor& v) {
  v.field("parameter", parameter);
  v.field("mode", mode, kConditionModes);
  v.field("threshold", threshold);
}

void AnimatorStateData::fields(FieldVisitor& v) {
  v.field("name", name);
  v.field("motion", motion);
  v.field("loop", loop);
  v.field("speed", speed);
  v.field("speedParameter", speedParameter);
}

void AnimatorTransition::fields(FieldVisitor& v) {
  v.field("from", from);
  v.field("to", to);
  v.field("conditions", conditions);
  v.field("hasExitTime", hasExitTime);
  v.field("exitTime", exitTime);
  v.field("duration", duration);
}

void AnimatorController::fields(FieldVisitor& v) {
  v.field("parameters", parameters);
  v.field("states", states);
  v.field("transitions", transitions);
  v.field("defaultState", defaultState);
  // Last, because link resolves names across all the lists read above.
  if (v.reading()) link();
}

int AnimatorController::findParameter(const std::string& n) const {
  return indexByName(parameters, n);
}

int AnimatorController::findState(const std::string& n) const {
  return indexByName(states, n);
}

// Can be run repeatedly: the problems are cleared and each index is assigned afresh.
void AnimatorController::link() {
  problems_.clear();
  auto problem = [this](std::string text) {
    Log::error("AnimatorController \"" + name() + "\": " + text, this);
    problems_.push_back(std::move(text));
  };
  // An empty name gives 0 even when there are no states, so users of the index check for an empty
  // list first.
  defaultStateIndex = defaultState.empty() ? 0 : findState(defaultState);
  if (defaultStateIndex < 0) {
    problem("no default state \"" + defaultState + "\"");
    defaultStateIndex = 0;
  }
  for (AnimatorStateData& s : states) {
    s.speedParameterIndex = -1;
    if (s.speedParameter.empty()) continue;
    s.speedParameterIndex = findParameter(s.speedParameter);
    // The index is tested first, so that -1 never reaches the list. An Int parameter is refused
    // because the speed is read from the float value.
    if (s.speedParameterIndex < 0 ||
        parameters[static_cast<std::size_t>(s.speedParameterIndex)].type != AnimatorParameterType::Float) {
      problem("state \"" + s.name + "\": no float parameter \"" + s.speedParameter + "\"");
      s.speedParameterIndex = -1;
    }
  }
  for (AnimatorTransition& t : transitions) {
    const std::string what = "transition \"" + t.from + "\" -> \"" + t.to + "\": ";
    // "Any" is reserved here: a state of that name can be a target but not a source.
    t.fromIndex = (t.from.empty() || t.from == "Any") ? -1 : findState(t.from);
    t.toIndex = findState(t.to);
    if (t.fromIndex < 0 && !(t.from.empty() || t.from == "Any"))
      problem(what + "no state \"" + t.from + "\"");
    // The animator skips a transition whose target stays -1.
    if (t.toIndex < 0) problem(what + "no state \"" + t.to + "\"");
    for (AnimatorCondition& c : t.conditions) {
      c.parameterIndex = findParameter(c.parameter);
      if (c.parameterIndex < 0) problem(what + "no parameter \"" + c.parameter + "\"");
    }
  }
}

}  // namespace engine
