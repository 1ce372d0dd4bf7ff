#pragma once
// The one list of a type's editor fields, walked by readers and writers of data files.
//
// A component or data asset lists its fields once:
//
//   void fields(engine::FieldVisitor& v) override {
//     v.field("mass", mass);
//     v.field("body", body);            // Handle<Rigidbody2D>: {"ref": id} or {"asset": "path"}
//     v.field("points", points);        // std::vector<Vector2>
//     v.field("mode", mode, kModeNames); // enum, stored by name
//     v.field("spring", spring);        // a plain struct with its own fields(FieldVisitor&)
//   }
//
// Defaults come from the member initialisers: a reader only touches the fields present in the data.
// The public `field` overloads are non-virtual; visitors implement the protected `visit*` hooks, so a
// visitor never hides the template overloads.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;
struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;
struct Color32;
struct Rect;
template <class T>
class Handle;
class FieldVisitor;

// One name of an enum as it appears in data files.
struct EnumEntry {
  const char* name;
  std::int64_t value;
};

// A field that refers to an engine object (scene object, component or asset), without its static type.
class ObjectRefField {
 public:
  virtual ~ObjectRefField() = default;
  // The object referred to, or nullptr when empty or destroyed.
  virtual Object* get() const = 0;
  // Points the field at `target` (nullptr empties it). False, and no change, when the target is not of the
  // field's type.
  virtual bool set(Object* target) = 0;
  // True when `target` is of the field's type.
  virtual bool accepts(const Object& target) const = 0;
  // The static type the field holds, for messages and for loading assets of the right kind.
  virtual const std::type_info& type() const = 0;
};

// A field holding a sequence; elements are visited one at a time with a null name.
class ListField {
 public:
  virtual ~ListField() = default;
  virtual std::size_t size() const = 0;
  virtual void resize(std::size_t n) = 0;
  virtual void visitElement(FieldVisitor& v, std::size_t i) = 0;
};

// A field holding a plain struct that lists its own fields.
class StructField {
 public:
  virtual ~StructField() = default;
  virtual void visitFields(FieldVisitor& v) = 0;
};

