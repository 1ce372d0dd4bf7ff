/*
 * Reads listeners from data, checks them against the registry of callable methods, and later runs
 * them. Both the check and invoke() find a method by the target's dynamic type and the method
 * name, through the one process-wide EditorMethods instance. Methods therefore have to be
 * registered before any event that names them is read or invoked.
 */
#include "engine/data/EditorEvent.hpp"

#include <array>

#include "engine/data/JsonFieldReader.hpp"
#include "engine/log/Log.hpp"

namespace engine {

namespace {
// The names are the spellings accepted in data, and each value must equal its EditorArgKind
// enumerator: editorArgKindName() searches by that number.
constexpr std::array<EnumEntry, 6> kArgKinds{
    {{"None", 0}, {"Bool", 1}, {"Int", 2}, {"Float", 3}, {"String", 4}, {"Object", 5}}};
}

std::span<const EnumEntry> enumEntries(EditorArgKind) {
  return kArgKinds;
}

const char* editorArgKindName(EditorArgKind kind) {
  for (const auto& e : kArgKinds)
    if (e.value == static_cast<std::int64_t>(kind)) return e.name;
  return "?";
}

void EditorArg::fields(FieldVisitor& v) {
  v.field("kind", kind);
  v.field("bool", boolValue);
  v.field("int", intValue);
  v.field("float", floatValue);
  v.field("string", stringValue);
  v.field("object", objectValue);
}

EditorMethods& EditorMethods::instance() {
  static EditorMethods methods;
  return methods;
}

void EditorMethods::add(EditorMethod method) {
  methods_.push_back(std::move(method));
}

// The first registered match wins, so a base type's method registered earlier is chosen over a
// derived type's method of the same name. The result points into methods_, and a later add() may
// invalidate it.
const EditorMethod* EditorMethods::find(const Object& target, std::string_view name) const {
  for (const auto& m : methods_)
    if (m.name == name && m.accepts(target)) return &m;
  return nullptr;
}

std::vector<std::string> EditorMethods::namesFor(const Object& target) const {
  std::vector<std::string> out;
  for (const auto& m : methods_)
    if (m.accepts(target)) out.push_back(m.name);
  return out;
}

void EditorEventListener::fields(FieldVisitor& v) {
  v.field("target", target);
  v.field("method", method);
  v.field("argument", argument);
  // The checks apply only when reading JSON; other visitors stop here. They must follow the three
  // field visits above, since they compare the values just read.
  auto* reader = dynamic_cast<JsonFieldReader*>(&v);
  if (reader == nullptr) return;
  Object* t = target.get();
  if (t == nullptr) {
    reader->reportField("target", "an editor event listener needs a target");
    return;
  }
  const EditorMethod* m = EditorMethods::instance().find(*t, method);
  if (m == nullptr) {
    std::string known;
    for (const auto& n : EditorMethods::instance().namesFor(*t)) known += (known.empty() ? "" : ", ") + n;
    reader->reportField("method", "no method '" + method + "' on '" + t->name() +
                                      "' (known: " + (known.empty() ? "none" : known) + ")");
    return;
  }
  if (m->arg != argument.kind)
    reader->reportField("argument", std::string("method '") + method + "' of " + m->typeName + " takes " +
                                        editorArgKindName(m->arg) + ", the data gives " +
                                        editorArgKindName(argument.kind));
}

void EditorEvent::invoke() const {
  // A copy: a listener may change the list it is called from.
  const auto copy = listeners;
  for (const auto& l : copy) {
    // Resolved inside the loop, because an earlier listener of the same run may have destroyed
    // this target.
    Object* t = l.target.get();
    if (t == nullptr) {
      Log::warning("Editor event listener '" + l.method + "' has no live target");
      continue;
    }
    const EditorMethod* m = EditorMethods::instance().find(*t, l.method);
    if (m == nullptr) {
      Log::error("Editor event: no method '" + l.method + "' on '" + t->name() + "'", t);
      continue;
    }
    m->call(*t, l.argument);
  }
}

}  // namespace engine
