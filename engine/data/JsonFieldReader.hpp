#pragma once
// Fills a type's fields from a JSON object, reporting every missing, unknown or mistyped field.
//
// Value forms: numbers and strings as they are; Vector2/3/4 and Quaternion as arrays [x, y(, z(, w))];
// Rect as [x, y, width, height]; Color as [r, g, b(, a)] of floats or "#RRGGBB(AA)"; Color32 as [r, g, b(,
// a)] of 0-255 or "#RRGGBB(AA)"; enums by name; lists as arrays; structs as objects; references as null,
// {"ref": id} or {"asset": "path"} (resolved by the RefResolver given).

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.hpp"
#include "engine/data/DataReport.hpp"

namespace engine {

// Turns the JSON of a reference field into an object. Answers false with `error` set when it cannot.
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  virtual bool resolve(const nlohmann::json& value, ObjectRefField& field, std::string& error) = 0;
};

class JsonFieldReader final : public FieldVisitor {
 public:
  struct Options {
    // Keys of the object that belong to its container (a component's "type"), not to any field.
    std::vector<std::string> reservedKeys;
    // Report fields the data leaves out (by default they keep their initial values).
    bool requireAllFields = false;
    // Where the object stands in its container, for the field paths of messages: "children[2]." gives
    // "children[2].name".
    std::string fieldPrefix;
  };

  JsonFieldReader(const nlohmann::json& object, DataReport& report, std::string file, std::string objectPath,
                  RefResolver* refs, Options options);
  JsonFieldReader(const nlohmann::json& object, DataReport& report, std::string file, std::string objectPath,
                  RefResolver* refs = nullptr)
      : JsonFieldReader(object, report, std::move(file), std::move(objectPath), refs, Options{}) {}

  // The reader keeps a pointer to the JSON: a temporary would dangle.
  JsonFieldReader(nlohmann::json&&, DataReport&, std::string, std::string, RefResolver*, Options) = delete;
  JsonFieldReader(nlohmann::json&&, DataReport&, std::string, std::string, RefResolver* = nullptr) = delete;

  bool reading() const override { return true; }
  bool refuse(const char* name, const std::string& message) override;

  // Reads `target`'s fields, then reports keys of the object that no field took.
  template <class T>
  void read(T& target) {
    target.fields(*this);
    finish();
  }
  void finish();

  // Reports a problem with the field `name` of the struct being read, with the current file, object and
  // field path; types whose fields check each other (an editor event's method against its target) use it.
  void reportField(const char* name, std::string message);

 protected:
  void visit(const char* name, bool& v) override;
  void visit(const char* name, std::int32_t& v) override;
  void visit(const char* name, std::uint32_t& v) override;
  void visit(const char* name, std::int64_t& v) override;
  void visit(const char* name, float& v) override;
  void visit(const char* name, double& v) override;
  void visit(const char* name, std::string& v) override;
  void visit(const char* name, Vector2& v) override;
  void visit(const char* name, Vector3& v) override;
  void visit(const char* name, Vector4& v) override;
  void visit(const char* name, Quaternion& v) override;
  void visit(const char* name, Color& v) override;
  void visit(const char* name, Color32& v) override;
  void visit(const char* name, Rect& v) override;
  void visitEnum(const char* name, std::int64_t& value, std::span<const EnumEntry> entries) override;
  void visitRef(const char* name, ObjectRefField& ref) override;
  void visitList(const char* name, ListField& list) override;
  void visitStruct(const char* name, StructField& s) override;

 private:
  struct Scope {
    const nlohmann::json* object = nullptr;   // the object whose keys are fields
    const nlohmann::json* element = nullptr;  // the value of a null-named field (a list element)
    std::string prefix;                       // field path of this scope, "spring." or "points[2]"
    std::vector<std::string> taken;
  };
  // The value of the field, or nullptr when absent (reported when required). `path` receives its field path.
  const nlohmann::json* find(const char* name, std::string& path);
  void report(const std::string& path, std::string message);
  void finishScope(const Scope& scope);
  bool floats(const char* name, float* out, std::size_t minCount, std::size_t maxCount, const char* what);

  std::vector<Scope> scopes_;
  DataReport& report_;
  std::string file_;
  std::string objectPath_;
  RefResolver* refs_;
  Options options_;
};

}  // namespace engine
