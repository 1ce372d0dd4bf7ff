#pragma once
// Writes a type's fields as a JSON object in the forms JsonFieldReader reads.

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/FieldVisitor.hpp"

namespace engine {

class JsonFieldWriter final : public FieldVisitor {
 public:
  // The JSON for a reference to `target` (never null): {"ref": id}, {"asset": "path"}, ...
  using RefNamer = std::function<nlohmann::json(Object& target)>;

  explicit JsonFieldWriter(nlohmann::json& out, RefNamer refs = {});
  bool reading() const override { return false; }

  template <class T>
  static nlohmann::json write(T& source, RefNamer refs = {}) {
    nlohmann::json out = nlohmann::json::object();
    JsonFieldWriter w(out, std::move(refs));
    source.fields(w);
    return out;
  }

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
  // Where the field's value goes: a new key of the current object, or the current element.
  nlohmann::json& slot(const char* name);
  struct Scope {
    nlohmann::json* object = nullptr;
    nlohmann::json* element = nullptr;
  };
  std::vector<Scope> scopes_;
  RefNamer refs_;
};

}  // namespace engine
