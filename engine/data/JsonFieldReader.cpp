/*
 * Walks a type's fields over a JSON object and writes each value that has the right form; a value
 * that does not fit is reported and, as a rule, leaves the field as it was. Each visit gets its
 * value and its field path from find(), which looks in the innermost entry of scopes_.
 * visitStruct() and visitList() push a scope for nested values and pop it afterwards, so paths in
 * messages follow the nesting. Keys that find() was asked for are remembered per scope, and
 * finishScope() reports the rest as unknown. Reading goes on after a problem, so one pass can
 * gather many.
 */
#include "engine/data/JsonFieldReader.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Color.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Vector4.hpp"
#include "engine/json/JsonText.hpp"

namespace engine {

namespace {

using nlohmann::json;

std::string kindOf(const json& j) {
  switch (j.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "an integer";
    case json::value_t::number_float:
      return "a number";
    case json::value_t::string:
      return "a string";
    case json::value_t::array:
      return "an array";
    case json::value_t::object:
      return "an object";
    default:
      return "an unreadable value";
  }
}

std::string found(const json& j) {
  return ", found " + kindOf(j);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA" into 4 bytes; false when malformed.
bool parseHex(const std::string& s, std::uint8_t out[4]) {
  // Only 7 or 9 characters pass, which bounds the loop to 3 or 4 bytes. With 7 the alpha byte
  // keeps the 255 set below. "#FF8000" gives 255, 128, 0, 255.
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  out[3] = 255;
  for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
    int hi = hexDigit(s[1 + i * 2]), lo = hexDigit(s[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return true;
}

// Stores the number only if it fits Int; otherwise answers false and leaves `out` alone. The
// library keeps unsigned and signed integers apart, so each is compared in its own 64-bit type
// before narrowing. For an 8-bit Int, 255 passes while 256 and -1 fail; a float such as 1.0 is
// refused outright.
template <class Int>
bool integer(const json& j, Int& out) {
  if (j.is_number_unsigned()) {
    auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return false;
    out = static_cast<Int>(u);
    return true;
  }
  if (j.is_number_integer()) {
    auto i = j.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<Int>) {
      if (i < 0 || static_cast<std::uint64_t>(i) > std::numeric_limits<Int>::max()) return false;
    } else {
      if (i < std::numeric_limits<Int>::min() || i > std::numeric_limits<Int>::max()) return false;
    }
    out = static_cast<Int>(i);
    return true;
  }
  return false;
}

}  // namespace

JsonFieldReader::JsonFieldReader(const json& object, DataReport& report, std::string file,
                                 std::string objectPath, RefResolver* refs, Options options)
    : report_(report),
      file_(std::move(file)),
      objectPath_(std::move(objectPath)),
      refs_(refs),
      options_(std::move(options)) {
  Scope root;
  root.object = &object;
  // Taken from options_, because the parameter `options` has already been moved from.
  root.prefix = options_.fieldPrefix;
  scopes_.push_back(std::move(root));
  // `this->` is needed since the parameter `report` hides the method. After this one message
  // find() returns nullptr for every named field, without adding a "missing" for each.
  if (!object.is_object()) this->report("", "expected an object" + found(object));
}

// The path comes from the innermost scope, so this must be called while the struct's fields are
// being visited. For the first listener of an event field "onClick", the name "method" is reported
// as "onClick.listeners[0].method".
void JsonFieldReader::reportField(const char* name, std::string message) {
  report(scopes_.back().prefix + (name == nullptr ? "" : name), std::move(message));
}

void JsonFieldReader::report(const std::string& path, std::string message) {
  report_.add({file_, objectPath_, path, std::move(message)});
}

bool JsonFieldReader::refuse(const char* name, const std::string& message) {
  report(scopes_.back().prefix + (name != nullptr ? name : ""), message);
  return true;
}

// A null name stands for the list element being visited, whose path is the scope's prefix alone.
// Reserved keys are refused only in the outermost scope; a nested struct may have a field called
// "type" even when the container reserves that key.
const json* JsonFieldReader::find(const char* name, std::string& path) {
  Scope& s = scopes_.back();
  if (name == nullptr) {
    path = s.prefix;
    return s.element;
  }
  path = s.prefix + name;
  if (s.object == nullptr || !s.object->is_object()) return nullptr;
  // A field named like a key of the file format would read (and, when copied, be overwritten by) that key.
  if (scopes_.size() == 1 && std::find(options_.reservedKeys.begin(), options_.reservedKeys.end(), name) !=
                                 options_.reservedKeys.end()) {
    report(path, "the field name is reserved by the data format");
    return nullptr;
  }
  // Recorded before the value is looked at, so a mistyped field is reported once for its type and
  // not again as unknown.
  s.taken.emplace_back(name);
  auto it = s.object->find(name);
  if (it == s.object->end()) {
    if (options_.requireAllFields) report(path, "missing");
    return nullptr;
  }
  return &*it;
}

// Reports the keys that no visit asked for, so it must run after all fields of the scope have been
// visited.
void JsonFieldReader::finishScope(const Scope& scope) {
  if (scope.object == nullptr || !scope.object->is_object()) return;
  // Compares addresses, so the caller must pass the scope stored in scopes_, not a copy.
  const bool top = &scope == &scopes_.front();
  for (auto it = scope.object->begin(); it != scope.object->end(); ++it) {
    const std::string& key = it.key();
    if (std::find(scope.taken.begin(), scope.taken.end(), key) != scope.taken.end()) continue;
    if (top && std::find(options_.reservedKeys.begin(), options_.reservedKeys.end(), key) !=
                   options_.reservedKeys.end()) {
      continue;
    }
    report(scope.prefix + key, "unknown field");
  }
}

// Covers the outermost object only; visitStruct() has already checked each nested one.
void JsonFieldReader::finish() {
  finishScope(scopes_.front());
}

void JsonFieldReader::visit(const char* name, bool& v) {
  std::string path;
  const json* j = find(name, path);
  if (j == nullptr) return;
  if (!j->is_boolean()) return report(path, "expected true or false" + found(*j));
  v = j->get<bool>();
}

void JsonFieldReader::visit(const char* name, std::int32_t& v) {
  std::string path;
  const json* j = find(name, path);
  if (j == nullptr) return;
  // True for signed and unsigned integers alike, but not for 3.0, which the library stores as a
  // float.
  if (!j->is_number_integer()) return report(path, "expected an integer" + found(*j));
  if (!integer(*j, v)) report(path, "integer out of the 32-bit range");
}

void JsonFieldReader::visit(const char* name, std::uint32_t& v) {
  std::string path;
  const json* j = find(name, path);
  if (j == nullptr) return;
  if (!j->is_number_integer()) return report(path, "expected an integer" + found(*j));
  if (!integer(*j, v)) report(path, "integer out of the unsigned 32-bit range");
}

void JsonFieldReader::visit(const char* name, std::int64_t& v) {
  std::string path;
  const json* j = find(name, path);
  if (j == nullptr) return;
  if (!j->is_number_integer()) return report(path, "expected an integer" + found(*j));
  // Only an unsigned value can fail here: 9223372036854775808 is one above the largest
  // std::int64_t.
  if (!integer(*j, v)) report(path, "integer out of the 64-bit range");
}

void JsonFieldReader::visit(const char* name, float& v) {
  std::string path;
  const json* j = find(name, path);
  if (j == nullptr) return;
  double d = 0.0;
  if (!JsonText::toFloat(*j, d)) return report(path, "expected a number" + found(*j));
  // Converting a finite double beyond the float range is undefined behaviour, so 1e39 is reported
  // instead. Infinities and NaN skip this test, as float can hold them.
  if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) {
    return report(path, "number out of the float range");
  }
  v = static_cast<float>(d);
}

void JsonFieldReader::visit(const char* name, double& v) {
  std::string path;
  const json* j = find(name, path);
  if (j == nullptr) return;
  if (!JsonText::toFloat(*j, v)) return report(path, "expected a number" + found(*j));
}

void JsonFieldReader::visit(const char* name, std::string& v) {
  std::string path;
  const json* j = find(name, path);
  if (j == nullptr) return;
  if (!j->is_string()) return report(path, "expected a string" + found(*j));
  v = j->get<std::string>();
}

// Reads an array of minCount to maxCount numbers into `out`, all or nothing: `out` is written only
// after every value has passed. Entries past the array's length keep what the caller put there,
// which is how defaults for z and alpha work. maxCount must not exceed 4, the size of the local
// buffer.
bool JsonFieldReader::floats(const char* name, float* out, std::size_t minCount, std::size_t maxCount,
                             const char* what) {
  std::string path;
  const json* j = find(name, path);
  if (j == nullptr) return false;
  double d[4] = {0, 0, 0, 0};
  bool ok = j->is_array() && j->size() >= minCount && j->size() <= maxCount;
  for (std::size_t i = 0; ok && i < j->size(); ++i) ok = JsonText::toFloat((*j)[i], d[i]);
  if (!ok) {
    report(path, std::string("expected ") + what + found(*j) +
                     (j->is_array() ? " of " + std::to_string(j->size()) + " values" : std::string()));
    return false;
  }
  for (std::size_t i = 0; i < j->size(); ++i) {
    if (std::isfinite(d[i]) && std::fabs(d[i]) > std::numeric_limits<float>::max()) {
      report(path, "number out of the float range");
      return false;
    }
  }
  for (std::size_t i = 0; i < j->size(); ++i) out[i] = static_cast<float>(d[i]);
  return true;
}

void JsonFieldReader::visit(const char* name, Vector2& v) {
  float f[2];
  if (floats(name, f, 2, 2, "an array [x, y]")) v = {f[0], f[1]};
}

void JsonFieldReader::visit(const char* name, Vector3& v) {
  // [x, y] leaves z at 0, as 2D data usually does.
  float f[3] = {0, 0, 0};
  if (floats(name, f, 2, 3, "an array [x, y, z]")) v = {f[0], f[1], f[2]};
}

void JsonFieldReader::visit(const char* name, Vector4& v) {
  float f[4];
  if (floats(name, f, 4, 4, "an array [x, y, z, w]")) v = {f[0], f[1], f[2], f[3]};
}

// The four numbers are stored as given; nothing here normalises them.
void JsonFieldReader::visit(const char* name, Quaternion& v) {
  float f[4];
  if (floats(name, f, 4, 4, "an array [x, y, z, w]")) v = {f[0], f[1], f[2], f[3]};
}

void JsonFieldReader::visit(const char* name, Rect& v) {
  float f[4];
  if (floats(name, f, 4, 4, "an array [x, y, width, height]")) v = {f[0], f[1], f[2], f[3]};
}

void JsonFieldReader::visit(const char* name, Color& v) {
  std::string path;
  const json* j = find(name, path);
  if (j == nullptr) return;
  if (j->is_string()) {
    std::uint8_t b[4];
    if (!parseHex(j->get<std::string>(), b))
      return report(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Maps 0-255 to 0-1: "#FF8000" becomes 1, about 0.502, 0, 1. The array form below is not
    // scaled or clamped, so components above 1 are kept.
    v = {b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, b[3] / 255.0f};
    return;
  }
  float f[4] = {0, 0, 0, 1};
  // floats() looks the field up a second time. That only adds the name to `taken` twice, which
  // does no harm because the list is just searched for membership.
  if (floats(name, f, 3, 4, "a colour [r, g, b, a] or \"#RRGGBBAA\"")) v = {f[0], f[1], f[2], f[3]};
}

void JsonFieldReader::visit(const char* name, Color32& v) {
  std::string path;
  const json* j = find(name, path);
  if (j == nullptr) return;
  std::uint8_t b[4] = {0, 0, 0, 255};
  if (j->is_string()) {
    if (!parseHex(j->get<std::string>(), b))
      return report(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  } else {
    bool ok = j->is_array() && (j->size() == 3 || j->size() == 4);
    // integer() with an 8-bit target enforces the 0-255 range and refuses fractions. A failure may
    // leave `b` half filled, but `v` is assigned only after the check.
    for (std::size_t i = 0; ok && i < j->size(); ++i) ok = integer((*j)[i], b[i]);
    if (!ok) return report(path, "expected a colour [r, g, b, a] of 0-255 or \"#RRGGBBAA\"" + found(*j));
  }
  v = {b[0], b[1], b[2], b[3]};
}

// Matches the name exactly, including case, and stores the number paired with it: "Float" gives 3
// for EditorArgKind, while "float" is reported along with the accepted names. Numbers are refused
// even when they equal an entry's value.
void JsonFieldReader::visitEnum(const char* name, std::int64_t& value, std::span<const EnumEntry> entries) {
  std::string path;
  const json* j = find(name, path);
  if (j == nullptr) return;
  auto names = [&] {
    std::string all;
    for (const auto& e : entries) all += (all.empty() ? "" : ", ") + std::string(e.name);
    return all;
  };
  if (!j->is_string()) return report(path, "expected one of " + names() + found(*j));
  const auto& s = j->get_ref<const std::string&>();
  for (const auto& e : entries) {
    if (s == e.name) {
      value = e.value;
      return;
    }
  }
  report(path, "unknown value \"" + s + "\" (expected one of " + names() + ")");
}

void JsonFieldReader::visitRef(const char* name, ObjectRefField& ref) {
  std::string path;
  const json* j = find(name, path);
  if (j == nullptr) return;
  // Null clears the reference and needs no resolver, so it also works in a reader built without
  // one.
  if (j->is_null()) {
    ref.set(nullptr);
    return;
  }
  // Only the shape is checked here, one key in an object; judging the key and its value is left to
  // the resolver, whose error text is reported under this field's path.
  bool shaped = j->is_object() && j->size() == 1;
  if (!shaped) return report(path, "expected null, {\"ref\": id} or {\"asset\": \"path\"}" + found(*j));
  std::string error;
  if (refs_ == nullptr) return report(path, "references cannot be resolved here");
  if (!refs_->resolve(*j, ref, error)) report(path, error);
}

void JsonFieldReader::visitList(const char* name, ListField& list) {
  std::string path;
  const json* j = find(name, path);
  if (j == nullptr) return;
  if (!j->is_array()) return report(path, "expected an array" + found(*j));
  // Sized to the data before any element is visited, so the list ends up with as many elements as
  // the array even when some of them are refused.
  list.resize(j->size());
  for (std::size_t i = 0; i < j->size(); ++i) {
    Scope s;
    // Only `element` is set, so the element is read by a visit with a null name. A struct element
    // then opens its own scope from it, giving paths such as "points[2].x", and a list in a list
    // gives "grid[1][0]".
    s.element = &(*j)[i];
    s.prefix = path + "[" + std::to_string(i) + "]";
    scopes_.push_back(std::move(s));
    list.visitElement(*this, i);
    scopes_.pop_back();
  }
}

void JsonFieldReader::visitStruct(const char* name, StructField& st) {
  std::string path;
  const json* j = find(name, path);
  if (j == nullptr) return;
  if (!j->is_object()) return report(path, "expected an object" + found(*j));
  Scope s;
  s.object = j;
  s.prefix = path + ".";
  scopes_.push_back(std::move(s));
  st.visitFields(*this);
  // Must come after the fields are visited and before the pop, while this scope still holds the
  // names taken.
  finishScope(scopes_.back());
  scopes_.pop_back();
}

}  // namespace engine