template <class S>
concept HasFields = requires(S& s, FieldVisitor& v) {
  s.fields(v);
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  // True for visitors that fill the fields from data, false for those that only read them.
  virtual bool reading() const = 0;

  // Reports a value just read that its type cannot take (out of range, not finite), so that readers of files
  // name the file, object and field. False when this visitor keeps no report; the caller then logs it.
  virtual bool refuse(const char* name, const std::string& message) {
    (void)name;
    (void)message;
    return false;
  }

  // A null name means "the current element" (used for the elements of a list).
  void field(const char* name, bool& v) { visit(name, v); }
  void field(const char* name, std::int32_t& v) { visit(name, v); }
  void field(const char* name, std::uint32_t& v) { visit(name, v); }
  void field(const char* name, std::int64_t& v) { visit(name, v); }
  void field(const char* name, float& v) { visit(name, v); }
  void field(const char* name, double& v) { visit(name, v); }
  void field(const char* name, std::string& v) { visit(name, v); }
  void field(const char* name, Vector2& v) { visit(name, v); }
  void field(const char* name, Vector3& v) { visit(name, v); }
  void field(const char* name, Vector4& v) { visit(name, v); }
  void field(const char* name, Quaternion& v) { visit(name, v); }
  void field(const char* name, Color& v) { visit(name, v); }
  void field(const char* name, Color32& v) { visit(name, v); }
  void field(const char* name, Rect& v) { visit(name, v); }

  // A reference to an engine object of type T (or a type derived from it).
  template <class T>
  void field(const char* name, Handle<T>& h);

  // An enum stored by name; `entries` lists every valid value.
  template <class E>
  requires std::is_enum_v<E>
  void field(const char* name, E& v, std::span<const EnumEntry> entries) {
    auto raw = static_cast<std::int64_t>(v);
    visitEnum(name, raw, entries);
    if (reading()) v = static_cast<E>(raw);
  }
  // An enum whose entries are found by argument-dependent lookup: `std::span<const EnumEntry>
  // enumEntries(E)` declared beside the enum. Needed for enums inside lists.
  template <class E>
  requires std::is_enum_v<E>
  void field(const char* name, E& v) { field(name, v, enumEntries(E{})); }

  template <class T>
  void field(const char* name, std::vector<T>& v);

  template <class S>
  requires HasFields<S>
  void field(const char* name, S& s) {
    struct Adapter final : StructField {
      S& s;
      explicit Adapter(S& s) : s(s) {}
      void visitFields(FieldVisitor& v) override { s.fields(v); }
    } a{s};
    visitStruct(name, a);
  }

 protected:
  virtual void visit(const char* name, bool& v) = 0;
  virtual void visit(const char* name, std::int32_t& v) = 0;
  virtual void visit(const char* name, std::uint32_t& v) = 0;
  virtual void visit(const char* name, std::int64_t& v) = 0;
  virtual void visit(const char* name, float& v) = 0;
  virtual void visit(const char* name, double& v) = 0;
  virtual void visit(const char* name, std::string& v) = 0;
  virtual void visit(const char* name, Vector2& v) = 0;
  virtual void visit(const char* name, Vector3& v) = 0;
  virtual void visit(const char* name, Vector4& v) = 0;
  virtual void visit(const char* name, Quaternion& v) = 0;
  virtual void visit(const char* name, Color& v) = 0;
  virtual void visit(const char* name, Color32& v) = 0;
  virtual void visit(const char* name, Rect& v) = 0;
  virtual void visitEnum(const char* name, std::int64_t& value, std::span<const EnumEntry> entries) = 0;
  virtual void visitRef(const char* name, ObjectRefField& ref) = 0;
  virtual void visitList(const char* name, ListField& list) = 0;
  virtual void visitStruct(const char* name, StructField& s) = 0;
};

// Adapts a Handle<T> to ObjectRefField. Instantiated only where Handle<T> and T are complete.
template <class T>
class HandleRefField final : public ObjectRefField {
 public:
  explicit HandleRefField(Handle<T>& h) : h_(h) {}
  Object* get() const override { return h_.get(); }
  bool set(Object* target) override {
    if (target == nullptr) {
      h_ = Handle<T>();
      return true;
    }
    if constexpr (std::is_base_of_v<T, Object>) {
      h_ = Handle<T>(target);
    } else {
      T* t = dynamic_cast<T*>(target);
      if (t == nullptr) return false;
      h_ = Handle<T>(t);
    }
    return true;
  }
  bool accepts(const Object& target) const override {
    if constexpr (std::is_base_of_v<T, Object>) {
      (void)target;
      return true;
    } else {
      return dynamic_cast<const T*>(&target) != nullptr;
    }
  }
  const std::type_info& type() const override { return typeid(T); }

 private:
  Handle<T>& h_;
};

template <class T>
void FieldVisitor::field(const char* name, Handle<T>& h) {
  HandleRefField<T> r{h};
  visitRef(name, r);
}

template <class T>
void FieldVisitor::field(const char* name, std::vector<T>& v) {
  struct Adapter final : ListField {
    std::vector<T>& v;
    explicit Adapter(std::vector<T>& v) : v(v) {}
    std::size_t size() const override { return v.size(); }
    void resize(std::size_t n) override { v.resize(n); }
    void visitElement(FieldVisitor& fv, std::size_t i) override {
      if constexpr (std::is_same_v<T, bool>) {
        bool b = v[i];  // std::vector<bool> hands out proxies, not references
        fv.field(nullptr, b);
        v[i] = b;
      } else {
        fv.field(nullptr, v[i]);
      }
    }
  } a{v};
  visitList(name, a);
}

}  // namespace engine
