/*
 * Turns visited fields into values of a JSON tree that the caller owns. Each visit asks slot() for
 * its destination and assigns to it; a stack of scopes tells slot() whether that is a key of an
 * object or the current list element. visitList and visitStruct push a scope, let the visited
 * field call back into this writer, then pop it, so nesting in the data becomes depth of the
 * stack.
 */
#include "engine/data/JsonFieldWriter.hpp"

#include <cmath>

#include "engine/core/Color.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Vector4.hpp"
#include "engine/json/JsonText.hpp"

namespace engine {

using nlohmann::json;

// `out` is held by pointer, so it must outlive the writer. An object keeps the keys it already
// has; anything else becomes an empty object, because slot() indexes by key.
JsonFieldWriter::JsonFieldWriter(json& out, RefNamer refs) : refs_(std::move(refs)) {
  if (!out.is_object()) out = json::object();
  scopes_.push_back({&out, nullptr});
}

// A null name is valid only while a list element is on top of the stack, and a real name only
// while an object is: the scope's other pointer is null.
json& JsonFieldWriter::slot(const char* name) {
  Scope& s = scopes_.back();
  if (name == nullptr) return *s.element;
  return (*s.object)[name];
}

void JsonFieldWriter::visit(const char* name, bool& v) {
  slot(name) = v;
}
void JsonFieldWriter::visit(const char* name, std::int32_t& v) {
  slot(name) = v;
}
void JsonFieldWriter::visit(const char* name, std::uint32_t& v) {
  slot(name) = v;
}
void JsonFieldWriter::visit(const char* name, std::int64_t& v) {
  slot(name) = v;
}
// JSON has no NaN or infinity; they are written as strings the reader takes back (a joint's default break
// force is infinite).
void JsonFieldWriter::visit(const char* name, float& v) {
  slot(name) = JsonText::fromFloat(v);
}
void JsonFieldWriter::visit(const char* name, double& v) {
  slot(name) = JsonText::fromFloat(v);
}
void JsonFieldWriter::visit(const char* name, std::string& v) {
  slot(name) = v;
}
void JsonFieldWriter::visit(const char* name, Vector2& v) {
  slot(name) = {JsonText::fromFloat(v.x), JsonText::fromFloat(v.y)};
}
void JsonFieldWriter::visit(const char* name, Vector3& v) {
  slot(name) = {JsonText::fromFloat(v.x), JsonText::fromFloat(v.y), JsonText::fromFloat(v.z)};
}
void JsonFieldWriter::visit(const char* name, Vector4& v) {
  slot(name) = {JsonText::fromFloat(v.x), JsonText::fromFloat(v.y), JsonText::fromFloat(v.z),
                JsonText::fromFloat(v.w)};
}
void JsonFieldWriter::visit(const char* name, Quaternion& v) {
  slot(name) = {JsonText::fromFloat(v.x), JsonText::fromFloat(v.y), JsonText::fromFloat(v.z),
                JsonText::fromFloat(v.w)};
}
void JsonFieldWriter::visit(const char* name, Color& v) {
  slot(name) = {JsonText::fromFloat(v.r), JsonText::fromFloat(v.g), JsonText::fromFloat(v.b),
                JsonText::fromFloat(v.a)};
}
void JsonFieldWriter::visit(const char* name, Color32& v) {
  slot(name) = {v.r, v.g, v.b, v.a};
}
void JsonFieldWriter::visit(const char* name, Rect& v) {
  slot(name) = {JsonText::fromFloat(v.x), JsonText::fromFloat(v.y), JsonText::fromFloat(v.width),
                JsonText::fromFloat(v.height)};
}

void JsonFieldWriter::visitEnum(const char* name, std::int64_t& value, std::span<const EnumEntry> entries) {
  for (const auto& e : entries) {
    // The first match wins, so of two names for one value the earlier is written.
    if (e.value == value) {
      slot(name) = e.name;
      return;
    }
  }
  // A value outside the names is written as its number, which the reader reports.
  slot(name) = value;
}

void JsonFieldWriter::visitRef(const char* name, ObjectRefField& ref) {
  Object* target = ref.get();
  // A null target, or a writer made without a namer, gives null rather than leaving the field out.
  slot(name) = (target != nullptr && refs_) ? refs_(*target) : json(nullptr);
}

void JsonFieldWriter::visitList(const char* name, ListField& list) {
  json& arr = slot(name);
  arr = json::array();
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The null is a placeholder for the scope to point at. Growing the array can move its
    // elements, so the pointer is taken anew each round and dropped before the next push_back.
    arr.push_back(nullptr);
    scopes_.push_back({nullptr, &arr.back()});
    list.visitElement(*this, i);
    scopes_.pop_back();
  }
}

void JsonFieldWriter::visitStruct(const char* name, StructField& s) {
  json& obj = slot(name);
  obj = json::object();
  scopes_.push_back({&obj, nullptr});
  s.visitFields(*this);
  scopes_.pop_back();
}

}  // namespace engine
