#pragma once
// Editor events: a list of listeners wired in data (target object, method name, optional argument) that
// runs them in list order when invoked, and the registry of named methods they may call.
//
// A type declares its callable methods once, beside its editor fields:
//
//   static void editorMethods(engine::EditorMethodTable<Spinner>& m) {
//     m.method("stop", &Spinner::stop);
//     m.method("setSpeed", &Spinner::setSpeed);   // void(float)
//   }
//   ...
//   engine::registerEditorMethods<Spinner>("Spinner");
//
// Methods are found by the dynamic type of the target (a method of a base type serves derived ones).
// Reading an event from data checks every listener: a target that has no method of that name, or an
// argument of another kind than the method takes, is reported with the file, object and field.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace engine {

enum class EditorArgKind : std::int32_t { None = 0, Bool, Int, Float, String, Object };
std::span<const EnumEntry> enumEntries(EditorArgKind);
const char* editorArgKindName(EditorArgKind kind);

// The optional argument of one listener. In data: {"kind": "Float", "float": 2.5}.
struct EditorArg {
  EditorArgKind kind = EditorArgKind::None;
  bool boolValue = false;
  std::int32_t intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  Handle<Object> objectValue;

  void fields(FieldVisitor& v);
};

struct EditorMethod {
  std::string typeName;  // the declaring type, for messages
  std::string name;
  EditorArgKind arg = EditorArgKind::None;
  std::function<bool(const Object&)> accepts;
  std::function<void(Object&, const EditorArg&)> call;
};

class EditorMethods {
 public:
  static EditorMethods& instance();
  void add(EditorMethod method);
  // The method `name` callable on `target`, or nullptr.
  const EditorMethod* find(const Object& target, std::string_view name) const;
  // Every method name callable on `target`, in registration order.
  std::vector<std::string> namesFor(const Object& target) const;

 private:
  std::vector<EditorMethod> methods_;
};

template <class T>
class EditorMethodTable {
 public:
  explicit EditorMethodTable(std::string typeName) : typeName_(std::move(typeName)) {}

  void method(std::string name, void (T::*fn)()) {
    add(std::move(name), EditorArgKind::None, [fn](T& t, const EditorArg&) { (t.*fn)(); });
  }
  void method(std::string name, void (T::*fn)(bool)) {
    add(std::move(name), EditorArgKind::Bool, [fn](T& t, const EditorArg& a) { (t.*fn)(a.boolValue); });
  }
  void method(std::string name, void (T::*fn)(std::int32_t)) {
    add(std::move(name), EditorArgKind::Int, [fn](T& t, const EditorArg& a) { (t.*fn)(a.intValue); });
  }
  void method(std::string name, void (T::*fn)(float)) {
    add(std::move(name), EditorArgKind::Float, [fn](T& t, const EditorArg& a) { (t.*fn)(a.floatValue); });
  }
  void method(std::string name, void (T::*fn)(const std::string&)) {
    add(std::move(name), EditorArgKind::String, [fn](T& t, const EditorArg& a) { (t.*fn)(a.stringValue); });
  }
  void method(std::string name, void (T::*fn)(Object*)) {
    add(std::move(name), EditorArgKind::Object,
        [fn](T& t, const EditorArg& a) { (t.*fn)(a.objectValue.get()); });
  }

 private:
  void add(std::string name, EditorArgKind kind, std::function<void(T&, const EditorArg&)> f) {
    EditorMethods::instance().add(
        EditorMethod{typeName_, std::move(name), kind,
                     [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; },
                     [f = std::move(f)](Object& o, const EditorArg& a) { f(dynamic_cast<T&>(o), a); }});
  }
  std::string typeName_;
};

// Registers T's methods (its static `editorMethods(EditorMethodTable<T>&)`) once.
template <class T>
bool registerEditorMethods(std::string typeName) {
  static const bool done = [&] {
    EditorMethodTable<T> table(std::move(typeName));
    T::editorMethods(table);
    return true;
  }();
  return done;
}

struct EditorEventListener {
  Handle<Object> target;
  std::string method;
  EditorArg argument;

  void fields(FieldVisitor& v);
};

class EditorEvent {
 public:
  std::vector<EditorEventListener> listeners;

  // An event with no listener counts as absent: it is never invoked.
  bool present() const { return !listeners.empty(); }
  // Calls each listener in order; a destroyed target or an unknown method is logged and skipped.
  void invoke() const;

  void fields(FieldVisitor& v) { v.field("listeners", listeners); }
};

}  // namespace engine
